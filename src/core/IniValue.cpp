// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "IniValue.h"

#include "Conversions.h"
#include "IniText.h"

#include <algorithm>

using Conversions::hexDigitValue;

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isOctalDigit(QChar c)
{
    return c >= u'0' && c <= u'7';
}

// QSettings' escapes that stand for one character, but for those a command text keeps.
std::optional<QChar> namedEscape(char16_t c)
{
    switch (c) {
    case u'a':
        return QChar(u'\a');
    case u'b':
        return QChar(u'\b');
    case u'f':
        return QChar(u'\f');
    case u'v':
        return QChar(u'\v');
    case u'"':
    case u'?':
    case u'\'':
    case u'\\':
        return QChar(c);
    default:
        return std::nullopt;
    }
}

} // namespace

namespace IniValue {

QString encoded(const QString &text)
{
    // QSettings reads a text that starts with '@' as a typed value unless it is doubled.
    const QString value = text.startsWith(u'@') ? u'@' + text : text;
    QString out;
    out.reserve(value.size() + 2);
    bool needsQuotes = false;
    bool octalDigitsEscaped = false;
    for (const QChar c : value) {
        const char16_t ch = c.unicode();
        if (ch == u';' || ch == u',' || ch == u'=')
            needsQuotes = true;
        // QSettings reads octal digits on for as long as they come, so a digit right after
        // an octal escape is escaped too.
        if (ch < 0x20 || (octalDigitsEscaped && isOctalDigit(c))) {
            out += u'\\' + QString::number(ch, 8);
            octalDigitsEscaped = true;
            continue;
        }
        octalDigitsEscaped = false;
        if (ch == u'"' || ch == u'\\')
            out += u'\\';
        out += c;
    }
    if (needsQuotes || value.startsWith(u' ') || value.endsWith(u' '))
        return u'"' + out + u'"';
    return out;
}

std::optional<QString> commandText(QStringView written)
{
    const QStringView value = IniText::trimBlanks(written);
    if (!value.startsWith(u'"') && value.contains(u';'))
        return value.toString();

    QString text;
    bool inQuotes = false;
    // Blanks after this length were written unquoted at the end, and are no part of it.
    qsizetype kept = 0;
    qsizetype i = 0;
    const qsizetype size = value.size();
    while (i < size) {
        const QChar c = value.at(i);
        if (c == u'"') {
            inQuotes = !inQuotes;
            ++i;
            while (!inQuotes && i < size && isBlank(value.at(i)))
                ++i;
            kept = text.size();
            continue;
        }
        if (c == u';' && !inQuotes)
            break;
        if (c != u'\\') {
            text += c;
            if (inQuotes || !isBlank(c))
                kept = text.size();
            ++i;
            continue;
        }
        if (i + 1 == size)
            return std::nullopt;
        const char16_t next = value.at(i + 1).unicode();
        i += 2;
        if (next == u'x') {
            qsizetype digits = 0;
            while (i + digits < size && hexDigitValue(value.at(i + digits)) >= 0)
                ++digits;
            if (digits == 1) {
                text += QChar(char16_t(hexDigitValue(value.at(i))));
                ++i;
            } else {
                const qsizetype taken = std::min<qsizetype>(digits, 2);
                text += u"\\x";
                text += value.mid(i, taken);
                i += taken;
            }
        } else if (next == u'n' || next == u'r' || next == u't') {
            text += u'\\';
            text += QChar(next);
        } else if (const std::optional<QChar> named = namedEscape(next)) {
            text += *named;
        } else if (isOctalDigit(QChar(next))) {
            char16_t code = char16_t(next - u'0');
            for (; i < size && isOctalDigit(value.at(i)); ++i)
                code = char16_t(code * 8 + (value.at(i).unicode() - u'0'));
            text += QChar(code);
        } else {
            // QSettings drops such a pair; the command escapes send it as typed.
            text += u'\\';
            text += QChar(next);
        }
        kept = text.size();
    }
    if (inQuotes)
        return std::nullopt;
    text.truncate(kept);
    if (text.startsWith(u'@')) {
        if (text.startsWith(u"@@"))
            return text.mid(1);
        return std::nullopt;
    }
    return text;
}

} // namespace IniValue
