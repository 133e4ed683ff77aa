// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

// Runs tools/rigsim as the station's peer and collects what it logs. Each logged
// command is kept without its timestamp, e.g.
//   dbus SendRigCommand 43 0 0 0 "TX;"
//   dbus SetRigPTT 1
//   tcp "TX;"
class RigsimProcess
{
public:
    RigsimProcess() = default;
    ~RigsimProcess();
    RigsimProcess(const RigsimProcess &) = delete;
    RigsimProcess &operator=(const RigsimProcess &) = delete;

    // Starts rigsim with the given arguments (on top of "--tcp-port 0" unless the
    // arguments name a TCP option) and waits for its "ready" line.
    bool start(const QStringList &arguments = {}, QString *error = nullptr);
    void stop();
    bool isRunning() const;

    quint16 tcpPort() const { return m_tcpPort; }

    // Every command line logged so far (timestamps removed), in arrival order.
    QStringList commands();
    // Same, and forgets them.
    QStringList takeCommands();
    // When each of commands() arrived, in CLOCK_MONOTONIC nanoseconds.
    QList<qint64> commandTimesNs();
    // Waits until a logged command equals line; true when it came.
    bool waitForCommand(const QString &line, int timeoutMs = 3000);
    // Waits until at least count commands have been logged.
    bool waitForCommandCount(int count, int timeoutMs = 3000);

private:
    void readOutput();
    // Pumps the event loop and rigsim's output until done() holds, rigsim ends or time
    // runs out.
    bool pumpUntil(const std::function<bool()> &done, int timeoutMs);

    QProcess m_process;
    QByteArray m_pending;
    QStringList m_commands;
    QList<qint64> m_timesNs;
    quint16 m_tcpPort = 0;
    bool m_ready = false;
};
