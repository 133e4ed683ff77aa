// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "SettingsStore.h"

#include "IniEdit.h"
#include "IniText.h"
#include "IniValue.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <optional>

// How QSettings (Qt 6.4) reads a hand-written INI file, which the code below relies on:
// - an unquoted ';' starts a comment anywhere on a line, so "KEY=FA 14;" reads "FA 14"
//   (every rig command ends in ';', so the store reads a command text's line itself);
//   '#' is no comment mark for it: "#x=1" is a key, and "# note" a format error;
// - an unquoted ',' splits the value into a list ("a, b,c" becomes three texts);
// - blanks around a value are dropped; quotes and backslash escapes are interpreted;
// - [General] (in any letter case) holds the keys outside every group;
// - when it writes, it writes the whole file in its own form, comments and the operator's
//   spelling of every value gone. So it only reads here, and rebuilds a file it could not
//   parse once that is kept aside; the store writes the lines of its keys itself, in a form
//   that QSettings reads back unchanged (IniValue::encoded).

namespace {

// tr() with the context the translations file these texts under.
struct Translated
{
    Q_DECLARE_TR_FUNCTIONS(SettingsStore)
};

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
    // QSettings reads quotes, backslashes and ';' anywhere on a line, in names too: a name
    // with one of them is read otherwise than it looks, and so is what follows it.
    const auto plainName = [](QStringView name) {
        return !name.isEmpty() && !name.contains(u'"') && !name.contains(u'\\') &&
               !name.contains(u';');
    };
    for (QStringView line : linesOf(*text)) {
        line = trimBlanks(line);
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            if (close <= 1 || !plainName(line.mid(1, close - 1)))
                return false;
            const QStringView rest = trimBlanks(line.mid(close + 1));
            if (!rest.isEmpty() && !rest.startsWith(u';'))
                return false;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0 || !plainName(trimBlanks(line.left(equals))))
            return false;
        if (!valueEndsOnItsLine(line.mid(equals + 1)))
            return false;
    }
    return true;
}

// What stands after '=' on the key's line, as written; nothing when the file or the line
// cannot be read.
std::optional<QString> writtenValue(const QString &filePath, const QString &section,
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
    return found->toString();
}

// The value as written in the file when it agrees with the list QSettings made of it;
// otherwise the list's texts joined as a person would write them.
QString listText(const QString &filePath, const QString &section, const QString &key,
                 const QStringList &list)
{
    const QString joined = list.join(QStringLiteral(", "));
    const std::optional<QString> found = writtenValue(filePath, section, key);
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

// QSettings takes a file of the size and time (to the millisecond) of one it has parsed
// for that one, and would read stale values from a replacement made within the same
// millisecond.
void keepTimeApart(const QString &path, qint64 oldSize, const QDateTime &oldTime)
{
    const QFileInfo now(path);
    if (!oldTime.isValid() || now.size() != oldSize || now.lastModified() != oldTime)
        return;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        file.setFileTime(oldTime.addMSecs(1), QFileDevice::FileModificationTime);
}

QString cannotWrite(const QString &path)
{
    return Translated::tr("Could not write %1: the file or its folder cannot be written.")
        .arg(path);
}

// How often a file that changes under the write is read again before the write gives up.
constexpr int WriteAttempts = 3;

} // namespace

SettingsStore::SettingsStore(const QString &folder)
    : m_folder(folder.isEmpty() ? defaultFolder() : folder)
{
}

// Pending changes reach the disk even when no one syncs, through the same careful write.
SettingsStore::~SettingsStore()
{
    sync();
}

