// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>

#include <optional>

// The keys and buttons of an input device by the kernel's names (KEY_B, BTN_0) or numbers.
namespace InputKeys {

// The kernel's highest key code (KEY_MAX); 0 is no key.
int highestCode();

// The code a text names: a key or button name in any case, or its number; blanks around it
// allowed. Empty for anything else.
std::optional<int> codeOf(const QString &text);

// The kernel's name of a code, or its number where it has none.
QString nameOf(int code);

} // namespace InputKeys
