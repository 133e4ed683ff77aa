// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QList>
#include <QString>

// Writing into an INI file the operator may have written by hand, line by line, so that
// whatever the program does not change keeps its bytes: comments, order, blanks, and values
// QSettings would read differently from the operator (a ';' that belongs to a rig command,
// an "\xFE" meant for the command escapes).
namespace IniEdit {

struct Change
{
    QString section;
    QString key;
    QString text;
    // Only where the section has no line for the key: a default the program would fill in
    // must not replace what the operator wrote meanwhile.
    bool onlyIfAbsent = false;
};

// Letters, digits, '_', '-' and '.': a name QSettings writes as it is. Other names go
// through QSettings itself.
bool isPlainName(const QString &name);

// The file's text with the changes made in turn. A key's last line in its section (the one
// QSettings reads) gets the new value after its '=' and the blanks that followed it; a key
// the section lacks is added after the section's last key; a section the file lacks is added
// at its end ([General] at its start). Line ends follow the file's own.
QString applied(const QString &fileText, const QList<Change> &changes);

} // namespace IniEdit
