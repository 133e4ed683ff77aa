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

    // Runs rigsim through this command, e.g. one that enters a network namespace and
    // then replaces itself with rigsim (so that pid() is rigsim's). Set before start().
    void setLauncher(const QStringList &command) { m_launcher = command; }

    // Starts rigsim with the given arguments (on top of "--tcp-host 127.0.0.1
    // --tcp-port 0" unless the arguments name a TCP option) and waits for its "ready"
    // line.
    bool start(const QStringList &arguments = {}, QString *error = nullptr);
    void stop();
    bool isRunning() const;
    qint64 pid() const { return m_process.processId(); }

    // Stops and starts rigsim again with the same arguments; its TCP port, if it had one,
    // stays the same. The service is a new owner of its bus name, on whatever bus the
    // session bus address names now. The log keeps what came before.
    bool restart(QString *error = nullptr);
    // A hung station: rigsim stops (SIGSTOP) and answers nothing until thaw() (SIGCONT).
    bool freeze();
    bool thaw();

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

    bool launch(const QStringList &arguments, QString *error);

    QStringList m_launcher;
    QStringList m_arguments;
    QProcess m_process;
    bool m_frozen = false;
    QByteArray m_pending;
    QStringList m_commands;
    QList<qint64> m_timesNs;
    quint16 m_tcpPort = 0;
    bool m_ready = false;
};
