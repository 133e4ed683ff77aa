// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ProgramVersion.h"

namespace ProgramVersion {

QString number()
{
    return QStringLiteral(GORVIK_VERSION);
}

QString text(const QString &program)
{
    return QStringLiteral("%1 %2\n"
                          "Copyright (C) 2026 Gorvik developers\n"
                          "License GPLv3+: GNU GPL version 3 or later "
                          "<https://gnu.org/licenses/gpl.html>.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(program, number());
}

} // namespace ProgramVersion
