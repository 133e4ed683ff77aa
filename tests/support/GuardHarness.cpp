// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "GuardHarness.h"
#include "ChildProcesses.h"

#include <QDeadlineTimer>
#include <QFile>

#include <csignal>
#include <ctime>

namespace {
// Generous: the machine is shared, and nothing here is a measure of speed.
constexpr int WaitMs = 15000;
} // namespace

GuardHarness::GuardHarness(const QString &harness, const QString &guard)
    : m_harness(harness), m_guard(guard)
{
}

GuardHarness::~GuardHarness()
{
    ChildProcesses::end(m_process);
}

qint64 GuardHarness::monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

QStringList GuardHarness::guardLines(const QString &errorFile)
{
    QFile file(errorFile);
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("gorvik-guard:"))
            lines << QString::fromUtf8(line);
    }
    return lines;
}

bool GuardHarness::start(const QStringList &link, const QString &errorFile, QString *error)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A sanitizer's own handlers would turn the crashes into plain exits.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) +
                           QStringLiteral(":handle_segv=0:handle_abort=0"));
    environment.remove(QStringLiteral("LD_PRELOAD"));
    m_process.setProcessEnvironment(environment);
    m_process.setStandardErrorFile(errorFile);
    ChildProcesses::endWithParent(m_process);
    m_process.start(m_harness, QStringList{m_guard} + link);
    m_guardPid = pid_t(waitForLine("armed ").toLongLong());
    if (m_guardPid > 0)
        return true;
    *error = QStringLiteral("the harness did not arm: %1").arg(QString::fromUtf8(m_lastLine));
    return false;
}

bool GuardHarness::request(const QByteArray &command, const QByteArray &answer)
{
    m_process.write(command + '\n');
    waitForLine(answer);
    return m_lastLine == answer;
}

qint64 GuardHarness::die(const QString &how)
{
    m_process.write("die " + how.toUtf8() + '\n');
    const qint64 when = waitForLine("dying ").toLongLong();
    m_process.waitForFinished(WaitMs);
    return when;
}

bool GuardHarness::endedAs(const QString &how) const
{
    if (m_process.state() != QProcess::NotRunning)
        return false;
    const int signal = how == QLatin1String("SIGKILL")   ? SIGKILL
                       : how == QLatin1String("SIGSEGV") ? SIGSEGV
                       : how == QLatin1String("SIGABRT") ? SIGABRT
                       : how == QLatin1String("SIGQUIT") ? SIGQUIT
                                                         : 0;
    if (signal)
        return m_process.exitStatus() == QProcess::CrashExit && m_process.exitCode() == signal;
    const int status = how == QLatin1String("exit1") ? 1 : 0;
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == status;
}

QByteArray GuardHarness::waitForLine(const QByteArray &prefix)
{
    const QDeadlineTimer deadline(WaitMs);
    for (;;) {
        while (m_process.canReadLine()) {
            m_lastLine = m_process.readLine().trimmed();
            if (m_lastLine.startsWith(prefix))
                return m_lastLine.mid(prefix.size());
        }
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning) {
            m_lastLine += " (" + m_process.readAll() + ')';
            return {};
        }
        m_process.waitForReadyRead(50);
    }
}
