// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "IniEdit.h"

#include "IniText.h"
#include "IniValue.h"

#include <optional>

namespace {

using IniText::isGeneralSection;
using IniText::trimBlanks;

struct Line
{
    QString text;
    // "\n", "\r\n", "\r", or nothing on a last line without one.
    QString end;
};

QList<Line> linesOf(const QString &text)
{
    QList<Line> lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        const qsizetype endLength = (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n') ? 2 : 1;
        lines.append({text.mid(start, i - start), text.mid(i, endLength)});
        i += endLength - 1;
        start = i + 1;
    }
    if (start < size)
        lines.append({text.mid(start), QString()});
    return lines;
}

QString lineEndOf(const QList<Line> &lines)
{
    for (const Line &line : lines) {
        if (line.end == u"\r\n")
            return line.end;
    }
    return QStringLiteral("\n");
}

// The section a header line opens, if it is one.
std::optional<QStringView> headerName(QStringView line)
{
    line = trimBlanks(line);
    if (!line.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = line.indexOf(u']');
    return close > 0 ? line.mid(1, close - 1) : QStringView();
}

// The position of the '=' of a key line, or -1 for any other line.
qsizetype equalsOf(QStringView line)
{
    const QStringView trimmed = trimBlanks(line);
    if (trimmed.startsWith(u';') || trimmed.startsWith(u'['))
        return -1;
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0 || trimBlanks(line.left(equals)).isEmpty())
        return -1;
    return equals;
}

struct Found
{
    // The key's last line in the section, and the line to add it after otherwise.
    qsizetype keyLine = -1;
    qsizetype lastOfSection = -1;
};

Found find(const QList<Line> &lines, const QString &section, const QString &key)
{
    const bool general = isGeneralSection(section);
    // Lines above the first header belong to [General].
    bool inSection = general;
    Found found;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &text = lines.at(i).text;
        if (const std::optional<QStringView> name = headerName(text)) {
            inSection = general ? isGeneralSection(*name) : *name == section;
            if (inSection)
                found.lastOfSection = i;
            continue;
        }
        const qsizetype equals = equalsOf(text);
        if (!inSection || equals < 0)
            continue;
        found.lastOfSection = i;
        if (trimBlanks(QStringView(text).left(equals)) == key)
            found.keyLine = i;
    }
    return found;
}

QString replacedValue(const QString &line, const QString &text)
{
    qsizetype valueStart = line.indexOf(u'=') + 1;
    while (valueStart < line.size() &&
           (line.at(valueStart) == u' ' || line.at(valueStart) == u'\t'))
        ++valueStart;
    return line.left(valueStart) + IniValue::encoded(text);
}

void apply(QList<Line> &lines, const IniEdit::Change &change, const QString &lineEnd)
{
    const Found found = find(lines, change.section, change.key);
    if (found.keyLine >= 0) {
        if (!change.onlyIfAbsent)
            lines[found.keyLine].text = replacedValue(lines.at(found.keyLine).text, change.text);
        return;
    }
    const Line keyLine{change.key + u'=' + IniValue::encoded(change.text), lineEnd};
    if (found.lastOfSection >= 0) {
        Line &before = lines[found.lastOfSection];
        if (before.end.isEmpty())
            before.end = lineEnd;
        lines.insert(found.lastOfSection + 1, keyLine);
        return;
    }
    const bool general = isGeneralSection(change.section);
    const Line header{general ? QStringLiteral("[General]") : u'[' + change.section + u']',
                      lineEnd};
    if (general) {
        // Where QSettings puts it: keys above every header would be read as its keys too.
        QList<Line> head{header, keyLine};
        if (!lines.isEmpty())
            head.append({QString(), lineEnd});
        lines = head + lines;
        return;
    }
    if (!lines.isEmpty()) {
        if (lines.last().end.isEmpty())
            lines.last().end = lineEnd;
        if (!trimBlanks(lines.last().text).isEmpty())
            lines.append({QString(), lineEnd});
    }
    lines.append(header);
    lines.append(keyLine);
}

} // namespace

namespace IniEdit {

bool isPlainName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                           (c >= u'0' && c <= u'9') || c == u'_' || c == u'-' || c == u'.';
        if (!plain)
            return false;
    }
    return true;
}

QString applied(const QString &fileText, const QList<Change> &changes)
{
    QList<Line> lines = linesOf(fileText);
    const QString lineEnd = lineEndOf(lines);
    for (const Change &change : changes)
        apply(lines, change, lineEnd);
    QString text;
    text.reserve(fileText.size() + 64 * changes.size());
    for (const Line &line : std::as_const(lines))
        text += line.text + line.end;
    return text;
}

} // namespace IniEdit
