// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ServerProcess.h"
#include "ChildProcesses.h"

#include <QStandardPaths>
#include <QTcpServer>

ServerProcess::~ServerProcess()
{
    ChildProcesses::end(process);
}

quint16 ServerProcess::freeTcpPort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

bool ServerProcess::start(const QString &program, const QString &package,
                          const QStringList &arguments, QString *error)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        *error = QStringLiteral("%1 is not installed: scripts/setup.sh installs it (Debian "
                                "package %2)")
                     .arg(program, package);
        return false;
    }
    // A real server, without the test's fakes.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_PRELOAD"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    ChildProcesses::endWithParent(process);
    process.start(path, arguments);
    if (!process.waitForStarted(5000)) {
        *error = path + QStringLiteral(": ") + process.errorString();
        return false;
    }
    return true;
}

QString ServerProcess::ended()
{
    return QStringLiteral("%1 ended (status %2): %3")
        .arg(process.program())
        .arg(process.exitCode())
        .arg(QString::fromLocal8Bit(process.readAllStandardError()));
}
