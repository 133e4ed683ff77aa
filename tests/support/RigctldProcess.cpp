// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "RigctldProcess.h"
#include "ChildProcesses.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>

namespace {

// Generous: the machine may be shared, and nothing here is a measure of speed.
constexpr int WaitMs = 15000;

quint16 freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

} // namespace

RigctldProcess::~RigctldProcess()
{
    stop();
}

bool RigctldProcess::start(QString *error)
{
    stop();
    m_port = freePort();
    if (m_port == 0) {
        if (error)
            *error = QStringLiteral("no free TCP port on 127.0.0.1 for rigctld");
        return false;
    }
    return launch(error);
}

bool RigctldProcess::restart(QString *error)
{
    stop();
    return launch(error);
}

bool RigctldProcess::launch(QString *error)
{
    const QString path = QStandardPaths::findExecutable(QStringLiteral("rigctld"));
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("rigctld is not installed: scripts/setup.sh installs it "
                                    "(Debian package libhamlib-utils)");
        return false;
    }
    // A real server, without the libraries a test preloads into itself.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_PRELOAD"));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    ChildProcesses::endWithParent(m_process);
    m_process.start(path, {QStringLiteral("-m"), QStringLiteral("1"), QStringLiteral("-P"),
                           QStringLiteral("RIG"), QStringLiteral("-T"), QStringLiteral("127.0.0.1"),
                           QStringLiteral("-t"), QString::number(m_port)});
    if (!m_process.waitForStarted(5000)) {
        if (error)
            *error = path + QStringLiteral(": ") + m_process.errorString();
        return false;
    }
    return connectQuery(error);
}

bool RigctldProcess::connectQuery(QString *error)
{
    const QDeadlineTimer deadline(WaitMs);
    while (!deadline.hasExpired()) {
        m_query.abort();
        m_query.connectToHost(QHostAddress::LocalHost, m_port);
        if (m_query.waitForConnected(500))
            return true;
        if (m_process.state() != QProcess::Running) {
            if (error)
                *error = QStringLiteral("rigctld ended (status %1): %2")
                             .arg(m_process.exitCode())
                             .arg(QString::fromLocal8Bit(m_process.readAllStandardError()));
            return false;
        }
        QThread::msleep(50);
    }
    if (error)
        *error = QStringLiteral("rigctld did not accept a connection on port %1").arg(m_port);
    return false;
}

void RigctldProcess::stop()
{
    m_query.abort();
    ChildProcesses::end(m_process);
}

bool RigctldProcess::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

QByteArray RigctldProcess::ptt()
{
    if (m_query.state() != QAbstractSocket::ConnectedState) {
        if (!isRunning())
            return QByteArray("no answer: rigctld is not running");
        QString error;
        if (!connectQuery(&error))
            return QByteArray("no answer: ") + error.toUtf8();
    }
    m_query.write("t\n");
    m_query.waitForBytesWritten(WaitMs);
    const QDeadlineTimer deadline(WaitMs);
    while (!m_query.canReadLine() && !deadline.hasExpired() &&
           m_query.state() == QAbstractSocket::ConnectedState)
        m_query.waitForReadyRead(100);
    return m_query.canReadLine() ? m_query.readLine().trimmed()
                                 : QByteArray("no answer: ") + m_query.errorString().toUtf8();
}
