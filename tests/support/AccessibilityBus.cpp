// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "AccessibilityBus.h"

#include "ChildProcesses.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QThread>

#include <csignal>

namespace {

constexpr int StartLimitMs = 20000;
const QString LauncherPath = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
const QString BusConnection = QStringLiteral("accessibility-bus-of-the-test");

} // namespace

AccessibilityBus::~AccessibilityBus()
{
    stop();
}

bool AccessibilityBus::start(const QString &runtimeFolder, QString *error)
{
    if (!QFileInfo(LauncherPath).isExecutable()) {
        *error = LauncherPath + QStringLiteral(" is missing (scripts/setup.sh installs "
                                               "at-spi2-core)");
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    environment.remove(QStringLiteral("LD_PRELOAD"));
    m_launcher.setProcessEnvironment(environment);
    m_launcher.setProgram(LauncherPath);
    m_launcher.setArguments({QStringLiteral("--launch-immediately"), QStringLiteral("--a11y=1")});
    m_launcher.setStandardOutputFile(QProcess::nullDevice());
    m_launcher.setStandardErrorFile(QProcess::nullDevice());
    ChildProcesses::endWithParent(m_launcher);
    m_launcher.start();
    if (!m_launcher.waitForStarted(StartLimitMs)) {
        *error = QStringLiteral("the bus launcher did not start: ") + m_launcher.errorString();
        return false;
    }

    const QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDeadlineTimer deadline(StartLimitMs);
    while (!deadline.hasExpired() && m_launcher.state() == QProcess::Running) {
        const QDBusMessage reply = QDBusConnection::sessionBus().call(ask, QDBus::Block, 2000);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            m_address = reply.arguments().constFirst().toString();
            if (!m_address.isEmpty())
                return true;
        }
        QThread::msleep(50);
    }
    *error = QStringLiteral("the bus launcher gave no accessibility bus");
    stop();
    return false;
}

qint64 AccessibilityBus::registryProcess() const
{
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, BusConnection);
    qint64 pid = 0;
    if (bus.isConnected()) {
        const QDBusMessage reply =
            bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                    QStringLiteral("/org/freedesktop/DBus"),
                                                    QStringLiteral("org.freedesktop.DBus"),
                                                    QStringLiteral("GetConnectionUnixProcessID"))
                         << QStringLiteral("org.a11y.atspi.Registry"),
                     QDBus::Block, 2000);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            pid = reply.arguments().constFirst().toLongLong();
    }
    QDBusConnection::disconnectFromBus(BusConnection);
    return pid;
}

void AccessibilityBus::stop()
{
    const qint64 registry = m_address.isEmpty() ? 0 : registryProcess();
    ChildProcesses::end(m_launcher);
    m_address.clear();
    // The bus started the registry for this test; left alone it would wait for the end
    // of the session bus.
    if (registry > 0)
        ::kill(pid_t(registry), SIGTERM);
    const QDeadlineTimer deadline(10000);
    while (registry > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(registry)) &&
           !deadline.hasExpired())
        QThread::msleep(50);
    if (registry > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(registry)))
        qWarning("the accessibility registry (process %lld) did not end", registry);
}
