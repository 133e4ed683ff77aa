// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>

#include <optional>

// Settings files of other programs are often written by hand, Windows style:
// "AppPath=C:\Program Files\Corvane". QSettings takes each backslash there for an
// escape and loses it, or runs the value on into the next line.
namespace HandWrittenIni {

// The value of the key's last line in the section, blanks around it trimmed, when it is
// unquoted and holds a backslash that is not doubled: a text written as it is meant.
// Empty for every other value (absent, quoted, escaped as QSettings writes it), which
// QSettings reads correctly.
std::optional<QString> literalValue(const QString &filePath, const QString &section,
                                    const QString &key);

} // namespace HandWrittenIni
