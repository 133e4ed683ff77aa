// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "VarnexReplies.h"

VarnexReplies::VarnexReplies(const QDBusConnection &connection, Mode mode)
    : m_connection(connection), m_mode(mode)
{
}

bool VarnexReplies::takeOver(const QDBusMessage &call)
{
    switch (m_mode) {
    case Mode::Answer:
        return false;
    case Mode::Fail:
        call.setDelayedReply(true);
        m_connection.send(call.createErrorReply(QStringLiteral("net.corvane.Varnex.Error.Failed"),
                                                QStringLiteral("rig not responding")));
        return true;
    case Mode::Hang:
        call.setDelayedReply(true);
        m_unanswered.append(call);
        return true;
    }
    return false;
}
