// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "KeyRepeatRule.h"

bool KeyRepeatRule::isRepeat(int key, Moment when, bool markedRepeat)
{
    Track &track = m_keys[key];
    const bool soonAfterRelease = track.released && track.release.stamped == when.stamped &&
                                  when.ms >= track.release.ms &&
                                  when.ms - track.release.ms <= m_intervalMs;
    const bool repeat = markedRepeat || track.held || soonAfterRelease;
    track.held = true;
    track.released = false;
    return repeat;
}

void KeyRepeatRule::released(int key, Moment when, bool markedRepeat)
{
    if (markedRepeat)
        return;
    Track &track = m_keys[key];
    track.held = false;
    track.released = true;
    track.release = when;
}

void KeyRepeatRule::forget()
{
    m_keys.clear();
}
