// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "GuardProcess.h"

#include "GuardProtocol.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int ReadyTimeoutMs = 5000;
constexpr int StartFailureCollectMs = 1000;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// In the forked child, before exec: async-signal-safe calls only.
[[noreturn]] void becomeGuard(int end, char *const arguments[])
{
    ::setpgid(0, 0);
    // A terminal's Ctrl+C or a closed session's hang-up reaches the program, not the
    // guard; ignored dispositions survive exec.
    struct sigaction ignore
    {
    };
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGHUP, &ignore, nullptr);
    ::sigaction(SIGINT, &ignore, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    int guard = end;
    if (end == GuardProtocol::Descriptor)
        ::fcntl(end, F_SETFD, 0);
    else if (::dup2(end, GuardProtocol::Descriptor) == GuardProtocol::Descriptor)
        guard = GuardProtocol::Descriptor;
    if (guard == GuardProtocol::Descriptor)
        ::execv(arguments[0], arguments);

    const int error = guard == GuardProtocol::Descriptor ? errno : EBADF;
    char message[1 + sizeof error];
    message[0] = GuardProtocol::ExecFailed;
    std::memcpy(message + 1, &error, sizeof error);
    [[maybe_unused]] const ssize_t sent = ::send(guard, message, sizeof message, MSG_NOSIGNAL);
    ::_exit(127);
}

} // namespace

GuardProcess::~GuardProcess()
{
    // A guard with nothing to do ends at once and is collected here. One still unkeying a
    // rig the program could not reach carries on by itself (it has its own process group):
    // the program's end, which a log-out waits for, is not held up by a frozen service.
    stop(250);
    if (m_endDescriptor >= 0)
        ::close(m_endDescriptor);
}

QString GuardProcess::defaultProgram()
{
    const QFileInfo self(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    const QString beside = self.dir().filePath(QStringLiteral(GORVIK_GUARD_NAME));
    if (QFileInfo(beside).isExecutable())
        return beside;
    // An installed tree keeps its shape wherever its prefix is.
    const QString relative =
        QDir::cleanPath(self.dir().filePath(QStringLiteral(GORVIK_GUARD_FROM_BINDIR)));
    if (QFileInfo(relative).isExecutable())
        return relative;
    return QStringLiteral(GORVIK_GUARD_INSTALLED);
}

bool GuardProcess::start(const QString &program, QString *error)
{
    if (isRunning()) {
        *error = tr("The guard is already running.");
        return false;
    }
    QByteArray path = QFile::encodeName(program);
    char *const arguments[] = {path.data(), nullptr};
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
        *error = tr("Cannot start the guard %1: %2").arg(program, systemError(errno));
        return false;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        const int failure = errno;
        ::close(pair[0]);
        ::close(pair[1]);
        *error = tr("Cannot start the guard %1: %2").arg(program, systemError(failure));
        return false;
    }
    if (pid == 0)
        becomeGuard(pair[1], arguments);

    ::close(pair[1]);
    // The child does the same; whichever runs first wins, and the group is right either way.
    ::setpgid(pid, pid);
    m_pid = pid;
    // Close-on-exec by itself; lets its end be waited for in poll, never in a sleep.
    m_endDescriptor = int(::syscall(SYS_pidfd_open, pid, 0));
    m_socket = pair[0];
    if (!waitForReady(error)) {
        *error = tr("Cannot start the guard %1: %2").arg(program, *error);
        if (m_pid > 0)
            ::kill(m_pid, SIGKILL);
        closeSocket();
        reap(StartFailureCollectMs);
        return false;
    }
    ::fcntl(m_socket, F_SETFL, ::fcntl(m_socket, F_GETFL) | O_NONBLOCK);
    return true;
}

bool GuardProcess::waitForReady(QString *error)
{
    const QDeadlineTimer deadline(ReadyTimeoutMs);
    char message[16];
    for (;;) {
        pollfd ready{m_socket, POLLIN, 0};
        const int result = ::poll(&ready, 1, int(deadline.remainingTime()));
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0) {
            *error = result == 0 ? tr("it did not answer within %1 s").arg(ReadyTimeoutMs / 1000)
                                 : systemError(errno);
            return false;
        }
        const ssize_t size = ::recv(m_socket, message, sizeof message, 0);
        if (size < 0 && errno == EINTR)
            continue;
        if (size <= 0) {
            const QString how = reap(StartFailureCollectMs);
            *error = how.isEmpty() ? tr("it ended at once") : tr("it ended at once (%1)").arg(how);
            return false;
        }
        if (message[0] == GuardProtocol::ExecFailed && size_t(size) >= 1 + sizeof(int)) {
            int failure = 0;
            std::memcpy(&failure, message + 1, sizeof failure);
            *error = systemError(failure);
            return false;
        }
        if (message[0] == GuardProtocol::Ready && size == 2 && message[1] == GuardProtocol::Version)
            return true;
        *error = tr("it is from another version of Gorvik");
        return false;
    }
}

void GuardProcess::stop(int timeoutMs)
{
    closeSocket();
    reap(timeoutMs);
}

QString GuardProcess::collectEnded()
{
    if (m_pid <= 0)
        return {};
    int status = 0;
    pid_t result = 0;
    do
        result = ::waitpid(m_pid, &status, WNOHANG);
    while (result < 0 && errno == EINTR);
    if (result == 0)
        return {};
    // Collected here, or by someone else (nothing more to learn then).
    m_pid = -1;
    if (m_endDescriptor >= 0)
        ::close(m_endDescriptor);
    m_endDescriptor = -1;
    return result > 0 ? statusText(status) : QString();
}

QString GuardProcess::reap(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const QString how = collectEnded();
        if (m_pid <= 0)
            return how;
        if (m_endDescriptor < 0 || deadline.hasExpired())
            return {};
        pollfd ended{m_endDescriptor, POLLIN, 0};
        if (::poll(&ended, 1, int(deadline.remainingTime())) < 0 && errno != EINTR)
            return {};
    }
}

QString GuardProcess::statusText(int status) const
{
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        return tr("killed by signal %1 (%2)")
            .arg(signal)
            .arg(QString::fromLocal8Bit(::strsignal(signal)));
    }
    return tr("exit status %1").arg(WEXITSTATUS(status));
}

void GuardProcess::closeSocket()
{
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
}
