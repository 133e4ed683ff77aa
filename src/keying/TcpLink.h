// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "TcpAttempt.h"

#include <QObject>
#include <QTcpSocket>
#include <QTimer>

// The TCP command link's socket (wsPTT) and whether it is connected, as its reports tell.
// What goes over it is the keyer's business; whether it arrived is this link's: a
// connection that ends by itself is reported as lost, with whether everything written had
// been acknowledged by the far end.
class TcpLink : public QObject
{
    Q_OBJECT

public:
    explicit TcpLink(QObject *parent = nullptr);
    ~TcpLink() override;

    QTcpSocket &socket() { return m_socket; }
    bool isConnected() const { return m_connected; }
    // The host as connectTo() was given it, name or address.
    const QString &host() const { return m_host; }

    // Ends any connection or attempt, ready for the next; the link is then not connected.
    // The program's own close is no loss: lost() is not reported.
    void abort();
    // As abort(), and what the system still holds unsent for the server is thrown away
    // (a reset, not a close): stale commands must never reach it after a new connection's.
    void discard();
    // Starts a connection attempt, one connect to each of the host's addresses in turn; a
    // port text that is no TCP port is refused at once. A link still connected stays so:
    // abort() comes first.
    bool connectTo(const QString &host, const QString &port, QString &error);
    // The program stops counting on the link (OPEN cleared): an attempt still running
    // ends; a connected socket stays as it is until the next attempt replaces it.
    void forget();

    // Something was just written: watch until the far end has acknowledged all of it.
    void watchAcknowledgement();
    // Everything written so far has been acknowledged by the far end.
    bool isAcknowledged() const { return !m_unacknowledged; }

signals:
    void connectedChanged(bool connected);
    // The attempt connectTo() started found no address that took the connection.
    void attemptFailed(const QString &reason);
    // The connection ended without the program closing it; acknowledged tells whether
    // everything written had reached the far end by then.
    void lost(const QString &reason, bool acknowledged);
    // The socket is about to close (abort()), or the server has closed it: whoever holds a
    // copy of it lets go now, so that the server sees the close.
    void closing();

private:
    void adopt(int descriptor);
    void setConnected(bool connected);
    bool allAcknowledged();
    void checkAcknowledgement();
    void stopWatching();

    QTcpSocket m_socket;
    TcpAttempt m_attempt;
    QString m_host;
    QTimer m_acknowledgementCheck;
    bool m_connected = false;
    bool m_unacknowledged = false;
};
