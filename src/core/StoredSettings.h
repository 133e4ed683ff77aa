// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "FootswitchSettings.h"
#include "LinkMode.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

class SettingsStore;

namespace StoredSettingsKeys {
inline const QString Program = QStringLiteral("GORVIK");
inline const QString SetupSection = QStringLiteral("Setup");
} // namespace StoredSettingsKeys

// The operator's settings as the load applies them. A stored value that the window
// cannot hold falls back to its key's default instead of stopping the start.
struct StoredSettings
{
    qint16 ComPortNum = 1;
    // The stored COMPORT text when it is no number a port can have (beyond 16 bits, say):
    // the box shows it as stored and AUTO opens nothing, rather than the default port.
    std::optional<QString> UnusableComPort;
    LinkMode Link = LinkMode::Automation;
    QString TCPPort = QStringLiteral("9200");
    QString TCPHost = QStringLiteral("127.0.0.1");
    qint16 AutoOpen = 0;
    QString MacroRx = QStringLiteral("RX;");
    QString MacroTx = QStringLiteral("TX;");
    bool AutoPtt = false;
    bool StaysOnTop = false;
    // Outer top-left corner in twips.
    float Top = 0;
    float Left = 0;
    // As written: OPEN checks them, and the exit writes them back unchanged.
    FootswitchSettingTexts Footswitch;
};

StoredSettings readStoredSettings(SettingsStore &store);

// The program's settings file in the store's folder, for every message that concerns it.
QString settingsFilePath(const SettingsStore &store);
// The same in the user's configuration folder, for a part that has no store at hand.
QString defaultSettingsFilePath();

// What a save takes from the window, as the controls hold it.
struct SettingsSnapshot
{
    QString comPortText;
    bool oleSelected = true;
    QString portText;
    QString ipText;
    bool autoChecked = false;
    bool autoPttChecked = false;
    QString rxText;
    QString txText;
    bool onTopChecked = false;
    // Outer top-left corner in twips.
    float windowTop = 0;
    float windowLeft = 0;
    // No control shows these: they go back as they were read.
    FootswitchSettingTexts footswitch;
};

struct SettingWrite
{
    QString key;
    QString text;
};

// What the window's controls hold right after the load, as the save takes them over: saved
// unchanged, it writes nothing new into the file.
SettingsSnapshot snapshotOf(const StoredSettings &stored);

// The keys and texts in the order they are written: the first eleven as they always were,
// the footswitch's after them.
QList<SettingWrite> settingsToWrite(const SettingsSnapshot &snapshot);

// Queues the writes; the caller syncs the store.
void writeStoredSettings(SettingsStore &store, const SettingsSnapshot &snapshot);
