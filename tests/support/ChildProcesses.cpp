// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ChildProcesses.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ChildProcesses {

void endWithParent(QProcess &process)
{
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have ended before the signal was asked for.
        if (::getppid() != parent)
            ::_exit(127);
    });
}

void end(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(10000);
    }
}

bool waitGone(qint64 pid, int timeoutMs, int *status)
{
    const QDeadlineTimer deadline(timeoutMs);
    *status = -1;
    for (;;) {
        const pid_t result = ::waitpid(pid_t(pid), status, WNOHANG);
        if (result == pid)
            return true;
        if (result < 0 && errno == ECHILD && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
}

qint64 childNamed(qint64 parent, const QByteArray &name)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(parent));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &child : children.readAll().simplified().split(' ')) {
            QFile comm(QStringLiteral("/proc/%1/comm").arg(QString::fromLatin1(child)));
            if (!child.isEmpty() && comm.open(QIODevice::ReadOnly) &&
                comm.readAll().trimmed() == name)
                return child.toLongLong();
        }
    }
    return -1;
}

void addPreload(QProcessEnvironment &environment, const QString &library)
{
    const QString variable = QStringLiteral("LD_PRELOAD");
    QStringList preloads =
        environment.value(variable).split(QRegularExpression(QStringLiteral("[: ]")));
    preloads.removeAll(QString());
    if (!preloads.contains(library))
        preloads.append(library);
    environment.insert(variable, preloads.join(QLatin1Char(':')));
}

} // namespace ChildProcesses
