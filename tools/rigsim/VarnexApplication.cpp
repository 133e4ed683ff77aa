// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "VarnexApplication.h"

#include "RigsimLog.h"
#include "VarnexReplies.h"

VarnexApplication::VarnexApplication(VarnexReplies *replies, const QDBusObjectPath &rigCommands,
                                     QObject *parent)
    : QObject(parent), m_replies(replies), m_rigCommands(rigCommands)
{
}

QDBusObjectPath VarnexApplication::RigCommands(const QDBusMessage &message)
{
    RigsimLog::write("dbus RigCommands");
    m_replies->takeOver(message);
    return m_rigCommands;
}
