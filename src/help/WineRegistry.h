// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// A registry file of a Wine prefix (user.reg, system.reg) as Wine writes it: the header
// "WINE REGISTRY Version 2", keys as "[Software\\Name] <time>" relative to the file's
// root, values as "name"=<data> lines. Read as Wine reads it, line by line: a line that
// Wine would reject is skipped, the rest still counts.
class WineRegistry
{
public:
    // False, with the reason, when the file cannot be read or is no registry file of
    // Wine's; the registry then holds nothing.
    bool load(const QString &filePath, QString *error = nullptr);
    bool parse(const QByteArray &text, QString *error = nullptr);

    // The text of a string value ("text", str:, str(2):, hex(1): or hex(2):), up to its
    // first NUL. keyPath is relative to the file's root, with single backslashes; key and
    // value names compare without letter case, as in the registry. Empty when the key or
    // the value is absent, or the value holds anything else (a number, bytes, a list).
    std::optional<QString> text(const QString &keyPath, const QString &valueName) const;

private:
    // Keys and value names case-folded; an empty value holds no text.
    QHash<QString, QHash<QString, std::optional<QString>>> m_keys;
};
