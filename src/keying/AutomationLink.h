// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "AutomationService.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QString>

// The automation link to the rig-control application: its service on the session bus
// (LinkApp) and the rig command object it hands out (RigLink). Calls are made with
// plain messages, never through an introspecting proxy, and none waits longer than
// CallTimeoutMs, so a hung service cannot freeze the window for long.
class AutomationLink
{
    Q_DECLARE_TR_FUNCTIONS(AutomationLink)

public:
    static constexpr int CallTimeoutMs = 1000;
    static constexpr int RigCommandCode = AutomationService::RigCommandCode;

    static const QString ServiceName;
    static const QString ApplicationPath;
    static const QString ApplicationInterface;
    static const QString RigCommandsInterface;

    explicit AutomationLink(const QDBusConnection &bus = QDBusConnection::sessionBus());

    // Finds the service (LinkApp) and asks it for its rig command object (RigLink).
    // On failure nothing is kept and error says why.
    bool create(QString &error);
    bool hasRigLink() const { return !m_rigLink.isEmpty(); }
    // The rig command object's path; empty while there is none.
    QString rigLink() const { return m_rigLink; }

    bool sendRigCommand(int code, int a, int b, int c, const QString &text, QString &error);
    bool setRigPtt(int state, QString &error);

private:
    bool findService(QString &error);
    bool callRigLink(const QString &method, const QList<QVariant> &arguments, QString &error);

    QDBusConnection m_bus;
    bool m_linkApp = false;
    QString m_rigLink;
};
