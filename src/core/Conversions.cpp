// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "Conversions.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace Conversions {

namespace {

// Enough digits to round correctly: every halfway point between two doubles has fewer
// significant digits, so one non-zero digit standing for the rest decides the side.
constexpr std::size_t MaxKeptDigits = 800;

// Beyond these the value is surely infinite or zero; keeping them bounded keeps the sums
// exact however long the text is.
constexpr qint64 ExponentLimit = 1'000'000'000'000LL;
constexpr qint64 OverflowPosition = 330;
constexpr qint64 UnderflowPosition = -345;

bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Hands out the characters that matter; blanks, tabs and line feeds never do.
class Cursor
{
public:
    explicit Cursor(const QString &text)
        : m_pos(text.constData()), m_end(text.constData() + text.size())
    {
    }

    // 0 at the end: a NUL cannot continue a number either.
    char16_t peek()
    {
        while (m_pos != m_end && isSkipped(m_pos->unicode()))
            ++m_pos;
        return m_pos == m_end ? u'\0' : m_pos->unicode();
    }

    void take() { ++m_pos; }

private:
    static bool isSkipped(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

    const QChar *m_pos;
    const QChar *m_end;
};

qint64 saturatedAdd(qint64 a, qint64 b)
{
    const qint64 sum = a + b;
    return qBound(-ExponentLimit, sum, ExponentLimit);
}

// Bits are converted by the library so that long integers round like any other number.
double valueOfHexDigits(const std::string &hexDigits)
{
    if (hexDigits.empty())
        return 0.0;
    if (hexDigits.size() * 4 > 1100)
        return std::numeric_limits<double>::infinity();
    double value = 0.0;
    const auto result = std::from_chars(hexDigits.data(), hexDigits.data() + hexDigits.size(),
                                        value, std::chars_format::hex);
    if (result.ec == std::errc::result_out_of_range)
        return std::numeric_limits<double>::infinity();
    return result.ec == std::errc() ? value : 0.0;
}

double readRadixInteger(Cursor &cursor, int bitsPerDigit)
{
    // Leading zeros are dropped so that only significant digits count towards the limit.
    std::string bits;
    for (;;) {
        const int digit = hexDigitValue(cursor.peek());
        if (digit < 0 || digit >= (1 << bitsPerDigit))
            break;
        cursor.take();
        if (bits.empty() && digit == 0)
            continue;
        for (int bit = bitsPerDigit - 1; bit >= 0; --bit)
            bits.push_back((digit >> bit) & 1 ? '1' : '0');
        if (bits.size() > 1100)
            bits.resize(1101);
    }
    while (bits.size() % 4 != 0)
        bits.insert(bits.begin(), '0');
    std::string hexDigits;
    for (std::size_t i = 0; i < bits.size(); i += 4) {
        const int nibble = (bits[i] - '0') * 8 + (bits[i + 1] - '0') * 4 + (bits[i + 2] - '0') * 2 +
                           (bits[i + 3] - '0');
        hexDigits.push_back("0123456789abcdef"[nibble]);
    }
    return valueOfHexDigits(hexDigits);
}

double readDecimal(Cursor &cursor)
{
    bool negative = false;
    if (cursor.peek() == u'+' || cursor.peek() == u'-') {
        negative = cursor.peek() == u'-';
        cursor.take();
    }

    // The value is 0.<kept digits> times ten to the power of position.
    std::string kept;
    bool droppedNonZero = false;
    qint64 position = 0;
    bool anyDigit = false;
    const auto keep = [&](char16_t c) {
        if (kept.size() < MaxKeptDigits)
            kept.push_back(char(c));
        else if (c != u'0')
            droppedNonZero = true;
    };

    while (isAsciiDigit(cursor.peek())) {
        const char16_t c = cursor.peek();
        cursor.take();
        anyDigit = true;
        if (kept.empty() && c == u'0')
            continue;
        keep(c);
        position = saturatedAdd(position, 1);
    }
    if (cursor.peek() == u'.') {
        cursor.take();
        while (isAsciiDigit(cursor.peek())) {
            const char16_t c = cursor.peek();
            cursor.take();
            anyDigit = true;
            if (kept.empty() && c == u'0') {
                position = saturatedAdd(position, -1);
                continue;
            }
            keep(c);
        }
    }
    if (!anyDigit)
        return 0.0;

    const char16_t marker = cursor.peek();
    if (marker == u'E' || marker == u'e' || marker == u'D' || marker == u'd') {
        cursor.take();
        bool negativeExponent = false;
        if (cursor.peek() == u'+' || cursor.peek() == u'-') {
            negativeExponent = cursor.peek() == u'-';
            cursor.take();
        }
        qint64 exponent = 0;
        while (isAsciiDigit(cursor.peek())) {
            exponent = qMin(exponent * 10 + (cursor.peek() - u'0'), ExponentLimit);
            cursor.take();
        }
        // A marker without digits is not part of the number, and then adds nothing.
        position = saturatedAdd(position, negativeExponent ? -exponent : exponent);
    }

    if (kept.empty())
        return 0.0;
    const double infinity = std::numeric_limits<double>::infinity();
    if (position > OverflowPosition)
        return negative ? -infinity : infinity;
    if (position < UnderflowPosition)
        return 0.0;

    if (droppedNonZero)
        kept.push_back('1');
    const std::string canonical = "0." + kept + "e" + std::to_string(position);
    double magnitude = 0.0;
    const auto result = std::from_chars(canonical.data(), canonical.data() + canonical.size(),
                                        magnitude, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        magnitude = position > 0 ? infinity : 0.0;
    else if (result.ec != std::errc())
        return 0.0;
    if (magnitude == 0.0)
        return 0.0;
    return negative ? -magnitude : magnitude;
}

} // namespace

int hexDigitValue(char16_t c)
{
    if (isAsciiDigit(c))
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

double numberOfText(const QString &text)
{
    Cursor cursor(text);
    if (cursor.peek() == u'&') {
        cursor.take();
        const char16_t radix = cursor.peek();
        if (radix == u'H' || radix == u'h') {
            cursor.take();
            return readRadixInteger(cursor, 4);
        }
        if (radix == u'O' || radix == u'o') {
            cursor.take();
            return readRadixInteger(cursor, 3);
        }
        return 0.0;
    }
    return readDecimal(cursor);
}

std::optional<qint16> roundToInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Independent of the floating-point rounding mode; the fraction is exact.
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1.0;
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return qint16(rounded);
}

std::optional<qint16> integerOfText(const QString &text)
{
    static const QRegularExpression wholeNumber(
        QStringLiteral("^[ \\t]*(?:[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eEdD][+-]?[0-9]+)?"
                       "|&[hH][0-9a-fA-F]+|&[oO][0-7]+)[ \\t]*\\z"));
    if (!wholeNumber.match(text).hasMatch())
        return std::nullopt;
    return roundToInt16(numberOfText(text));
}

QString decimalText(qint64 value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString decimalText(float value)
{
    if (value == 0.0f)
        return QStringLiteral("0");
    // Fixed notation of a float needs at most 39 integer digits or 45 decimals plus sign.
    // Without a precision the library picks the shortest digits that read back the same.
    char buffer[96];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return QString();
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString trimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace Conversions
