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
class SettingsStore
{
public:
    // folder: where the files live; empty means the XDG configuration folder.
    explicit SettingsStore(const QString &folder = QString());
    ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    // The stored text, or defaultText when the key (or its section or file) is absent.
    // An empty stored text stays empty. A hand-written value with unquoted commas
    // reads back as its text.
    QString read(const QString &application, const QString &section, const QString &key,
                 const QString &defaultText);

    // As read(), but a hand-written unquoted value with a ';' is all of its line after '='
    // (blanks at either end trimmed), where read() stops at the ';' as at a comment: for
    // texts whose ';' belongs to them, such as rig commands ("MACROTX=TX1;" is "TX1;"). Only
    // for keys the program writes back itself, quoted, so that a save keeps the whole text.
    QString readWholeLine(const QString &application, const QString &section, const QString &key,
                          const QString &defaultText);

    void write(const QString &application, const QString &section, const QString &key,
               const QString &text);
    // The key has a value in the file or among the writes not yet synced.
    bool contains(const QString &application, const QString &section, const QString &key);

    // Writes every pending change. A file that could not be parsed is first copied
    // aside (its name gets a ".broken-<time>" suffix) so that nothing in it is lost.
    // Returns false, with a reason, when a file could not be written.
    bool sync(QString *error = nullptr);

    QString fileName(const QString &application) const;

private:
    QSettings &settingsFor(const QString &application);

    QString m_folder;
    std::map<QString, std::unique_ptr<QSettings>> m_files;
    // Per application, the writes not yet on disk by their QSettings key, to be handed to a
    // fresh QSettings when one has to be replaced.
    std::map<QString, std::map<QString, QString>> m_pending;
};
