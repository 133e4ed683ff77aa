// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "AutomationLink.h"
#include "AutomationService.h"

#include <QDBusMessage>
#include <QDBusObjectPath>

const QString AutomationLink::ServiceName = QLatin1String(AutomationService::Name);
const QString AutomationLink::ApplicationPath = QLatin1String(AutomationService::ApplicationPath);
const QString AutomationLink::ApplicationInterface =
    QLatin1String(AutomationService::ApplicationInterface);
const QString AutomationLink::RigCommandsInterface =
    QLatin1String(AutomationService::RigCommandsInterface);

namespace {

const QString BusService = QStringLiteral("org.freedesktop.DBus");
const QString BusPath = QStringLiteral("/org/freedesktop/DBus");

QString errorText(const QDBusMessage &reply)
{
    if (!reply.errorMessage().isEmpty())
        return reply.errorMessage();
    if (!reply.errorName().isEmpty())
        return reply.errorName();
    return AutomationLink::tr("The automation service did not answer.");
}

} // namespace

AutomationLink::AutomationLink(const QDBusConnection &bus) : m_bus(bus)
{
}

bool AutomationLink::findService(QString &error)
{
    if (!m_bus.isConnected()) {
        error = tr("No D-Bus session bus: %1").arg(m_bus.lastError().message());
        return false;
    }
    QDBusMessage hasOwner = QDBusMessage::createMethodCall(BusService, BusPath, BusService,
                                                           QStringLiteral("NameHasOwner"));
    hasOwner << ServiceName;
    QDBusMessage reply = m_bus.call(hasOwner, QDBus::Block, CallTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool())
        return true;

    QDBusMessage activatable = QDBusMessage::createMethodCall(
        BusService, BusPath, BusService, QStringLiteral("ListActivatableNames"));
    reply = m_bus.call(activatable, QDBus::Block, CallTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage &&
        reply.arguments().value(0).toStringList().contains(ServiceName))
        return true;

    error = tr("The rig-control automation service (%1) is not running.").arg(ServiceName);
    return false;
}

bool AutomationLink::create(QString &error)
{
    m_linkApp = false;
    m_rigLink.clear();
    if (!findService(error))
        return false;
    m_linkApp = true;

    const QDBusMessage call = QDBusMessage::createMethodCall(
        ServiceName, ApplicationPath, ApplicationInterface, QStringLiteral("RigCommands"));
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, CallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        error = errorText(reply);
        return false;
    }
    const QString path = qvariant_cast<QDBusObjectPath>(reply.arguments().value(0)).path();
    if (path.isEmpty()) {
        error = tr("The automation service gave no rig command object.");
        return false;
    }

    // The object must offer the rig command interface; ask once, with the same timeout.
    const QDBusMessage introspect = QDBusMessage::createMethodCall(
        ServiceName, path, QStringLiteral("org.freedesktop.DBus.Introspectable"),
        QStringLiteral("Introspect"));
    const QDBusMessage description = m_bus.call(introspect, QDBus::Block, CallTimeoutMs);
    if (description.type() != QDBusMessage::ReplyMessage) {
        error = errorText(description);
        return false;
    }
    const QString xml = description.arguments().value(0).toString();
    if (!xml.contains(QStringLiteral("<interface name=\"%1\"").arg(RigCommandsInterface))) {
        error = tr("The automation service's object %1 does not offer %2.")
                    .arg(path, RigCommandsInterface);
        return false;
    }
    m_rigLink = path;
    return true;
}

bool AutomationLink::callRigLink(const QString &method, const QList<QVariant> &arguments,
                                 QString &error)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(ServiceName, m_rigLink, RigCommandsInterface, method);
    call.setArguments(arguments);
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, CallTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    error = errorText(reply);
    return false;
}

bool AutomationLink::sendRigCommand(int code, int a, int b, int c, const QString &text,
                                    QString &error)
{
    // A D-Bus string ends at its first NUL: rather than send half a command, say so.
    if (text.contains(QChar(0))) {
        error = tr("A command text for the automation link cannot hold a NUL character.");
        return false;
    }
    return callRigLink(QStringLiteral("SendRigCommand"), {code, a, b, c, text}, error);
}

bool AutomationLink::setRigPtt(int state, QString &error)
{
    return callRigLink(QStringLiteral("SetRigPTT"), {state}, error);
}