QString SettingsStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString SettingsStore::read(const QString &application, const QString &section, const QString &key,
                            const QString &defaultText)
{
    const QString path = keyPath(section, key);
    if (const KeyText *pending = pendingWrite(application, path))
        return pending->text;
    QSettings &settings = settingsFor(application);
    const QVariant value = settings.value(path);
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList) {
        const QString text = listText(fileName(application), section, key, value.toStringList());
        remember(application, {section, key, text, false});
        return text;
    }
    if (value.isValid() && value.canConvert<QString>()) {
        remember(application, {section, key, value.toString(), false});
        return value.toString();
    }
    // A value that is no text ("@Invalid()", say) is not the file's text of the default: a
    // write of the default replaces it.
    if (!settings.contains(path))
        remember(application, {section, key, defaultText, true});
    return defaultText;
}

QString SettingsStore::readCommandText(const QString &application, const QString &section,
                                       const QString &key, const QString &defaultText)
{
    const QString path = keyPath(section, key);
    if (const KeyText *pending = pendingWrite(application, path))
        return pending->text;
    if (settingsFor(application).contains(path)) {
        const std::optional<QString> written = writtenValue(fileName(application), section, key);
        if (const std::optional<QString> text =
                written ? IniValue::commandText(*written) : std::nullopt) {
            remember(application, {section, key, *text, false});
            return *text;
        }
    }
    return read(application, section, key, defaultText);
}

void SettingsStore::write(const QString &application, const QString &section, const QString &key,
                          const QString &text)
{
    const QString path = keyPath(section, key);
    Texts &writes = m_pending[application];
    const Texts &known = m_known[application];
    const auto found = known.find(path);
    if (found == known.end() || found->second.text != text)
        writes[path] = {section, key, text, false};
    else if (found->second.absent)
        writes[path] = found->second;
    else
        writes.erase(path);
    if (writes.empty())
        m_pending.erase(application);
}

bool SettingsStore::sync(QString *error)
{
    QStringList problems;
    QStringList applications;
    for (const auto &entry : m_pending)
        applications << entry.first;
    for (const QString &application : std::as_const(applications)) {
        QString problem;
        if (!syncApplication(application, problem))
            problems << problem;
    }
    if (error)
        *error = problems.join(u'\n');
    return problems.isEmpty();
}

bool SettingsStore::syncApplication(const QString &application, QString &problem)
{
    const QString path = fileName(application);
    const Texts writes = m_pending[application];
    QByteArray bytes;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            problem = Translated::tr("Could not read %1, so it was not written.").arg(path);
            return false;
        }
        bytes = file.readAll();
        file.close();
    }
    // The reading object: its status keeps a format error from its first reading, which a
    // fresh one may not see when QSettings hands it that parse from its cache.
    QSettings &settings = settingsFor(application);
    // Parses every section now: QSettings reads them only when first needed.
    const QStringList keys = settings.allKeys();
    const bool broken =
        !bytes.isEmpty() && (settings.status() == QSettings::FormatError || !parsesCleanly(bytes) ||
                             std::any_of(keys.cbegin(), keys.cend(), isNameless));
    const auto plainNames = [](const KeyText &text) {
        return IniEdit::isPlainName(text.key) &&
               (isGeneralSection(text.section) || IniEdit::isPlainName(text.section));
    };
    const bool plain =
        std::all_of(writes.cbegin(), writes.cend(),
                    [&plainNames](const auto &entry) { return plainNames(entry.second); });

    bool written = false;
    if (broken) {
        QString copyPath;
        if (!keepCopyAside(path, bytes, &copyPath)) {
            problem = Translated::tr("Could not keep a copy of the unreadable %1, so it was not "
                                     "written.")
                          .arg(path);
            return false;
        }
        dropNamelessKeys(settings);
        // What QSettings salvages may differ from what the program read (no text at all, or a
        // key it had not found there): the program's texts go in whole.
        Texts rebuilt = writes;
        for (auto &[keyPath, write] : rebuilt)
            write.absent = false;
        // QSettings rebuilds what it could read, each value in its own form. Those the
        // program read, and the writes, then get the store's, which reads back as they were.
        Texts restated = rebuilt;
        for (const auto &[keyPath, read] : m_known[application]) {
            if (plainNames(read) && settings.contains(keyPath))
                restated.try_emplace(keyPath, KeyText{read.section, read.key, read.text, false});
        }
        written = rebuild(path, settings, rebuilt, problem) &&
                  (!plain || writeInPlace(path, restated, problem));
    } else if (plain) {
        written = writeInPlace(path, writes, problem);
    } else {
        written = rebuild(path, settings, writes, problem);
        if (written && settings.status() == QSettings::FormatError) {
            problem = Translated::tr("%1 changed while it was written and could not be read "
                                     "cleanly; some of its lines may be lost.")
                          .arg(path);
            written = false;
        }
    }
    // Reads after the write parse the new file; after a failed rebuild, QSettings' own
    // attempt goes with the object.
    m_files.erase(application);
    if (!written)
        return false;

    Texts &known = m_known[application];
    for (const auto &[keyPath, write] : writes)
        known[keyPath] = {write.section, write.key, write.text, false};
    m_pending.erase(application);
    return true;
}

