// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "SettingsStore.h"

#include "IniText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <optional>

// How QSettings (Qt 6.4) reads a hand-written INI file, which the code below relies on:
// - an unquoted ';' starts a comment anywhere on a line, so "KEY=FA 14;" reads "FA 14"
//   (every rig command ends in ';', so the store reads such a line whole, see below);
//   '#' is no comment mark for it: "#x=1" is a key, and "# note" a format error;
// - an unquoted ',' splits the value into a list ("a, b,c" becomes three texts);
// - blanks around a value are dropped; quotes and backslash escapes are interpreted;
// - [General] (in any letter case) holds the keys outside every group.
// Texts it writes itself are quoted and escaped so that they read back unchanged.

namespace {

using IniText::decodedUtf8;
using IniText::isGeneralSection;
using IniText::linesOf;
using IniText::trimBlanks;

// QSettings files the keys of [General] outside every group; going there directly keeps
// the section readable by hand and by other programs.
QString keyPath(const QString &section, const QString &key)
{
    return isGeneralSection(section) ? key : section + u'/' + key;
}

// Whether a value's quotes close and it does not run on into the next line.
bool valueEndsOnItsLine(QStringView value)
{
    bool inQuotes = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'\\') {
            if (++i == value.size())
                return false;
        } else if (c == u'"') {
            inQuotes = !inQuotes;
        } else if (c == u';' && !inQuotes) {
            break;
        }
    }
    return !inQuotes;
}

// QSettings skips what it cannot read and leaves it out when it writes the file back.
bool parsesCleanly(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return false;
    const std::optional<QString> text = decodedUtf8(bytes);
    if (!text)
        return false;
    for (QStringView line : linesOf(*text)) {
        line = trimBlanks(line);
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            if (close <= 1)
                return false;
            const QStringView rest = trimBlanks(line.mid(close + 1));
            if (!rest.isEmpty() && !rest.startsWith(u';'))
                return false;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0 || trimBlanks(line.left(equals)).isEmpty())
            return false;
        if (!valueEndsOnItsLine(line.mid(equals + 1)))
            return false;
    }
    return true;
}

// The value as written in the file when it agrees with the list QSettings made of it;
// otherwise the list's texts joined as a person would write them.
QString listText(const QString &filePath, const QString &section, const QString &key,
                 const QStringList &list)
{
    const QString joined = list.join(QStringLiteral(", "));
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return joined;
    const std::optional<QString> text = decodedUtf8(file.readAll());
    if (!text)
        return joined;
    const std::optional<QStringView> found = IniText::lastValue(*text, section, key);
    if (!found)
        return joined;

    QStringView raw = *found;
    const qsizetype comment = raw.indexOf(u';');
    if (comment >= 0)
        raw = raw.left(comment);
    raw = trimBlanks(raw);
    if (raw.contains(u'"') || raw.contains(u'\\'))
        return joined;
    const QList<QStringView> parts = raw.split(u',');
    if (parts.size() != list.size())
        return joined;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (trimBlanks(parts.at(i)) != list.at(i))
            return joined;
    }
    return raw.toString();
}

// What a person wrote after '=' when QSettings would cut it at a ';'. QSettings itself
// quotes every text holding a ';', so an unquoted one can only come from a person.
std::optional<QString> semicolonText(const QString &filePath, const QString &section,
                                     const QString &key)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<QString> text = decodedUtf8(file.readAll());
    if (!text)
        return std::nullopt;
    const std::optional<QStringView> found = IniText::lastValue(*text, section, key);
    if (!found)
        return std::nullopt;
    const QStringView value = trimBlanks(*found);
    if (value.startsWith(u'"') || !value.contains(u';'))
        return std::nullopt;
    return value.toString();
}

// A fresh name next to the file, so that no earlier copy is ever replaced.
bool keepCopyAside(const QString &filePath, const QByteArray &bytes, QString *copyPath)
{
    const QString stem = filePath + QStringLiteral(".broken-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    for (int copyNumber = 1; copyNumber <= 1000; ++copyNumber) {
        const QString candidate =
            copyNumber == 1 ? stem : stem + u'-' + QString::number(copyNumber);
        QFile copy(candidate);
        if (copy.exists())
            continue;
        // NewOnly fails rather than replace a copy made meanwhile by someone else.
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (copy.exists())
                continue;
            return false;
        }
        const bool written = copy.write(bytes) == bytes.size() && copy.flush();
        copy.close();
        if (!written || copy.error() != QFileDevice::NoError) {
            copy.remove();
            return false;
        }
        *copyPath = candidate;
        return true;
    }
    return false;
}

// QSettings reads "=value" as a key without a name, and "name/=value" (or "name%2F=value")
// as one it writes back as a line that it cannot read itself.
bool isNameless(const QString &key)
{
    return key.isEmpty() || key.endsWith(u'/');
}

