// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "WineRegistry.h"

#include "core/Conversions.h"

#include <QFile>
#include <QList>
#include <QStringView>

using Conversions::hexDigitValue;

namespace {

// Far beyond any prefix's user.reg; anything larger is not worth holding in memory.
constexpr qint64 MaxFileSize = 64 * 1024 * 1024;
constexpr QStringView Header = u"WINE REGISTRY Version 2";

using Values = QHash<QString, std::optional<QString>>;

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == u'\r' || c == u'\n';
}

void skipSpaces(QStringView line, qsizetype &at)
{
    while (at < line.size() && isSpace(line.at(at)))
        ++at;
}

bool isOctal(QChar c)
{
    return c >= u'0' && c <= u'7';
}

// Wine's escapes: \a \b \e \f \n \r \t \v, \x and one to four hex digits (one UTF-16
// unit), a backslash and one to three octal digits, and a backslash before any other
// character for that character. Reads from `at` past the unescaped end character;
// empty when the line ends before it.
std::optional<QString> unescaped(QStringView line, qsizetype &at, char16_t end)
{
    QString text;
    while (at < line.size() && line.at(at) != end) {
        const QChar c = line.at(at++);
        if (c != u'\\') {
            text += c;
            continue;
        }
        if (at == line.size())
            return std::nullopt;
        const QChar escaped = line.at(at++);
        switch (escaped.unicode()) {
        case u'a':
            text += QChar(0x07);
            break;
        case u'b':
            text += QChar(0x08);
            break;
        case u'e':
            text += QChar(0x1B);
            break;
        case u'f':
            text += QChar(0x0C);
            break;
        case u'n':
            text += QChar(0x0A);
            break;
        case u'r':
            text += QChar(0x0D);
            break;
        case u't':
            text += QChar(0x09);
            break;
        case u'v':
            text += QChar(0x0B);
            break;
        case u'x': {
            if (at == line.size() || hexDigitValue(line.at(at)) < 0) {
                text += u'x';
                break;
            }
            char16_t unit = 0;
            for (int digits = 0; digits < 4 && at < line.size() && hexDigitValue(line.at(at)) >= 0;
                 ++digits)
                unit = char16_t(unit * 16 + hexDigitValue(line.at(at++)));
            text += QChar(unit);
            break;
        }
        default:
            if (isOctal(escaped)) {
                char16_t unit = escaped.unicode() - u'0';
                for (int digits = 1; digits < 3 && at < line.size() && isOctal(line.at(at));
                     ++digits)
                    unit = char16_t(unit * 8 + (line.at(at++).unicode() - u'0'));
                text += QChar(unit);
            } else {
                text += escaped;
            }
        }
    }
    if (at == line.size())
        return std::nullopt;
    ++at;
    return text;
}

