// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>

// Opens a help file in a viewer of its own, which outlives the program.
namespace HelpViewer {

// "xchm -c <topic> <file>" when xchm is on the PATH, else the desktop's default
// application for the file through xdg-open. False when neither could be started.
bool open(const QString &file, int topic);

} // namespace HelpViewer
