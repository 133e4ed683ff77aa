// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "RigsimProcess.h"
#include "ChildProcesses.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#include <utility>

namespace {

const QString ReadyPrefix = QStringLiteral("ready ");

bool namesTcpOption(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--no-tcp") || argument.startsWith(QLatin1String("--tcp-")))
            return true;
    }
    return false;
}

// "<seconds>.<microseconds>" as rigsim prints it, without a detour through a double.
qint64 timestampNs(const QString &text)
{
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return text.toLongLong() * 1000000000;
    return text.left(dot).toLongLong() * 1000000000 + text.mid(dot + 1).toLongLong() * 1000;
}

} // namespace

RigsimProcess::~RigsimProcess()
{
    stop();
}

bool RigsimProcess::start(const QStringList &arguments, QString *error)
{
    stop();
    m_commands.clear();
    m_timesNs.clear();
    m_tcpPort = 0;

    m_arguments.clear();
    if (!namesTcpOption(arguments))
        m_arguments << QStringLiteral("--tcp-host") << QStringLiteral("127.0.0.1")
                    << QStringLiteral("--tcp-port") << QStringLiteral("0");
    m_arguments += arguments;
    return launch(m_arguments, error);
}

bool RigsimProcess::restart(QString *error)
{
    stop();
    QStringList arguments = m_arguments;
    const qsizetype port = arguments.indexOf(QStringLiteral("--tcp-port"));
    if (port >= 0 && port + 1 < arguments.size() && m_tcpPort != 0)
        arguments[port + 1] = QString::number(m_tcpPort);
    return launch(arguments, error);
}

bool RigsimProcess::launch(const QStringList &arguments, QString *error)
{
    m_ready = false;
    m_frozen = false;
    m_pending.clear();
    if (m_launcher.isEmpty()) {
        m_process.setProgram(QStringLiteral(RIGSIM_PATH));
        m_process.setArguments(arguments);
    } else {
        m_process.setProgram(m_launcher.constFirst());
        m_process.setArguments(m_launcher.mid(1) + QStringList{QStringLiteral(RIGSIM_PATH)} +
                               arguments);
    }
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    ChildProcesses::endWithParent(m_process);
    m_process.start();
    if (!m_process.waitForStarted(5000)) {
        if (error)
            *error = QStringLiteral("cannot start %1: %2")
                         .arg(m_process.program(), m_process.errorString());
        stop();
        return false;
    }

    if (pumpUntil([this] { return m_ready; }, 5000))
        return true;

    QString why = m_process.state() == QProcess::NotRunning
                      ? QStringLiteral("rigsim ended with status %1").arg(m_process.exitCode())
                      : QStringLiteral("rigsim did not report ready within 5 s");
    stop();
    const QString errors = QString::fromLocal8Bit(m_process.readAllStandardError()).trimmed();
    if (!errors.isEmpty())
        why += QStringLiteral(": ") + errors;
    if (error)
        *error = why;
    return false;
}

void RigsimProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // A stopped process would hold its termination until it runs again.
    thaw();
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    readOutput();
}

bool RigsimProcess::freeze()
{
    if (m_process.state() != QProcess::Running || ::kill(pid_t(pid()), SIGSTOP) != 0)
        return false;
    m_frozen = true;
    return true;
}

bool RigsimProcess::thaw()
{
    if (!m_frozen)
        return true;
    if (m_process.state() != QProcess::Running || ::kill(pid_t(pid()), SIGCONT) != 0)
        return false;
    m_frozen = false;
    return true;
}

bool RigsimProcess::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

QStringList RigsimProcess::commands()
{
    readOutput();
    return m_commands;
}

QStringList RigsimProcess::takeCommands()
{
    readOutput();
    m_timesNs.clear();
    return std::exchange(m_commands, {});
}

bool RigsimProcess::waitForCommand(const QString &line, int timeoutMs)
{
    return pumpUntil([this, &line] { return m_commands.contains(line); }, timeoutMs);
}

bool RigsimProcess::waitForCommandCount(int count, int timeoutMs)
{
    return pumpUntil([this, count] { return m_commands.size() >= count; }, timeoutMs);
}

bool RigsimProcess::pumpUntil(const std::function<bool()> &done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        readOutput();
        if (done())
            return true;
        if (m_process.state() == QProcess::NotRunning || deadline.hasExpired())
            return false;
        // The test's own sockets and bus calls need the loop as much as rigsim's pipe.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        m_process.waitForReadyRead(10);
    }
}

void RigsimProcess::readOutput()
{
    static const QRegularExpression tcpPort(QStringLiteral("\\btcp=\\S*:(\\d+)\\b"));

    // Nothing to read from a rigsim that never started.
    if (m_process.isOpen())
        m_pending += m_process.readAllStandardOutput();
    qsizetype newline;
    while ((newline = m_pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_pending.left(newline));
        m_pending.remove(0, newline + 1);
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        const QString event = space >= 0 ? line.mid(space + 1) : line;
        if (event.startsWith(ReadyPrefix)) {
            const QRegularExpressionMatch match = tcpPort.match(event);
            m_tcpPort = match.hasMatch() ? match.captured(1).toUShort() : 0;
            m_ready = true;
            continue;
        }
        m_commands.append(event);
        m_timesNs.append(timestampNs(line.left(space)));
    }
}

QList<qint64> RigsimProcess::commandTimesNs()
{
    readOutput();
    return m_timesNs;
}