// Windows reads a string value as a C string.
QString upToNul(QString text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

QString fromUtf16LittleEndian(const QByteArray &bytes)
{
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(char16_t(uchar(bytes.at(i)) | uchar(bytes.at(i + 1)) << 8));
    return upToNul(text);
}

// Bytes as "41,00,42,00", continued on the next line after a backslash at the end.
// Moves `index` past the lines it continued on.
std::optional<QByteArray> hexBytes(const QList<QStringView> &lines, qsizetype &index,
                                   QStringView data)
{
    QByteArray bytes;
    qsizetype at = 0;
    for (;;) {
        while (at < data.size() && hexDigitValue(data.at(at)) >= 0) {
            uint value = 0;
            while (at < data.size() && hexDigitValue(data.at(at)) >= 0) {
                value = value * 16 + uint(hexDigitValue(data.at(at++)));
                if (value > 0xFF)
                    return std::nullopt;
            }
            bytes += char(value);
            skipSpaces(data, at);
            if (at < data.size() && data.at(at) == u',')
                ++at;
            skipSpaces(data, at);
        }
        skipSpaces(data, at);
        if (at == data.size())
            return bytes;
        if (data.at(at) != u'\\' || index + 1 >= lines.size())
            return std::nullopt;
        data = lines.at(++index);
        at = 0;
        skipSpaces(data, at);
    }
}

// A "name"=<data> or @=<data> line, and the lines its data continues on.
void readValue(const QList<QStringView> &lines, qsizetype &index, QStringView line, Values &values)
{
    qsizetype at = 1;
    QString name;
    if (line.at(0) == u'"') {
        const std::optional<QString> quoted = unescaped(line, at, u'"');
        if (!quoted)
            return;
        name = *quoted;
    }
    skipSpaces(line, at);
    if (at == line.size() || line.at(at) != u'=')
        return;
    ++at;
    skipSpaces(line, at);
    const QStringView data = line.mid(at);

    std::optional<QString> text;
    if (data.startsWith(u'"') || data.startsWith(u"str:\"") || data.startsWith(u"str(2):\"") ||
        data.startsWith(u"str(7):\"")) {
        qsizetype from = data.indexOf(u'"') + 1;
        const std::optional<QString> quoted = unescaped(data, from, u'"');
        if (!quoted)
            return;
        // A list of texts is no one text.
        if (!data.startsWith(u"str(7)"))
            text = upToNul(*quoted);
    } else if (data.startsWith(u"dword:")) {
        text = std::nullopt;
    } else if (data.startsWith(u"hex:") || data.startsWith(u"hex(")) {
        int type = 3;
        qsizetype from = 4;
        if (data.startsWith(u"hex(")) {
            type = 0;
            const qsizetype digitsFrom = from;
            while (from < data.size() && hexDigitValue(data.at(from)) >= 0 && from - digitsFrom < 8)
                type = type * 16 + hexDigitValue(data.at(from++));
            if (from == digitsFrom || !data.mid(from).startsWith(u"):"))
                return;
            from += 2;
        }
        const std::optional<QByteArray> bytes = hexBytes(lines, index, data.mid(from));
        if (!bytes)
            return;
        if (type == 1 || type == 2)
            text = fromUtf16LittleEndian(*bytes);
    } else {
        return;
    }
    values.insert(name.toCaseFolded(), text);
}

QList<QStringView> linesOf(QStringView text)
{
    QList<QStringView> lines;
    for (QStringView line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        lines << line;
    }
    return lines;
}

} // namespace

bool WineRegistry::load(const QString &filePath, QString *error)
{
    m_keys.clear();
    QFile file(filePath);
    QString reason;
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
    } else {
        const QByteArray bytes = file.read(MaxFileSize + 1);
        if (bytes.size() > MaxFileSize)
            reason = QStringLiteral("larger than %1 MiB").arg(MaxFileSize / (1024 * 1024));
        else
            parse(bytes, &reason);
    }
    if (reason.isEmpty())
        return true;
    if (error)
        *error = filePath + QStringLiteral(": ") + reason;
    return false;
}

bool WineRegistry::parse(const QByteArray &bytes, QString *error)
{
    m_keys.clear();
    // Wine writes ASCII only; a file edited by hand is most likely UTF-8.
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QList<QStringView> lines = linesOf(text);
    if (lines.first() != Header) {
        if (error)
            *error = QStringLiteral("not a Wine registry file (its first line is not \"%1\")")
                         .arg(Header);
        return false;
    }

    Values *key = nullptr;
    for (qsizetype index = 1; index < lines.size(); ++index) {
        QStringView line = lines.at(index);
        qsizetype at = 0;
        skipSpaces(line, at);
        line = line.mid(at);
        if (line.isEmpty())
            continue;
        if (line.at(0) == u'[') {
            // The time after the name, and any option line, say nothing about the values.
            qsizetype from = 1;
            const std::optional<QString> name = unescaped(line, from, u']');
            key = name ? &m_keys[name->toCaseFolded()] : nullptr;
        } else if ((line.at(0) == u'"' || line.at(0) == u'@') && key) {
            readValue(lines, index, line, *key);
        }
    }
    return true;
}

std::optional<QString> WineRegistry::text(const QString &keyPath, const QString &valueName) const
{
    const auto key = m_keys.constFind(keyPath.toCaseFolded());
    if (key == m_keys.cend())
        return std::nullopt;
    return key->value(valueName.toCaseFolded());
}
