// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>

namespace ProgramVersion {

// The release both programs were built from.
QString number();

// What --version prints: the program's name, the release and the licence, as GNU
// programs show them.
QString text(const QString &program);

} // namespace ProgramVersion
