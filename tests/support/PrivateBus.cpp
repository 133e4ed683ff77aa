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

QByteArray configuration(const QString &folder)
{
    // No servicedirs: nothing on this bus can be started on demand.
    return "<busconfig>\n"
           "  <type>session</type>\n"
           "  <listen>unix:dir=" +
           folder.toHtmlEscaped().toUtf8() +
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
    const auto failWith = [this, error](const QString &message) {
        if (error)
            *error = message;
        stop();
        return false;
    };

    if (m_daemon.state() != QProcess::NotRunning || !m_address.isEmpty())
        return failWith(QStringLiteral("the private bus is already running"));
    if (!m_dir.isValid())
        return failWith(QStringLiteral("cannot create a folder for the private bus: %1")
                            .arg(m_dir.errorString()));

    const QString configPath = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        config.write(configuration(m_dir.path())) < 0 || !config.flush())
        return failWith(
            QStringLiteral("cannot write %1: %2").arg(configPath, config.errorString()));
    config.close();

    m_daemon.setProgram(QStringLiteral(DBUS_DAEMON_PATH));
    m_daemon.setArguments({QStringLiteral("--config-file=") + configPath,
                           QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    ChildProcesses::endWithParent(m_daemon);
    m_daemon.start();
    if (!m_daemon.waitForStarted(5000))
        return failWith(QStringLiteral("cannot start %1: %2")
                            .arg(QStringLiteral(DBUS_DAEMON_PATH), m_daemon.errorString()));

    const QDeadlineTimer deadline(5000);
    while (!m_daemon.canReadLine() && m_daemon.state() == QProcess::Running &&
           !deadline.hasExpired())
        m_daemon.waitForReadyRead(50);
    const QString address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (address.isEmpty())
        return failWith(QStringLiteral("dbus-daemon gave no address: %1")
                            .arg(QString::fromLocal8Bit(m_daemon.readAllStandardError())));

    m_hadPreviousAddress = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    m_previousAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    m_address = address;
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    return true;
}

void PrivateBus::stop()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(3000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(3000);
        }
    }
    if (m_address.isEmpty())
        return;
    if (m_hadPreviousAddress)
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_previousAddress);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    m_address.clear();
}
