// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "HandWrittenIni.h"

#include "core/IniText.h"

#include <QFile>
#include <QStringView>

namespace HandWrittenIni {

namespace {

// QSettings writes a backslash as two; a single one can only come from a person.
bool hasLoneBackslash(QStringView value)
{
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) != u'\\')
            continue;
        if (i + 1 < value.size() && value.at(i + 1) == u'\\')
            ++i;
        else
            return true;
    }
    return false;
}

} // namespace

std::optional<QString> literalValue(const QString &filePath, const QString &section,
                                    const QString &key)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    std::optional<QStringView> found = IniText::lastValue(text, section, key);
    if (found)
        found = IniText::trimBlanks(*found);
    if (!found || found->startsWith(u'"') || !hasLoneBackslash(*found))
        return std::nullopt;
    return found->toString();
}

} // namespace HandWrittenIni
