// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

// Feeds arbitrary texts to the number conversions and stops at the first result that
// breaks what the settings load relies on. The first byte chooses how the remaining
// bytes become a text (its value modulo 4): 0 UTF-8, 1 Latin-1, 2 UTF-16, 3 one
// character of the numbers' own alphabet per byte, which reaches deep cases quickly.
// The remaining bytes also serve as a raw double, float and 64-bit integer.

#include "core/Conversions.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <optional>
#include <string>

using Conversions::decimalText;
using Conversions::integerOfText;
using Conversions::numberOfText;
using Conversions::roundToInt16;

namespace {

std::string printable(const QString &text)
{
    std::string out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7f && u != u'\\') {
            out.push_back(char(u));
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(u));
            out += escaped;
        }
    }
    return out;
}

// Stops the run so that libFuzzer keeps the input as a reproducer.
void require(bool holds, const char *what, const QString &text, double got, double expected)
{
    if (holds)
        return;
    std::fprintf(stderr,
                 "\nBROKEN: %s\n  text (%lld characters): \"%s\"\n  got %.17g (%a)\n"
                 "  expected %.17g (%a)\n",
                 what, static_cast<long long>(text.size()), printable(text).c_str(), got, got,
                 expected, expected);
    std::abort();
}

bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(char16_t c)
{
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

QString withoutBlanks(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (!isBlank(c.unicode()))
            out.append(c);
    }
    return out;
}

double cNumber(const std::string &text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(text.c_str(), nullptr, cLocale);
}

// What the C library reads from the same characters, with blanks left out and the
// other spellings ("&H", "&O", a "D" exponent) turned into its own. Empty where it has
// no exact reader (octal beyond 64 bits).
std::optional<double> referenceNumber(const QString &text)
{
    const QString s = withoutBlanks(text);
    const qsizetype n = s.size();
    qsizetype i = 0;
    const auto at = [&](qsizetype k) { return k < n ? s.at(k).unicode() : u'\0'; };

    if (at(i) == u'&') {
        ++i;
        if (at(i) == u'H' || at(i) == u'h') {
            std::string hex = "0x0";
            for (++i; isHexDigit(at(i)); ++i)
                hex.push_back(char(at(i)));
            return cNumber(hex);
        }
        if (at(i) == u'O' || at(i) == u'o') {
            std::string octal;
            for (++i; at(i) >= u'0' && at(i) <= u'7'; ++i) {
                if (!octal.empty() || at(i) != u'0')
                    octal.push_back(char(at(i)));
            }
            if (octal.size() > 21)
                return std::nullopt;
            return octal.empty() ? 0.0 : double(std::strtoull(octal.c_str(), nullptr, 8));
        }
        return 0.0;
    }

    std::string plain;
    if (at(i) == u'+' || at(i) == u'-')
        plain.push_back(char(at(i++)));
    bool anyDigit = false;
    for (; isDigit(at(i)); ++i, anyDigit = true)
        plain.push_back(char(at(i)));
    if (at(i) == u'.') {
        plain.push_back('.');
        for (++i; isDigit(at(i)); ++i, anyDigit = true)
            plain.push_back(char(at(i)));
    }
    if (!anyDigit)
        return 0.0;
    const char16_t marker = at(i);
    if (marker == u'e' || marker == u'E' || marker == u'd' || marker == u'D') {
        std::string exponent = "e";
        ++i;
        if (at(i) == u'+' || at(i) == u'-')
            exponent.push_back(char(at(i++)));
        bool anyExponentDigit = false;
        for (; isDigit(at(i)); ++i, anyExponentDigit = true)
            exponent.push_back(char(at(i)));
        if (anyExponentDigit)
            plain += exponent;
    }
    return cNumber(plain);
}

double checkNumber(const QString &text, char16_t stopper)
{
    const double value = numberOfText(text);
    require(!std::isnan(value), "a text reads as not-a-number", text, value, 0.0);

    if (const std::optional<double> expected = referenceNumber(text))
        require(same(value, *expected), "reads unlike the C library", text, value, *expected);

    const QString compact = withoutBlanks(text);
    require(same(numberOfText(compact), value), "blanks change the number", text,
            numberOfText(compact), value);

    // Whatever follows a character that cannot continue a number is never read.
    const QString stopped = text + QChar(stopper) + text;
    require(same(numberOfText(stopped), value), "reads past a character that ends the number",
            stopped, numberOfText(stopped), value);

    const char16_t first = compact.isEmpty() ? u'\0' : compact.front().unicode();
    if (first != u'+' && first != u'-' && first != u'&') {
        require(same(numberOfText(u'-' + text), -value), "a minus sign does not negate",
                u'-' + text, numberOfText(u'-' + text), -value);
        require(same(numberOfText(u'+' + text), value), "a plus sign changes the number",
                u'+' + text, numberOfText(u'+' + text), value);
    }
    return value;
}

