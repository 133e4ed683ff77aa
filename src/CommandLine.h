// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

namespace CommandLine {

struct Outcome
{
    // The program ends here, with exitCode, before any window exists.
    bool finished = false;
    int exitCode = 0;
    // The operator picked Qt's platform with -platform.
    bool platformGiven = false;
    // --setup: the window opens with the setup over it.
    bool openSetup = false;
};

// Reads the arguments before the QApplication exists, so that --help, --version,
// --list-ports, --list-inputs and --udev-rule work without a display. Qt's own options
// (-platform, -style, ...) pass through for QApplication to take.
Outcome process(int argc, char *argv[]);

} // namespace CommandLine
