// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "TcpCommandPort.h"

#include "RigsimLog.h"

#include <QTcpServer>
#include <QTcpSocket>

TcpCommandPort::TcpCommandPort(QObject *parent) : QObject(parent), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &TcpCommandPort::acceptClients);
}

bool TcpCommandPort::listen(const QHostAddress &host, quint16 port, QString *error)
{
    if (m_server->listen(host, port))
        return true;
    *error = QStringLiteral("cannot listen on %1: %2")
                 .arg(QString::fromLatin1(endpoint(host, port)), m_server->errorString());
    return false;
}

QByteArray TcpCommandPort::endpoint() const
{
    return endpoint(m_server->serverAddress(), m_server->serverPort());
}

QByteArray TcpCommandPort::endpoint(const QHostAddress &address, quint16 port)
{
    // A dual-stack listener reports IPv4 peers as mapped IPv6 addresses.
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    const QByteArray host = isIpv4 ? QHostAddress(ipv4).toString().toLatin1()
                                   : '[' + address.toString().toLatin1() + ']';
    return host + ':' + QByteArray::number(port);
}

void TcpCommandPort::acceptClients()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection())
        watch(socket);
}

void TcpCommandPort::watch(QTcpSocket *socket)
{
    const QByteArray peer = endpoint(socket->peerAddress(), socket->peerPort());
    RigsimLog::write("tcp-connect " + peer);
    connect(socket, &QTcpSocket::readyRead, this, [socket] { drain(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [socket, peer] {
        drain(socket);
        RigsimLog::write("tcp-close " + peer);
        socket->deleteLater();
    });
    // Bytes may have come with the connection, before readyRead was connected.
    drain(socket);
}

void TcpCommandPort::drain(QTcpSocket *socket)
{
    const QByteArray bytes = socket->readAll();
    if (!bytes.isEmpty())
        RigsimLog::write("tcp " + RigsimLog::quoted(bytes));
}
