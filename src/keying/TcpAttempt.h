// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

class QHostInfo;

// One connection attempt to a TCP server: each of the host's addresses is knocked on once,
// in turn, until one takes the connection. A server that resets each connection the moment
// it takes it sees one connection per address, never a stream of them.
class TcpAttempt : public QObject
{
    Q_OBJECT

public:
    explicit TcpAttempt(QObject *parent = nullptr);
    ~TcpAttempt() override;

    // Ends any attempt still running first. A name is looked up without blocking.
    void start(const QString &host, quint16 port);
    // Ends a running attempt without a report; nothing it opened stays open.
    void cancel();

signals:
    // The connected socket, now the receiver's to keep or to close.
    void connected(int descriptor);
    // No address took the connection: the last reason why. Always from the event loop,
    // never from within start().
    void failed(const QString &reason);

private:
    void resolved(const QHostInfo &info);
    void connectNext();
    void writable();
    void closePending();

    QList<QHostAddress> m_addresses;
    quint16 m_port = 0;
    int m_lookupId = -1;
    int m_pending = -1;
    QSocketNotifier m_writable{QSocketNotifier::Write};
    QTimer m_failure;
    QString m_reason;
};
