// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

class QProcess;
class QProcessEnvironment;
class QString;

// For the programs a test starts: none may outlive the test.
namespace ChildProcesses {

// The process gets SIGTERM when the test process ends, however it ends.
void endWithParent(QProcess &process);

// Asks the process to end, and kills it when it does not.
void end(QProcess &process);

// Adds a preload library to the environment, after any already there so that a
// sanitizer's runtime stays first.
void addPreload(QProcessEnvironment &environment, const QString &library);

} // namespace ChildProcesses
