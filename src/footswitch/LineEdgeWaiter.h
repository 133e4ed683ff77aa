// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <thread>

// Sees a change of the switch's input line when it happens rather than at the next poll: a
// thread blocks in TIOCMIWAIT on the port's descriptor and hands each change to the owner's
// thread, where a bouncing contact is settled before anything acts on it. Where the driver
// refuses the wait, the thread ends and isActive() says so; the owner then reads the lines
// itself.
class LineEdgeWaiter : public QObject
{
    Q_OBJECT

public:
    explicit LineEdgeWaiter(QObject *parent = nullptr);
    ~LineEdgeWaiter() override;

    // Waits on fd for changes of the line with the TIOCM bit lineBit, which the owner has
    // just read as level (asserted or not). Call only while stopped.
    void start(int fd, int lineBit, bool level);
    // Ends the wait; returns when the thread is gone. The descriptor may close after it.
    void stop();
    // Running and accepted by the driver: level() then follows the line.
    bool isActive() const;
    // The line as the program acts on it: a bounce leaves it as it was.
    bool level() const { return m_level; }
    // A read of the lines that the owner made: taken unless a bounce is being settled.
    void confirm(bool level);

    // Run on the owner's thread when level() changes.
    void setEdgeHandler(std::function<void()> handler);
    // Run on the owner's thread when the wait ends with EIO: the line hung up.
    void setHangUpHandler(std::function<void()> handler);

private:
    enum Outcome : int
    {
        Waiting,
        Refused,
        HungUp,
        Failed,
    };

    void run(int fd, int lineBit, unsigned generation);
    void post(unsigned generation);
    Q_INVOKABLE void woken(unsigned generation);
    void settled();
    bool readLines(bool &level) const;

    int m_fd = -1;
    int m_lineBit = 0;
    std::thread m_thread;
    // Each start's posts carry its number; one that arrives after a stop is dropped.
    unsigned m_generation = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_posted{false};
    std::atomic<int> m_outcome{Waiting};
    std::atomic<bool> m_lineLevel{false};
    bool m_level = false;
    QTimer m_settle;
    std::function<void()> m_onEdge;
    std::function<void()> m_onHangUp;
};
