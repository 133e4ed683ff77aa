// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// The guard's stand-in program (tests/guard/guardharness), driven line by line: it starts
// the guard, joins the rig, keys and unkeys on request, and dies as asked.
class GuardHarness
{
public:
    GuardHarness(const QString &harness, const QString &guard);
    ~GuardHarness();
    GuardHarness(const GuardHarness &) = delete;
    GuardHarness &operator=(const GuardHarness &) = delete;

    // link: "tcp <port> <tx> <rx>" or "bus <address|session> ptt|command <tx> <rx>", as a
    // list. The guard inherits the harness's stderr, so it writes there after the
    // harness is gone: give a file to read it from.
    bool start(const QStringList &link, const QString &errorFile, QString *error);
    pid_t guardPid() const { return m_guardPid; }

    // Sends a command and waits for its answer line.
    bool request(const QByteArray &command, const QByteArray &answer);

    // Has the harness die as named (SIGKILL, SIGSEGV, SIGABRT, SIGQUIT, exit1, normal) and
    // waits for its end; when it died, in CLOCK_MONOTONIC ns, or 0.
    qint64 die(const QString &how);
    // True when it ended the way die() named.
    bool endedAs(const QString &how) const;

    static qint64 monotonicNs();
    // The lines the guard wrote ("gorvik-guard: ...") into a file that took its stderr.
    static QStringList guardLines(const QString &errorFile);

private:
    // The rest of the first line that starts with prefix; the line is kept in m_lastLine.
    QByteArray waitForLine(const QByteArray &prefix);

    QString m_harness;
    QString m_guard;
    QProcess m_process;
    QByteArray m_lastLine;
    pid_t m_guardPid = -1;
};
