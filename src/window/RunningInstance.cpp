// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "RunningInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

namespace {

const QByteArray ShowRequest = "show\n";
const QByteArray SetupRequest = "setup\n";
const QByteArray ShownReply = "shown\n";

// Beside the instance lock, in the user's own runtime folder.
QString socketPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("gorvik.socket"));
}

void bringToFront(QWidget &window)
{
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

RunningInstance::RunningInstance(QObject *parent) : QObject(parent)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &RunningInstance::answer);
}

bool RunningInstance::listen(QWidget &window, QString &error)
{
    m_window = &window;
    // Only the holder of the instance lock gets here: a socket left by a copy that died
    // is nobody's.
    QLocalServer::removeServer(socketPath());
    if (m_server.listen(socketPath()))
        return true;
    error = QStringLiteral("%1: %2").arg(socketPath(), m_server.errorString());
    return false;
}

void RunningInstance::answer()
{
    while (QLocalSocket *client = m_server.nextPendingConnection()) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        connect(client, &QLocalSocket::readyRead, this, [this, client] {
            if (!client->canReadLine())
                return;
            const QByteArray request = client->readLine();
            if ((request == ShowRequest || request == SetupRequest) && m_window) {
                bringToFront(*m_window);
                if (request == SetupRequest && m_setup)
                    m_setup();
                client->write(ShownReply);
                client->flush();
            }
            client->disconnectFromServer();
        });
    }
}

bool RunningInstance::askToShow(QString &error, bool withSetup)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(AnswerTimeoutMs)) {
        error = socket.errorString();
        return false;
    }
    socket.write(withSetup ? SetupRequest : ShowRequest);
    if (!socket.waitForBytesWritten(AnswerTimeoutMs)) {
        error = socket.errorString();
        return false;
    }
    QByteArray reply;
    while (!reply.endsWith('\n') && socket.waitForReadyRead(AnswerTimeoutMs))
        reply += socket.readAll();
    if (reply == ShownReply)
        return true;
    error = tr("no answer within %1 s").arg(AnswerTimeoutMs / 1000);
    return false;
}
