// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

class QProcess;

// For the programs a test starts: none may outlive the test.
namespace ChildProcesses {

// The process gets SIGTERM when the test process ends, however it ends.
void endWithParent(QProcess &process);

// Asks the process to end, and kills it when it does not.
void end(QProcess &process);

} // namespace ChildProcesses
