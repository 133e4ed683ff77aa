// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A real server that a test starts and always stops, by its own process. It runs without
// the libraries a test preloads into itself.
class ServerProcess
{
public:
    ServerProcess() = default;
    ~ServerProcess();
    ServerProcess(const ServerProcess &) = delete;
    ServerProcess &operator=(const ServerProcess &) = delete;

    // A TCP port on 127.0.0.1 that nothing listens on right now.
    static quint16 freeTcpPort();

    // The package named in the error is the Debian package that brings the program.
    bool start(const QString &program, const QString &package, const QStringList &arguments,
               QString *error);
    // "<program> ended (status N): <what it wrote on stderr>"
    QString ended();

    QProcess process;
};
