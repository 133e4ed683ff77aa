// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "IniText.h"

#include <QStringDecoder>

namespace IniText {

QStringView trimBlanks(QStringView text)
{
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

QList<QStringView> linesOf(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text.at(i) == u'\n' || text.at(i) == u'\r') {
            lines.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

std::optional<QString> decodedUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

bool isGeneralSection(QStringView section)
{
    return section.compare(u"General", Qt::CaseInsensitive) == 0;
}

std::optional<QStringView> lastValue(QStringView text, const QString &section, const QString &key)
{
    const bool wantGeneral = isGeneralSection(section);
    bool inSection = wantGeneral;
    std::optional<QStringView> found;
    for (QStringView line : linesOf(text)) {
        line = trimBlanks(line);
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            const QStringView name = close > 0 ? line.mid(1, close - 1) : QStringView();
            inSection = wantGeneral ? isGeneralSection(name) : name == section;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (inSection && equals > 0 && !line.startsWith(u';') &&
            trimBlanks(line.left(equals)) == key)
            found = line.mid(equals + 1); // the last one counts, as for QSettings
    }
    return found;
}

} // namespace IniText
