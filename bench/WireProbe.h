// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <thread>
#include <vector>

// The far end of press-to-wire: a TCP server on 127.0.0.1 that notes when each "TX;" and
// "RX;" arrives. A thread of its own blocks in poll() and stamps the clock the moment it
// wakes, into room set aside at the start: nothing on its path logs, allocates or locks,
// so what it measures is the sender.
class WireProbe
{
public:
    struct Arrival
    {
        qint64 monotonicNs = 0;
        bool keyed = false;
    };

    WireProbe();
    ~WireProbe();
    WireProbe(const WireProbe &) = delete;
    WireProbe &operator=(const WireProbe &) = delete;

    // Listens on a port the system picks; the thread runs at SCHED_FIFO realtimePriority
    // when that is above 0 and allowed.
    bool start(int realtimePriority, QString *error);
    quint16 port() const { return m_port; }
    // The thread's scheduling as it got it, e.g. "SCHED_FIFO 20".
    QString scheduling() const;

    // Commands that arrived so far (the room holds Capacity; later ones are dropped).
    qint64 count() const { return m_count.load(std::memory_order_acquire); }
    QList<Arrival> arrivalsSince(qint64 mark) const;
    // Connections accepted so far.
    int connections() const { return m_connections.load(); }

    static constexpr qint64 Capacity = 1 << 16;

private:
    void run(int realtimePriority);
    void record(qint64 now, bool keyed);

    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    quint16 m_port = 0;
    std::thread m_thread;
    std::vector<Arrival> m_arrivals;
    std::atomic<qint64> m_count{0};
    std::atomic<int> m_connections{0};
    std::atomic<int> m_priority{-1};
};
