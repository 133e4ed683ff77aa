// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QObject>
#include <QTcpSocket>

struct GorvikState;

// The TCP command link's socket (wsPTT) and its reports. The rest of the program
// learns the link's state only from TCPConnected, which these reports keep.
class TcpLink : public QObject
{
    Q_OBJECT

public:
    explicit TcpLink(GorvikState &state, QObject *parent = nullptr);

    QTcpSocket &socket() { return m_socket; }

    // The socket's reports; the close report is also run as a plain call when OPEN is
    // cleared.
    void onConnected();
    void onDisconnected();
    void onReadyRead();

    // Starts a connection attempt; a port text that is no TCP port is refused at once.
    bool connectTo(const QString &host, const QString &port, QString &error);

    // Queues the text for sending as UTF-8, its escapes decoded (CommandEscapes::decode).
    bool send(const QString &text, QString &error);

private:
    GorvikState &m_state;
    QTcpSocket m_socket;
};