bool SettingsStore::writeInPlace(const QString &path, const Texts &writes, QString &problem)
{
    QList<IniEdit::Change> changes;
    for (const auto &[keyPath, write] : writes)
        changes.append({write.section, write.key, write.text, write.absent});

    // A hand edit saved while the new text is made is not overwritten: the file is read
    // again just before the replace, and the changes are made anew on what it holds then.
    for (int attempt = 0; attempt < WriteAttempts; ++attempt) {
        const QFileInfo before(path);
        QByteArray bytes;
        if (before.exists()) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                problem = Translated::tr("Could not read %1, so it was not written.").arg(path);
                return false;
            }
            bytes = file.readAll();
        }
        const std::optional<QString> text = decodedUtf8(bytes);
        if (!text) {
            problem =
                Translated::tr("%1 changed while it was written and is no text now, so it was not "
                               "written.")
                    .arg(path);
            return false;
        }
        const QString edited = IniEdit::applied(*text, changes);
        if (edited == *text)
            return true;

        QSaveFile out(path);
        const QByteArray content = edited.toUtf8();
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size()) {
            problem = cannotWrite(path);
            return false;
        }
        QFile again(path);
        const QByteArray now = again.open(QIODevice::ReadOnly) ? again.readAll() : QByteArray();
        if (now != bytes || again.exists() != before.exists()) {
            out.cancelWriting();
            continue;
        }
        if (!out.commit()) {
            problem = cannotWrite(path);
            return false;
        }
        keepTimeApart(path, bytes.size(), before.exists() ? before.lastModified() : QDateTime());
        return true;
    }
    problem =
        Translated::tr("%1 kept changing while it was written, so it was not written.").arg(path);
    return false;
}

bool SettingsStore::rebuild(const QString &path, QSettings &settings, const Texts &writes,
                            QString &problem)
{
    for (const auto &[keyPath, write] : writes) {
        if (!write.absent || !settings.contains(keyPath))
            settings.setValue(keyPath, write.text);
    }
    settings.setAtomicSyncRequired(true);
    settings.sync();
    if (settings.status() == QSettings::AccessError) {
        problem = cannotWrite(path);
        return false;
    }
    return true;
}

const SettingsStore::KeyText *SettingsStore::pendingWrite(const QString &application,
                                                          const QString &keyPath) const
{
    const auto writes = m_pending.find(application);
    if (writes == m_pending.end())
        return nullptr;
    const auto found = writes->second.find(keyPath);
    return found == writes->second.end() ? nullptr : &found->second;
}

void SettingsStore::remember(const QString &application, const KeyText &read)
{
    // The first reading counts: the program holds what it read at its start.
    m_known[application].try_emplace(keyPath(read.section, read.key), read);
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
        found = m_files.emplace(application, std::move(settings)).first;
    } else {
        // Without changes of its own, QSettings only parses the file again when it has
        // changed: an edit by hand, or by another store, is read as it stands now.
        found->second->sync();
    }
    return *found->second;
}
