// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "AsyncAutomationLink.h"

#include "AutomationService.h"

#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QTimer>

#include <utility>

namespace {

const QString ServiceName = QLatin1String(AutomationService::Name);
constexpr int BusCheckMs = 500;

// Errors that say the service, its object or the bus itself is no longer there. Any other
// error (a time-out included: the service may only be slow) leaves the link as it is.
bool meansGone(const QString &errorName)
{
    static const QStringList gone = {
        QStringLiteral("org.freedesktop.DBus.Error.Disconnected"),
        QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
        QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
    };
    return gone.contains(errorName);
}

// Errors after which a call that went out may still reach the service and be carried out.
bool mayStillArrive(const QString &errorName)
{
    static const QStringList unanswered = {
        QStringLiteral("org.freedesktop.DBus.Error.NoReply"),
        QStringLiteral("org.freedesktop.DBus.Error.Timeout"),
        QStringLiteral("org.freedesktop.DBus.Error.TimedOut"),
        QStringLiteral("org.freedesktop.DBus.Error.Disconnected"),
    };
    return unanswered.contains(errorName);
}

QDBusMessage rigCommandsCall()
{
    return QDBusMessage::createMethodCall(
        ServiceName, QLatin1String(AutomationService::ApplicationPath),
        QLatin1String(AutomationService::ApplicationInterface), QStringLiteral("RigCommands"));
}

QDBusMessage introspectCall(const QString &path)
{
    return QDBusMessage::createMethodCall(ServiceName, path,
                                          QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                          QStringLiteral("Introspect"));
}

QDBusMessage rigLinkCall(const QString &path, const QString &method, const QVariantList &arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        ServiceName, path, QLatin1String(AutomationService::RigCommandsInterface), method);
    call.setArguments(arguments);
    return call;
}

bool offersRigCommands(const QDBusMessage &description)
{
    return description.arguments().value(0).toString().contains(
        QStringLiteral("<interface name=\"%1\"")
            .arg(QLatin1String(AutomationService::RigCommandsInterface)));
}

} // namespace

AsyncAutomationLink::AsyncAutomationLink(QObject *parent)
    : QObject(parent), m_bus(QString()), m_busCheck(new QTimer(this))
{
    // Nothing tells a connection's owner that the bus died: look, while there is one.
    m_busCheck->setInterval(BusCheckMs);
    connect(m_busCheck, &QTimer::timeout, this, &AsyncAutomationLink::checkBus);
}

AsyncAutomationLink::~AsyncAutomationLink()
{
    qDeleteAll(findChildren<QDBusPendingCallWatcher *>());
    dropBus();
}

quint64 AsyncAutomationLink::lookUp()
{
    return enqueue({});
}

quint64 AsyncAutomationLink::sendRigCommand(const QString &text)
{
    return enqueue(rigCommandRequest(text));
}

quint64 AsyncAutomationLink::setRigPtt(int state)
{
    return enqueue(rigPttRequest(state));
}

bool AsyncAutomationLink::sendRigCommandNow(const QString &text, QDeadlineTimer deadline,
                                            QString *error)
{
    return callNow(rigCommandRequest(text), deadline, error);
}

bool AsyncAutomationLink::setRigPttNow(int state, QDeadlineTimer deadline, QString *error)
{
    return callNow(rigPttRequest(state), deadline, error);
}

AsyncAutomationLink::Request AsyncAutomationLink::rigCommandRequest(const QString &text) const
{
    Request request;
    request.method = QStringLiteral("SendRigCommand");
    request.arguments = {AutomationService::RigCommandCode, 0, 0, 0, text};
    // A D-Bus string ends at its first NUL: rather than send half a command, say so.
    if (text.contains(QChar(0)))
        request.refusal = tr("A command text for the automation link cannot hold a NUL "
                             "character.");
    return request;
}

AsyncAutomationLink::Request AsyncAutomationLink::rigPttRequest(int state) const
{
    Request request;
    request.method = QStringLiteral("SetRigPTT");
    request.arguments = {state};
    return request;
}

quint64 AsyncAutomationLink::enqueue(Request request)
{
    request.ticket = ++m_lastTicket;
    m_queue.enqueue(std::move(request));
    scheduleNext();
    return m_lastTicket;
}

void AsyncAutomationLink::scheduleNext()
{
    // Never from inside the caller's own call: a result comes after the ticket.
    if (m_scheduled || m_inFlight || m_queue.isEmpty())
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &AsyncAutomationLink::startNext, Qt::QueuedConnection);
}

void AsyncAutomationLink::startNext()
{
    m_scheduled = false;
    if (m_inFlight || m_queue.isEmpty())
        return;
    m_current = m_queue.dequeue();
    m_inFlight = true;
    m_deadline = QDeadlineTimer(CallTimeoutMs);

    if (!m_current.refusal.isEmpty())
        return finish(false, m_current.refusal);
    QString error;
    if (!ensureBus(&error))
        return finish(false, error);
    if (m_rigLink.isEmpty())
        return askForRigLink();
    if (m_current.method.isEmpty())
        return finish(true);
    callRigLink();
}

template <typename Step> void AsyncAutomationLink::callAsync(const QDBusMessage &message, Step step)
{
    const qint64 left = m_deadline.remainingTime();
    if (left <= 0)
        return finish(false, tr("The rig-control automation service (%1) did not answer "
                                "within %2 ms.")
                                 .arg(ServiceName)
                                 .arg(CallTimeoutMs));
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, int(left)), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, step](QDBusPendingCallWatcher *done) {
                done->deleteLater();
                (this->*step)(done->reply());
            });
}

void AsyncAutomationLink::askForRigLink()
{
    callAsync(rigCommandsCall(), &AsyncAutomationLink::rigLinkAnswered);
}

