// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>

// Windows paths on Linux, where the rig-control application runs under Wine.
namespace WinePath {

// $WINEPREFIX, or ~/.wine when it is not set.
QString prefix();

// Backslashes become folder separators. A path that begins with a drive letter is looked
// up in the prefix's drive folder (dosdevices/c: and so on), each name matched without
// regard to letter case where no exact match exists, as Wine does. Any other path is a
// Linux path and stays as it is.
QString toLocal(const QString &windowsPath, const QString &winePrefix);

} // namespace WinePath
