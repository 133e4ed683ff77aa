// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

// Feeds arbitrary texts to the TCP command texts' escape decoding and stops at the first
// result that breaks what an operator relies on. The first byte chooses how the remaining
// bytes become a text (its value modulo 3): 0 UTF-8, 1 UTF-16 (lone surrogates
// included), 2 one character of the escapes' own alphabet per byte, which reaches the
// escapes quickly.

#include "keying/CommandEscapes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using CommandEscapes::decode;

namespace {

std::string printable(const QByteArray &bytes)
{
    std::string out;
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            out.push_back(ch);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", unsigned(byte));
            out += escaped;
        }
    }
    return out;
}

// Stops the run so that libFuzzer keeps the input as a reproducer.
void require(bool holds, const char *what, const QString &text, const QByteArray &got,
             const QByteArray &expected)
{
    if (holds)
        return;
    std::fprintf(stderr,
                 "\nBROKEN: %s\n  text as UTF-8 (%lld characters): \"%s\"\n  got      \"%s\"\n"
                 "  expected \"%s\"\n",
                 what, static_cast<long long>(text.size()), printable(text.toUtf8()).c_str(),
                 printable(got).c_str(), printable(expected).c_str());
    std::abort();
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The same rules worked on the UTF-8 bytes instead of the characters: a backslash byte
// never stands inside a multi-byte character, so both must agree.
QByteArray referenceDecode(const QByteArray &utf8)
{
    QByteArray out;
    const qsizetype n = utf8.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = utf8.at(i);
        const char next = i + 1 < n ? utf8.at(i + 1) : '\0';
        if (c != '\\' || i + 1 == n) {
            out += c;
        } else if (next == 'n' || next == 'r' || next == 't' || next == '\\') {
            out += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : '\\';
            ++i;
        } else if (next == 'x' && i + 3 < n && hexValue(utf8.at(i + 2)) >= 0 &&
                   hexValue(utf8.at(i + 3)) >= 0) {
            out += char(hexValue(utf8.at(i + 2)) * 16 + hexValue(utf8.at(i + 3)));
            i += 3;
        } else {
            out += c;
        }
    }
    return out;
}

// What an operator types to send these bytes whatever they are.
QString everyByteEscaped(const QByteArray &bytes)
{
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        out += QLatin1String("\\x");
        out += QLatin1Char(hex[byte >> 4]);
        out += QLatin1Char(hex[byte & 0x0f]);
    }
    return out;
}

QString textOf(const uint8_t *data, size_t size)
{
    if (size == 0)
        return QString();
    const char *rest = reinterpret_cast<const char *>(data + 1);
    const qsizetype restSize = qsizetype(size - 1);
    switch (data[0] % 3) {
    case 0:
        return QString::fromUtf8(rest, restSize);
    case 1: {
        std::u16string units(std::size_t(restSize / 2), u'\0');
        std::memcpy(units.data(), rest, units.size() * sizeof(char16_t));
        return QString::fromUtf16(units.data(), qsizetype(units.size()));
    }
    default: {
        static const char16_t alphabet[] = u"\\\\\\\\xXnrtNT09afAFgZ;\x00e9\xd83d\xde00 ";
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
    const QString text = textOf(data, size);
    const QByteArray utf8 = text.toUtf8();
    const QByteArray bytes = decode(text);

    require(bytes.size() <= utf8.size(), "the bytes are longer than the text's UTF-8", text, bytes,
            utf8);
    if (!text.contains(QLatin1Char('\\')))
        require(bytes == utf8, "a text without backslash is not sent as its UTF-8", text, bytes,
                utf8);
    require(bytes == referenceDecode(utf8), "decodes unlike the rules worked on bytes", text, bytes,
            referenceDecode(utf8));

    // Doubled backslashes send the text as it stands.
    QString literal = text;
    literal.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    require(decode(literal) == utf8, "doubled backslashes do not send the text itself", literal,
            decode(literal), utf8);

    // Any bytes at all can be sent, each written as \xHH.
    const QByteArray raw(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString escaped = everyByteEscaped(raw);
    require(decode(escaped) == raw, "bytes written as \\xHH do not come back", escaped,
            decode(escaped), raw);

    // An escape stands for itself alone: what follows the first one decodes on its own.
    const qsizetype first = text.indexOf(QLatin1Char('\\'));
    if (first >= 0 && text.mid(first, 2) == QLatin1String("\\n")) {
        const QString head = text.left(first + 2);
        const QString tail = text.mid(first + 2);
        require(decode(head) + decode(tail) == bytes, "an escape reaches past its end", text,
                decode(head) + decode(tail), bytes);
    }
    return 0;
}
