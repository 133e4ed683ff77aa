// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ChildProcesses.h"

#include <QProcess>
#include <QRegularExpression>

#include <csignal>
#include <sys/prctl.h>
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
