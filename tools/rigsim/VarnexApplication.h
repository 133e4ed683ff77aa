// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>

class VarnexReplies;

// The application object of the automation service: it hands out the rig command object.
class VarnexApplication : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "net.corvane.Varnex.Application")

public:
    VarnexApplication(VarnexReplies *replies, const QDBusObjectPath &rigCommands,
                      QObject *parent = nullptr);

public slots:
    // The trailing message is not part of the exported signature.
    QDBusObjectPath RigCommands(const QDBusMessage &message);

private:
    VarnexReplies *m_replies;
    QDBusObjectPath m_rigCommands;
};
