// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// INI text as a person or QSettings wrote it, scanned line by line, for the few questions
// QSettings cannot answer: what exactly stands after a key's '=' on its line.
namespace IniText {

// Spaces and tabs at either end removed; other white space is part of the text.
QStringView trimBlanks(QStringView text);

// The lines, ended at either line-end character as QSettings ends them.
QList<QStringView> linesOf(QStringView text);

// Strict UTF-8, a leading byte-order mark dropped; empty for bytes that are not UTF-8.
std::optional<QString> decodedUtf8(const QByteArray &bytes);

// [General], in any letter case, holds the keys outside every group, also those above
// the first section line.
bool isGeneralSection(QStringView section);

// Everything after the '=' of the key's last line in the section, as written: blanks,
// quotes, escapes and comments included. Empty when the key has no line there.
std::optional<QStringView> lastValue(QStringView text, const QString &section, const QString &key);

} // namespace IniText
