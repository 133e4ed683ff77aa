// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "PrivateBus.h"
#include "ChildProcesses.h"

#include <QDeadlineTimer>
#include <QFile>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

QByteArray configuration(const QString &socketPath)
{
    // No servicedirs: nothing on this bus can be started on demand.
    return "<busconfig>\n"
           "  <type>session</type>\n"
           "  <listen>unix:path=" +
           socketPath.toHtmlEscaped().toUtf8() +
           "</listen>\n"
           "  <auth>EXTERNAL</auth>\n"
           "  <policy context=\"default\">\n"
           "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
           "    <allow eavesdrop=\"true\"/>\n"
           "    <allow own=\"*\"/>\n"
           "  </policy>\n"
           "</busconfig>\n";
}

} // namespace

PrivateBus::~PrivateBus()
{
    stop();
}

bool PrivateBus::start(QString *error)
{
    if (m_daemon.state() != QProcess::NotRunning || !m_address.isEmpty()) {
        if (error)
            *error = QStringLiteral("the private bus is already running");
        return false;
    }
    if (!m_dir.isValid()) {
        if (error)
            *error = QStringLiteral("cannot create a folder for the private bus: %1")
                         .arg(m_dir.errorString());
        return false;
    }

    const QString configPath = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        config.write(configuration(m_dir.filePath(QStringLiteral("bus")))) < 0 || !config.flush()) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(configPath, config.errorString());
        return false;
    }
    config.close();

    if (!startDaemon(error))
        return false;
    m_hadPreviousAddress = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    m_previousAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // The daemon's id is left out: a client that was given it would refuse the daemon
    // that restart() starts in this one's place.
    m_address = QStringLiteral("unix:path=") + m_dir.filePath(QStringLiteral("bus"));
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    return true;
}

bool PrivateBus::startDaemon(QString *error)
{
    const auto failWith = [this, error](const QString &message) {
        if (error)
            *error = message;
        ChildProcesses::end(m_daemon);
        return false;
    };

    // A socket left by a daemon that was killed would stand in the new one's way.
    QFile::remove(m_dir.filePath(QStringLiteral("bus")));
    m_daemon.setProgram(QStringLiteral(DBUS_DAEMON_PATH));
    m_daemon.setArguments(
        {QStringLiteral("--config-file=") + m_dir.filePath(QStringLiteral("bus.conf")),
         QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    ChildProcesses::endWithParent(m_daemon);
    m_daemon.start();
    if (!m_daemon.waitForStarted(5000))
        return failWith(QStringLiteral("cannot start %1: %2")
                            .arg(QStringLiteral(DBUS_DAEMON_PATH), m_daemon.errorString()));

    // The address comes once the daemon listens.
    const QDeadlineTimer deadline(5000);
    while (!m_daemon.canReadLine() && m_daemon.state() == QProcess::Running &&
           !deadline.hasExpired())
        m_daemon.waitForReadyRead(50);
    const QString address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (address.isEmpty())
        return failWith(QStringLiteral("dbus-daemon gave no address: %1")
                            .arg(QString::fromLocal8Bit(m_daemon.readAllStandardError())));
    return true;
}

void PrivateBus::kill()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.kill();
    m_daemon.waitForFinished(3000);
}

bool PrivateBus::restart(QString *error)
{
    if (m_address.isEmpty()) {
        if (error)
            *error = QStringLiteral("the private bus was never started");
        return false;
    }
    kill();
    return startDaemon(error);
}

bool PrivateBus::isRunning() const
{
    return m_daemon.state() == QProcess::Running;
}

void PrivateBus::stop()
{
    ChildProcesses::end(m_daemon);
    if (m_address.isEmpty())
        return;
    if (m_hadPreviousAddress)
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_previousAddress);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    m_address.clear();
}
