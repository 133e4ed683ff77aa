// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <mutex>
#include <thread>

// A rig-control server on 127.0.0.1 that misbehaves in one chosen way. It runs on a
// thread of its own with plain sockets, so it acts the moment a connection comes, and
// neither its buffers nor its timing depend on the event loop under test.
class LoopbackPeer
{
public:
    enum class Behaviour
    {
        // Accepts each connection and closes it straight away.
        CloseAtOnce,
        // Accepts each connection and resets it straight away.
        ResetAtOnce,
        // Reads the first bytes that come, then resets the connection.
        ResetAfterFirstBytes,
        // Sends floodBytes without pause, then closes.
        Flood,
        // Accepts and keeps the connection, but never reads from it.
        NeverRead,
    };

    explicit LoopbackPeer(Behaviour behaviour, qint64 floodBytes = 0);
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer &) = delete;
    LoopbackPeer &operator=(const LoopbackPeer &) = delete;

    // Listens on a port the system picks.
    bool start(QString *error = nullptr);
    void stop();
    quint16 port() const { return m_port; }

    int connectionsAccepted() const { return m_accepted; }
    qint64 bytesSent() const { return m_sent; }
    // Every connection handled as its behaviour says (the flood sent, the reset done).
    int connectionsDone() const { return m_done; }
    QByteArray received() const;

private:
    void run();
    void serve(int connection);
    void flood(int connection);
    // Waits for the socket to become ready; false once the peer is told to stop.
    bool waitFor(int fd, short events);

    const Behaviour m_behaviour;
    const qint64 m_floodBytes;
    int m_listener = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_accepted{0};
    std::atomic<int> m_done{0};
    std::atomic<qint64> m_sent{0};
    mutable std::mutex m_mutex;
    QByteArray m_received;
};
