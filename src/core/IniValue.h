// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// One value on its key's line of an INI file, as the store writes it and as a command text
// reads it back.
namespace IniValue {

// The text as it goes after '=', in a form QSettings (and so every earlier Gorvik) reads
// back unchanged: in double quotes where a ';', ',' or '=' or a blank at either end would
// change its reading, '"' and '\' escaped, a leading '@' doubled, and control characters
// as octal escapes, never as "\n" or "\xHH", which a command text keeps as written.
QString encoded(const QString &text);

// A rig command text as its line holds it (everything after '='), so that an escape means
// the same written by hand as typed in the box:
// - written without quotes and with a ';', the line is the text as it stands, since every
//   rig command ends in ';' (QSettings would cut it there as at a comment);
// - otherwise the file's own escaping is undone as QSettings undoes it (quotes, "\\" for one
//   backslash, "\"", octal escapes), except for the escapes that the command escapes know
//   themselves: "\xHH" with two hex digits, "\n", "\r" and "\t" stay as written, to become
//   their byte when the text is sent (QSettings would make "\xFE" the character U+00FE,
//   which goes out as two bytes of UTF-8). A "\x" with one hex digit is how QSettings
//   writes a control character, and is read as that character.
// Nothing when only QSettings can say: a value that runs on into the next line, a quote
// left open, or a typed value such as "@ByteArray(...)".
std::optional<QString> commandText(QStringView written);

} // namespace IniValue