void AsyncAutomationLink::rigLinkAnswered(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage)
        return failWith(reply);
    m_offeredRigLink = qvariant_cast<QDBusObjectPath>(reply.arguments().value(0)).path();
    if (m_offeredRigLink.isEmpty())
        return finish(false, tr("The automation service gave no rig command object."));
    // The object must offer the rig command interface; asked once per look-up.
    callAsync(introspectCall(m_offeredRigLink), &AsyncAutomationLink::introspectionAnswered);
}

void AsyncAutomationLink::introspectionAnswered(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage)
        return failWith(reply);
    if (!offersRigCommands(reply))
        return finish(false, tr("The automation service's object %1 does not offer %2.")
                                 .arg(m_offeredRigLink,
                                      QLatin1String(AutomationService::RigCommandsInterface)));
    m_rigLink = m_offeredRigLink;
    emit linked();
    if (m_current.method.isEmpty())
        return finish(true);
    callRigLink();
}

void AsyncAutomationLink::callRigLink()
{
    m_rigCallSent = true;
    callAsync(rigLinkCall(m_rigLink, m_current.method, m_current.arguments),
              &AsyncAutomationLink::callAnswered);
}

void AsyncAutomationLink::callAnswered(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage)
        return failWith(reply);
    finish(true);
}

QString AsyncAutomationLink::reasonOf(const QDBusMessage &reply)
{
    if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return tr("The rig-control automation service (%1) is not running.").arg(ServiceName);
    if (!reply.errorMessage().isEmpty())
        return reply.errorMessage();
    return reply.errorName().isEmpty() ? tr("The automation service did not answer.")
                                       : reply.errorName();
}

void AsyncAutomationLink::failWith(const QDBusMessage &reply)
{
    const QString error = reasonOf(reply);
    if (meansGone(reply.errorName()))
        loseLink(error);
    finish(false, error, m_rigCallSent && mayStillArrive(reply.errorName()));
}

void AsyncAutomationLink::finish(bool ok, QString error, bool unanswered)
{
    const quint64 ticket = m_current.ticket;
    m_current = {};
    m_inFlight = false;
    m_rigCallSent = false;
    scheduleNext();
    if (ok)
        emit delivered(ticket);
    else
        emit failed(ticket, error, unanswered);
}

bool AsyncAutomationLink::callNow(const Request &request, QDeadlineTimer deadline, QString *error)
{
    m_queue.clear();
    if (!request.refusal.isEmpty()) {
        *error = request.refusal;
        return false;
    }
    if (!ensureBus(error))
        return false;

    const auto call = [this, &deadline, error](const QDBusMessage &message) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0) {
            *error = tr("No time was left to call the rig-control automation service (%1).")
                         .arg(ServiceName);
            return QDBusMessage();
        }
        const QDBusMessage reply = m_bus.call(message, QDBus::Block, int(left));
        if (reply.type() != QDBusMessage::ReplyMessage)
            *error = reasonOf(reply);
        return reply;
    };

    if (m_rigLink.isEmpty()) {
        const QDBusMessage reply = call(rigCommandsCall());
        if (reply.type() != QDBusMessage::ReplyMessage)
            return false;
        const QString path = qvariant_cast<QDBusObjectPath>(reply.arguments().value(0)).path();
        if (path.isEmpty()) {
            *error = tr("The automation service gave no rig command object.");
            return false;
        }
        // No time for the interface check: a wrong object refuses the call anyway.
        m_rigLink = path;
    }
    return call(rigLinkCall(m_rigLink, request.method, request.arguments)).type() ==
           QDBusMessage::ReplyMessage;
}

bool AsyncAutomationLink::ensureBus(QString *error)
{
    if (m_bus.isConnected())
        return true;
    if (!m_busName.isEmpty())
        loseLink(tr("The D-Bus session bus has gone."));
    dropBus();

    // A fresh name each time: a connection whose bus died cannot be used again.
    m_busName =
        QStringLiteral("gorvik-automation-%1-%2").arg(quintptr(this), 0, 16).arg(++m_connections);
    const QString address =
        m_busAddress.isEmpty() ? qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS") : m_busAddress;
    m_bus = address.isEmpty()
                ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_busName)
                : QDBusConnection::connectToBus(address, m_busName);
    if (!m_bus.isConnected()) {
        *error = tr("No D-Bus session bus: %1").arg(m_bus.lastError().message());
        dropBus();
        return false;
    }

    m_serviceWatcher =
        new QDBusServiceWatcher(ServiceName, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_serviceWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &oldOwner, const QString &newOwner) {
                serviceOwnerChanged(oldOwner, newOwner);
            });
    m_busCheck->start();
    return true;
}

void AsyncAutomationLink::dropBus()
{
    m_busCheck->stop();
    delete std::exchange(m_serviceWatcher, nullptr);
    m_bus = QDBusConnection(QString());
    if (!m_busName.isEmpty())
        QDBusConnection::disconnectFromBus(std::exchange(m_busName, QString()));
}

void AsyncAutomationLink::checkBus()
{
    if (m_bus.isConnected())
        return;
    // Left to the next request to connect again; until then nothing to watch.
    m_busCheck->stop();
    loseLink(tr("The D-Bus session bus has gone."));
}

void AsyncAutomationLink::serviceOwnerChanged(const QString &oldOwner, const QString &newOwner)
{
    if (!oldOwner.isEmpty())
        loseLink(tr("The rig-control automation service (%1) is not running.").arg(ServiceName));
    if (!newOwner.isEmpty())
        emit serviceReturned();
}

void AsyncAutomationLink::loseLink(const QString &error)
{
    if (m_rigLink.isEmpty())
        return;
    m_rigLink.clear();
    emit linkLost(error);
}