bool matchesDecimal(const QString &text, bool allowFraction)
{
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    const qsizetype digitsStart = i;
    while (i < text.size() && isDigit(text.at(i).unicode()))
        ++i;
    if (i == digitsStart)
        return false;
    if (allowFraction && i < text.size() && text.at(i) == u'.') {
        const qsizetype fractionStart = ++i;
        while (i < text.size() && isDigit(text.at(i).unicode()))
            ++i;
        if (i == fractionStart)
            return false;
    }
    return i == text.size();
}

void checkIntegerText(qint64 value)
{
    const QString text = decimalText(value);
    require(matchesDecimal(text, false), "integer text is not plain digits", text, 0,
            double(value));
    require(text.startsWith(u'-') == (value < 0), "integer text has the wrong sign", text, 0,
            double(value));
    const QByteArray latin1 = text.toLatin1();
    qint64 back = 0;
    const auto result =
        std::from_chars(latin1.constData(), latin1.constData() + latin1.size(), back);
    require(result.ec == std::errc() && back == value, "integer text does not read back", text,
            double(back), double(value));
    require(numberOfText(text) == double(value), "integer text reads as another number", text,
            numberOfText(text), double(value));
}

double orNan(std::optional<qint16> value)
{
    return value ? double(*value) : NAN;
}

void checkWholeNumber(const QString &text)
{
    const std::optional<qint16> whole = integerOfText(text);
    if (whole) {
        require(whole == roundToInt16(numberOfText(text)), "a whole number reads as another", text,
                orNan(whole), orNan(roundToInt16(numberOfText(text))));
    }
    const QString padded = QStringLiteral(" \t") + text + QStringLiteral("\t ");
    require(integerOfText(padded) == whole, "blanks around change a whole number", padded,
            orNan(integerOfText(padded)), orNan(whole));
    require(!integerOfText(text + u'Z'), "a letter after a number is accepted", text + u'Z',
            orNan(integerOfText(text + u'Z')), NAN);
}

void checkRounding(double value)
{
    std::optional<qint16> expected;
    if (std::isfinite(value)) {
        const double nearest = std::nearbyint(value); // halves to even by default
        if (nearest >= -32768.0 && nearest <= 32767.0)
            expected = qint16(nearest);
    }
    const std::optional<qint16> got = roundToInt16(value);
    require(got == expected, "16-bit rounding differs from rounding halves to even",
            QString::number(value, 'g', 17), orNan(got), orNan(expected));
    if (got) {
        checkIntegerText(*got);
        const QString text = decimalText(qint64(*got));
        require(integerOfText(text) == got, "the text of a 16-bit integer is no whole number", text,
                orNan(integerOfText(text)), *got);
    }
}

// The window's position is saved with decimalText and loaded as float(numberOfText).
void checkFloatText(float value)
{
    const QString text = decimalText(value);
    require(matchesDecimal(text, true), "float text is not plain digits", text, 0, value);
    require(text.startsWith(u'-') == (value < 0), "float text has the wrong sign", text, 0, value);
    const double read = checkNumber(text, u'%');
    require(float(read) == value, "float text does not read back as the same float", text,
            float(read), value);
}

QString textOf(const uint8_t *data, size_t size)
{
    if (size == 0)
        return QString();
    const char *rest = reinterpret_cast<const char *>(data + 1);
    const qsizetype restSize = qsizetype(size - 1);
    switch (data[0] % 4) {
    case 0:
        return QString::fromUtf8(rest, restSize);
    case 1:
        return QString::fromLatin1(rest, restSize);
    case 2: {
        std::u16string units(std::size_t(restSize / 2), u'\0');
        std::memcpy(units.data(), rest, units.size() * sizeof(char16_t));
        return QString::fromUtf16(units.data(), qsizetype(units.size()));
    }
    default: {
        static const char16_t alphabet[] = u"0123456789+-.eEdD&HhOoaAfF \t\n\r%";
        constexpr std::size_t letters = sizeof alphabet / sizeof alphabet[0] - 1;
        QString text;
        for (qsizetype i = 0; i < restSize; ++i)
            text.append(QChar(alphabet[uint8_t(rest[i]) % letters]));
        return text;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // None of these can continue a number; the carriage return is no skipped blank.
    static const char16_t stoppers[] = {u'\0', u'\r', u'%', u'Z', u'\x3000', u'\xff11'};
    const char16_t stopper = size == 0 ? u'\0' : stoppers[data[size - 1] % std::size(stoppers)];

    const QString text = textOf(data, size);
    const double value = checkNumber(text, stopper);
    checkWholeNumber(text);
    checkRounding(value);
    if (std::isfinite(float(value)))
        checkFloatText(float(value));
    if (value >= -0x1p63 && value < 0x1p63)
        checkIntegerText(qint64(value));

    if (size >= 9) {
        double rawDouble;
        std::memcpy(&rawDouble, data + 1, sizeof rawDouble);
        checkRounding(rawDouble);
        float rawFloat;
        std::memcpy(&rawFloat, data + 1, sizeof rawFloat);
        if (std::isfinite(rawFloat))
            checkFloatText(rawFloat);
        qint64 rawInteger;
        std::memcpy(&rawInteger, data + 1, sizeof rawInteger);
        checkIntegerText(rawInteger);
    }
    return 0;
}
