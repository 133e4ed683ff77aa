// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QString>

class VarnexReplies;

// The rig command object of the automation service; it only logs what it is asked to do.
class VarnexRigCommands : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "net.corvane.Varnex.RigCommands")

public:
    explicit VarnexRigCommands(VarnexReplies *replies, QObject *parent = nullptr);

public slots:
    // The trailing messages are not part of the exported signatures.
    void SendRigCommand(int code, int a, int b, int c, const QString &text,
                        const QDBusMessage &message);
    void SetRigPTT(int state, const QDBusMessage &message);

private:
    VarnexReplies *m_replies;
};
