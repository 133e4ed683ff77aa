// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QCoreApplication>
#include <QString>

#include <sys/types.h>

// The guard as a process: found, forked and executed in a process group of its own,
// joined to this process by a socket pair, and collected when it ends.
class GuardProcess
{
    Q_DECLARE_TR_FUNCTIONS(GuardProcess)

public:
    GuardProcess() = default;
    // Closes this end, so the guard ends, and collects it.
    ~GuardProcess();
    GuardProcess(const GuardProcess &) = delete;
    GuardProcess &operator=(const GuardProcess &) = delete;

    // Beside the running program (the build tree), else in the installed helper folder.
    static QString defaultProgram();

    // Starts the program and waits until it says it is ready. This process's end of the
    // pair is close-on-exec and non-blocking.
    bool start(const QString &program, QString *error);

    bool isRunning() const { return m_socket >= 0; }
    int socket() const { return m_socket; }
    pid_t processId() const { return m_pid; }

    // Closes this end: the guard then ends, unkeying first if it was last told keyed.
    // Waits at most timeoutMs for it to go.
    void stop(int timeoutMs);

    // Closes this end without waiting: after the guard's end closed.
    void closeSocket();
    // Readable once the guard has ended (a process descriptor), or -1 where the system
    // offers none; for an event loop to watch instead of waiting.
    int endDescriptor() const { return m_endDescriptor; }
    // Collects the guard if it has ended and says how ("killed by signal 9 (Killed)"), or
    // gives an empty text while it runs or when that is unknown. Never waits.
    QString collectEnded();

private:
    bool waitForReady(QString *error);
    // Waits for the process, at most timeoutMs, on its end descriptor; its status text
    // when it was collected.
    QString reap(int timeoutMs);
    QString statusText(int status) const;

    pid_t m_pid = -1;
    int m_socket = -1;
    int m_endDescriptor = -1;
};
