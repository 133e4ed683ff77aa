// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QHash>
#include <QtGlobal>

// Tells a held key's repeats from new presses, however the desktop delivers them: marked
// as repeats by the toolkit; as presses with no release between them (XKB's detectable
// auto-repeat); or, on X11, as a release and a press that the server stamps with one time,
// which the toolkit marks only when the press is already queued behind the release. A
// press that follows the same key's release within the repeat interval is such a repeat:
// no finger lifts and presses again that fast.
class KeyRepeatRule
{
public:
    // When a key event happened, in milliseconds: the window system's stamp on the event,
    // or, for an event that carries none, when it arrived. The accessibility bridge hands
    // on copies without the stamp. Times on different clocks are never compared.
    struct Moment
    {
        quint64 ms = 0;
        bool stamped = true;
    };

    explicit KeyRepeatRule(quint64 repeatIntervalMs) : m_intervalMs(repeatIntervalMs) {}

    // True when this press of key only repeats one that is held.
    bool isRepeat(int key, Moment when, bool markedRepeat);
    void released(int key, Moment when, bool markedRepeat);
    // The window lost the keyboard: the releases of held keys may never come.
    void forget();

private:
    struct Track
    {
        bool held = false;
        bool released = false;
        Moment release;
    };

    quint64 m_intervalMs;
    QHash<int, Track> m_keys;
};
