// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QtGlobal>

class QProcess;
class QProcessEnvironment;
class QString;

// For the programs a test starts: none may outlive the test.
namespace ChildProcesses {

// The process gets SIGTERM when the test process ends, however it ends.
void endWithParent(QProcess &process);

// Asks the process to end, and kills it when it does not.
void end(QProcess &process);

// True once the process is gone: collected here (a test that is its subreaper adopts the
// orphans of its children), or by its own parent. status is its wait status when collected
// here, else -1.
bool waitGone(qint64 pid, int timeoutMs, int *status);

// The first child of the process with this name as the kernel knows it (/proc's comm),
// -1 when it has none.
qint64 childNamed(qint64 parent, const QByteArray &name);

// Adds a preload library to the environment, after any already there so that a
// sanitizer's runtime stays first.
void addPreload(QProcessEnvironment &environment, const QString &library);

} // namespace ChildProcesses