// Once the file is kept aside it is rebuilt from the keys that can be named.
void dropNamelessKeys(QSettings &settings)
{
    const QStringList keys = settings.allKeys();
    if (std::none_of(keys.cbegin(), keys.cend(), isNameless))
        return;
    QList<std::pair<QString, QVariant>> kept;
    for (const QString &key : keys) {
        if (!isNameless(key))
            kept.append({key, settings.value(key)});
    }
    settings.clear();
    for (const auto &[key, value] : std::as_const(kept))
        settings.setValue(key, value);
}

} // namespace

SettingsStore::SettingsStore(const QString &folder)
    : m_folder(folder.isEmpty()
                   ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                   : folder)
{
}

// QSettings would write pending changes on its own when destroyed, without the copy of
// a broken file; syncing here keeps that protection.
SettingsStore::~SettingsStore()
{
    sync();
}

QString SettingsStore::read(const QString &application, const QString &section, const QString &key,
                            const QString &defaultText)
{
    const QVariant value = settingsFor(application).value(keyPath(section, key));
    if (!value.isValid())
        return defaultText;
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList)
        return listText(fileName(application), section, key, value.toStringList());
    if (value.canConvert<QString>())
        return value.toString();
    return defaultText;
}

void SettingsStore::write(const QString &application, const QString &section, const QString &key,
                          const QString &text)
{
    const QString path = keyPath(section, key);
    settingsFor(application).setValue(path, text);
    m_pending[application][path] = text;
}

bool SettingsStore::contains(const QString &application, const QString &section, const QString &key)
{
    return settingsFor(application).contains(keyPath(section, key));
}

bool SettingsStore::sync(QString *error)
{
    // A QSettings keeps reporting an error once it had one; a fresh one, given the writes
    // still pending, tells whether the next attempt works.
    const auto renew = [this](const QString &application) {
        m_files.erase(application);
        QSettings &fresh = settingsFor(application);
        const auto pending = m_pending.find(application);
        if (pending != m_pending.end()) {
            for (const auto &[key, text] : pending->second)
                fresh.setValue(key, text);
        }
    };

    QStringList problems;
    QStringList applications;
    for (const auto &entry : m_pending)
        applications << entry.first;
    for (const QString &application : std::as_const(applications)) {
        const QString path = fileName(application);
        const QString cannotWrite =
            QStringLiteral("Could not write %1: the file or its folder cannot be written.")
                .arg(path);
        if (settingsFor(application).status() == QSettings::AccessError)
            renew(application);
        QSettings &settings = settingsFor(application);
        if (settings.status() == QSettings::AccessError) {
            problems << cannotWrite;
            continue;
        }

        // Parses every section now: QSettings reads them only when first needed.
        const QStringList keys = settings.allKeys();
        bool keptAside = false;
        QFile file(path);
        if (file.exists()) {
            if (!file.open(QIODevice::ReadOnly)) {
                problems << QStringLiteral("Could not read %1, so it was not written.").arg(path);
                continue;
            }
            const QByteArray bytes = file.readAll();
            file.close();
            const bool broken = settings.status() == QSettings::FormatError ||
                                !parsesCleanly(bytes) ||
                                std::any_of(keys.cbegin(), keys.cend(), isNameless);
            if (broken && !bytes.isEmpty()) {
                QString copyPath;
                if (!keepCopyAside(path, bytes, &copyPath)) {
                    problems << QStringLiteral("Could not keep a copy of the unreadable %1, so "
                                               "it was not written.")
                                    .arg(path);
                    continue;
                }
                keptAside = true;
                dropNamelessKeys(settings);
            }
        }

        settings.sync();
        const QSettings::Status status = settings.status();
        if (status == QSettings::AccessError) {
            problems << cannotWrite;
            continue;
        }
        m_pending.erase(application);
        if (status == QSettings::FormatError) {
            if (!keptAside)
                problems << QStringLiteral("%1 changed while it was written and could not be "
                                           "read cleanly; some of its lines may be lost.")
                                .arg(path);
            renew(application);
        }
    }

    if (error)
        *error = problems.join(u'\n');
    return problems.isEmpty();
}

QString SettingsStore::readWholeLine(const QString &application, const QString &section,
                                     const QString &key, const QString &defaultText)
{
    // A text written since the file was read is the store's own, not the file's.
    const auto pending = m_pending.find(application);
    const bool written =
        pending != m_pending.end() && pending->second.count(keyPath(section, key)) > 0;
    if (!written && settingsFor(application).contains(keyPath(section, key))) {
        if (std::optional<QString> line = semicolonText(fileName(application), section, key))
            return *line;
    }
    return read(application, section, key, defaultText);
}

QString SettingsStore::fileName(const QString &application) const
{
    return QDir(m_folder).filePath(application + QStringLiteral(".ini"));
}

QSettings &SettingsStore::settingsFor(const QString &application)
{
    auto found = m_files.find(application);
    if (found == m_files.end()) {
        auto settings = std::make_unique<QSettings>(fileName(application), QSettings::IniFormat);
        settings->setFallbacksEnabled(false);
        // Written through a temporary file and renamed, never in place.
        settings->setAtomicSyncRequired(true);
        found = m_files.emplace(application, std::move(settings)).first;
    }
    return *found->second;
}
