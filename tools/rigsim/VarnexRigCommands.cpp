// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "VarnexRigCommands.h"

#include "RigsimLog.h"
#include "VarnexReplies.h"

VarnexRigCommands::VarnexRigCommands(VarnexReplies *replies, QObject *parent)
    : QObject(parent), m_replies(replies)
{
}

void VarnexRigCommands::SendRigCommand(int code, int a, int b, int c, const QString &text,
                                       const QDBusMessage &message)
{
    RigsimLog::write("dbus SendRigCommand " + QByteArray::number(code) + ' ' +
                     QByteArray::number(a) + ' ' + QByteArray::number(b) + ' ' +
                     QByteArray::number(c) + ' ' + RigsimLog::quoted(text.toUtf8()));
    m_replies->takeOver(message);
}

void VarnexRigCommands::SetRigPTT(int state, const QDBusMessage &message)
{
    RigsimLog::write("dbus SetRigPTT " + QByteArray::number(state));
    m_replies->takeOver(message);
}
