// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ProgramVersion.h"

#include <QCoreApplication>

namespace {

// tr() with the context the translations file these texts under.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ProgramVersion)
};

} // namespace

namespace ProgramVersion {

QString number()
{
    return QStringLiteral(GORVIK_VERSION);
}

QString text(const QString &program)
{
    const QString licence = Texts::tr(
        "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
        "This is free software: you are free to change and redistribute it.\n"
        "There is NO WARRANTY, to the extent permitted by law.\n");
    return QStringLiteral("%1 %2\nCopyright (C) 2026 Gorvik developers\n%3")
        .arg(program, number(), licence);
}

} // namespace ProgramVersion
