// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QObject>
#include <QTcpSocket>

// The TCP command link's socket (wsPTT) and whether it is connected, as its reports tell.
// What goes over it is the keyer's business.
class TcpLink : public QObject
{
    Q_OBJECT

public:
    explicit TcpLink(QObject *parent = nullptr);

    QTcpSocket &socket() { return m_socket; }
    bool isConnected() const { return m_connected; }

    // Ends any connection or attempt, ready for the next; the link is then not connected.
    void abort();
    // Starts a connection attempt; a port text that is no TCP port is refused at once.
    bool connectTo(const QString &host, const QString &port, QString &error);
    // The program stops counting on the link (OPEN cleared); the socket stays as it is
    // until the next attempt replaces it.
    void forget();

signals:
    void connectedChanged(bool connected);
    // The socket is about to close (abort()), or the server has closed it.
    void closing();

private:
    void setConnected(bool connected);

    QTcpSocket m_socket;
    bool m_connected = false;
};
