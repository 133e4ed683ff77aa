// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>

// How the automation service answers a call it has logged: normally, with an error
// (--fail) or never (--hang), so that callers can be tried against a rig that fails.
class VarnexReplies
{
public:
    enum class Mode
    {
        Answer,
        Fail,
        Hang
    };

    VarnexReplies(const QDBusConnection &connection, Mode mode);

    // True when the reply was dealt with here and whatever the method returns must be
    // dropped.
    bool takeOver(const QDBusMessage &call);

private:
    QDBusConnection m_connection;
    Mode m_mode;
    // Held so that the calls stay pending for as long as the process lives.
    QList<QDBusMessage> m_unanswered;
};
