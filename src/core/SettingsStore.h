// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>

#include <map>
#include <memory>

class QSettings;

// The per-user settings store: one INI file per application name in the user's
// configuration folder (GORVIK.ini, Ostrel.ini), read and written as texts by
// section and key. Writes are collected and reach the disk together at sync(),
// through an atomic replace, so an interrupted exit never leaves half a file.
//
// The file stays the operator's: a write of the text the key held when it was read (or
// last written) changes nothing, and sync() changes only the lines of the keys written,
// so that every other line, a hand edit made meanwhile included, keeps its bytes.
class SettingsStore
{
public:
    // folder: where the files live; empty means defaultFolder().
    explicit SettingsStore(const QString &folder = QString());
    ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    // The user's XDG configuration folder.
    static QString defaultFolder();

    // The stored text, or defaultText when the key (or its section or file) is absent.
    // An empty stored text stays empty. A hand-written value with unquoted commas
    // reads back as its text.
    QString read(const QString &application, const QString &section, const QString &key,
                 const QString &defaultText);

    // As read(), for a rig command text: written by hand, it means what it means typed in
    // the program (see IniValue::commandText): an unquoted ';' belongs to it, and "\xFE"
    // stays "\xFE" for the command escapes. Gorvik's own writes read back unchanged.
    QString readCommandText(const QString &application, const QString &section, const QString &key,
                            const QString &defaultText);

    // Queues the text for the next sync(), unless it is the text the key held when it was
    // read or last written. For a key the file lacked when read, that text (the default)
    // is still written, but only if the file has no line for the key by then.
    void write(const QString &application, const QString &section, const QString &key,
               const QString &text);

    // Writes every pending change. A file that could not be parsed is first copied
    // aside (its name gets a ".broken-<time>" suffix) and rebuilt from what could be
    // read. Returns false, with a reason naming the file, when a file could not be written;
    // its changes then stay pending.
    bool sync(QString *error = nullptr);

    QString fileName(const QString &application) const;

private:
    // A key's text; absent: the file lacked the key when it was read, and a write of the
    // same text only fills it in.
    struct KeyText
    {
        QString section;
        QString key;
        QString text;
        bool absent = false;
    };
    // By QSettings key.
    using Texts = std::map<QString, KeyText>;

    QSettings &settingsFor(const QString &application);
    const KeyText *pendingWrite(const QString &application, const QString &keyPath) const;
    void remember(const QString &application, const KeyText &read);
    bool syncApplication(const QString &application, QString &problem);
    bool writeInPlace(const QString &path, const Texts &writes, QString &problem);
    bool rebuild(const QString &path, QSettings &settings, const Texts &writes, QString &problem);

    QString m_folder;
    // Read only, but for rebuilding a file they could not parse.
    std::map<QString, std::unique_ptr<QSettings>> m_files;
    // Per application, the writes not yet on disk.
    std::map<QString, Texts> m_pending;
    // Per application, the text each key held when first read or last written.
    std::map<QString, Texts> m_known;
};
