// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "VarnexService.h"

#include "VarnexApplication.h"
#include "VarnexRigCommands.h"

#include <QDBusConnectionInterface>

namespace {
const QString ApplicationPath = QStringLiteral("/Application");
const QString RigCommandsPath = QStringLiteral("/RigCommands");
} // namespace

VarnexService::VarnexService(VarnexReplies::Mode mode, QObject *parent)
    : QObject(parent), m_connection(QDBusConnection::sessionBus()), m_replies(m_connection, mode)
{
}

bool VarnexService::start(QString *error)
{
    if (!m_connection.isConnected()) {
        *error = QStringLiteral("cannot reach the D-Bus session bus: %1")
                     .arg(m_connection.lastError().message());
        return false;
    }

    auto *application = new VarnexApplication(&m_replies, QDBusObjectPath(RigCommandsPath), this);
    auto *rigCommands = new VarnexRigCommands(&m_replies, this);
    if (!m_connection.registerObject(ApplicationPath, application,
                                     QDBusConnection::ExportAllSlots) ||
        !m_connection.registerObject(RigCommandsPath, rigCommands,
                                     QDBusConnection::ExportAllSlots)) {
        *error = QStringLiteral("cannot publish the automation objects on the session bus");
        return false;
    }

    const QString name = QString::fromLatin1(ServiceName);
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        m_connection.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                                  QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) {
        *error = QStringLiteral("cannot own %1 on the D-Bus session bus: %2")
                     .arg(name, reply.error().message());
        return false;
    }
    if (reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        *error = QStringLiteral("cannot own %1 on the D-Bus session bus: another program "
                                "(another rigsim, or Corvane) already has it")
                     .arg(name);
        return false;
    }
    return true;
}
