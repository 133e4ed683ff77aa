#include "HandWrittenIni.h"

#include <QFile>
#include <QStringView>

namespace HandWrittenIni {

namespace {

QStringView trimBlanks(QStringView text)
{
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text = text.mid(1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    return text;
}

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
    // QSettings ends a line at either line-end character.
    text.replace(u'\r', u'\n');

    bool inSection = false;
    std::optional<QStringView> found;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = trimBlanks(line);
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            inSection = close > 0 && line.mid(1, close - 1) == section;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (inSection && equals > 0 && !line.startsWith(u';') &&
            trimBlanks(line.left(equals)) == key)
            found = trimBlanks(line.mid(equals + 1));
    }
    if (!found || found->startsWith(u'"') || !hasLoneBackslash(*found))
        return std::nullopt;
    return found->toString();
}

} // namespace HandWrittenIni
