// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

// The TCP command port of a rig-control server: takes any number of clients and logs
// every read as it arrives.
class TcpCommandPort : public QObject
{
    Q_OBJECT

public:
    explicit TcpCommandPort(QObject *parent = nullptr);

    bool listen(const QHostAddress &host, quint16 port, QString *error);
    // Where it listens, with the port the system chose when 0 was asked.
    QByteArray endpoint() const;

    static QByteArray endpoint(const QHostAddress &address, quint16 port);

private:
    void acceptClients();
    void watch(QTcpSocket *socket);
    static void drain(QTcpSocket *socket);

    // A child, not a member: the clients then go only after this object's
    // connections are cut, so no close is logged while shutting down.
    QTcpServer *m_server;
};
