// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ProgramProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// The signals a process catches, from the kernel's own account of it.
bool catchesSignal(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (!line.startsWith("SigCgt:"))
            continue;
        bool ok = false;
        const quint64 mask = line.mid(7).trimmed().toULongLong(&ok, 16);
        return ok && (mask & (quint64(1) << (signal - 1)));
    }
    return false;
}

} // namespace

ProgramProcess::ProgramProcess(const QString &program) : m_program(program)
{
}

ProgramProcess::~ProgramProcess()
{
    kill();
}

bool ProgramProcess::start(QString *error)
{
    kill();
    m_errors.clear();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), m_platform);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_configFolder);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeFolder);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       m_busAddress.isEmpty()
                           ? QStringLiteral("unix:path=") +
                                 QDir(m_runtimeFolder).filePath(QStringLiteral("no-bus"))
                           : m_busAddress);
    environment.insert(m_extraEnvironment);
    if (m_environmentSetup)
        m_environmentSetup(environment);
    m_process.setProcessEnvironment(environment);
    m_process.setProgram(m_program);
    m_process.setArguments(m_arguments);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    if (!m_errorFile.isEmpty())
        m_process.setStandardErrorFile(m_errorFile, QIODevice::Append);

    const pid_t parent = ::getpid();
    const std::function<void()> setup = m_childSetup;
    m_process.setChildProcessModifier([parent, setup] {
        // SIGKILL: a test that dies must not leave the program behind, nor let it save.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        if (setup)
            setup();
    });
    m_process.start();
    if (!m_process.waitForStarted(10000)) {
        if (error)
            *error = QStringLiteral("cannot start %1: %2").arg(m_program, m_process.errorString());
        return false;
    }
    return true;
}

bool ProgramProcess::waitUntilCatchingSignals(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (m_process.state() == QProcess::Running) {
        if (catchesSignal(m_process.processId(), SIGTERM))
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return false;
}

bool ProgramProcess::sendSignal(int signal)
{
    return m_process.state() == QProcess::Running &&
           ::kill(pid_t(m_process.processId()), signal) == 0;
}

bool ProgramProcess::waitForExit(int timeoutMs)
{
    if (m_process.state() == QProcess::NotRunning)
        return true;
    const bool ended = m_process.waitForFinished(timeoutMs);
    collectErrors();
    return ended;
}

void ProgramProcess::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(5000);
    collectErrors();
}

bool ProgramProcess::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

qint64 ProgramProcess::pid() const
{
    return m_process.processId();
}

QByteArray ProgramProcess::errorOutput()
{
    collectErrors();
    return m_errors;
}

void ProgramProcess::collectErrors()
{
    if (m_errorFile.isEmpty())
        m_errors += m_process.readAllStandardError();
}
