// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "Rigctld.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {
// Generous: the machine is shared, and nothing here is a measure of speed.
constexpr int WaitMs = 15000;
} // namespace

bool Rigctld::start(QString *error)
{
    m_port = ServerProcess::freeTcpPort();
    if (m_port == 0) {
        *error = QStringLiteral("no free TCP port for rigctld");
        return false;
    }
    return m_server.start(QStringLiteral("rigctld"), QStringLiteral("libhamlib-utils"),
                          {QStringLiteral("-m"), QStringLiteral("1"), QStringLiteral("-P"),
                           QStringLiteral("RIG"), QStringLiteral("-T"), QStringLiteral("127.0.0.1"),
                           QStringLiteral("-t"), QString::number(m_port)},
                          error) &&
           connectQuery(error);
}

bool Rigctld::connectQuery(QString *error)
{
    const QDeadlineTimer deadline(WaitMs);
    while (!deadline.hasExpired()) {
        m_query.connectToHost(QHostAddress::LocalHost, m_port);
        if (m_query.waitForConnected(500))
            return true;
        m_query.abort();
        if (m_server.process.state() != QProcess::Running) {
            *error = m_server.ended();
            return false;
        }
        QThread::msleep(50);
    }
    *error = QStringLiteral("rigctld did not accept a connection on port %1").arg(m_port);
    return false;
}

QByteArray Rigctld::ptt()
{
    m_query.write("t\n");
    m_query.waitForBytesWritten(WaitMs);
    const QDeadlineTimer deadline(WaitMs);
    while (!m_query.canReadLine() && !deadline.hasExpired() &&
           m_query.state() == QAbstractSocket::ConnectedState)
        m_query.waitForReadyRead(100);
    return m_query.canReadLine() ? m_query.readLine().trimmed()
                                 : QByteArray("no answer: ") + m_query.errorString().toUtf8();
}
