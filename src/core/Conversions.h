// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The program's text and number conversions. They never depend on the locale:
// the operator's settings file must read the same on every desktop.
namespace Conversions {

// The number that stands at the start of the text. Blanks, tabs and line feeds are
// skipped wherever they stand ("1 2" is 12); a sign, a "." fraction and an exponent
// are accepted; "&H"/"&O" read hexadecimal/octal integers; reading stops at the first
// character that cannot continue the number; no number at all reads as 0. A value too
// large for a double gives an infinity, which no caller's range accepts.
double numberOfText(const QString &text);

// A text that is one number and nothing else, blanks around it allowed (no blanks
// inside), rounded to 16 bits; empty for anything else ("COM3", "", "3 4", "99999").
std::optional<qint16> integerOfText(const QString &text);

// Nearest integer, halves to the even neighbour; empty when the result does not fit
// 16 bits (or the value is not finite).
std::optional<qint16> roundToInt16(double value);

// Digits, a leading "-" when negative, "." before a fraction, no blanks.
QString decimalText(qint64 value);
QString decimalText(float value);

// Removes leading and trailing space characters only; tabs and the rest stay.
QString trimSpaces(const QString &text);

// 0 to 15 for a hexadecimal digit in either case, -1 for anything else.
int hexDigitValue(char16_t c);
inline int hexDigitValue(QChar c)
{
    return hexDigitValue(c.unicode());
}

} // namespace Conversions
