// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "StoredSettings.h"

#include "Conversions.h"
#include "SettingsStore.h"

#include <QDir>

#include <cmath>

using namespace Conversions;

namespace {

QString readKey(SettingsStore &store, const QString &key, const QString &defaultText)
{
    return store.read(StoredSettingsKeys::Program, StoredSettingsKeys::SetupSection, key,
                      defaultText);
}

// Written by hand, a command text means what it means typed into its box.
QString readCommandText(SettingsStore &store, const QString &key, const QString &defaultText)
{
    return store.readCommandText(StoredSettingsKeys::Program, StoredSettingsKeys::SetupSection, key,
                                 defaultText);
}

qint16 readInt16(SettingsStore &store, const QString &key, qint16 fallback)
{
    const std::optional<qint16> value =
        roundToInt16(numberOfText(readKey(store, key, decimalText(qint64(fallback)))));
    return value.value_or(fallback);
}

float readSingle(SettingsStore &store, const QString &key)
{
    const float value = float(numberOfText(readKey(store, key, QStringLiteral("0"))));
    return std::isfinite(value) ? value : 0.0f;
}

bool readEqualsOne(SettingsStore &store, const QString &key)
{
    return numberOfText(readKey(store, key, QStringLiteral("0"))) == 1.0;
}

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

StoredSettings readStoredSettings(SettingsStore &store)
{
    StoredSettings s;
    const QString portText =
        readKey(store, QStringLiteral("COMPORT"), decimalText(qint64(s.ComPortNum)));
    if (const std::optional<qint16> port = roundToInt16(numberOfText(portText)))
        s.ComPortNum = *port;
    else
        s.UnusableComPort = portText;
    // Only two links exist; anything else would leave no option selected.
    const qint16 link = readInt16(store, QStringLiteral("LINK"), qint16(s.Link));
    s.Link = link == qint16(LinkMode::Tcp) ? LinkMode::Tcp : LinkMode::Automation;
    s.TCPPort = readKey(store, QStringLiteral("TCPPORT"), s.TCPPort);
    s.TCPHost = readKey(store, QStringLiteral("TCPIP"), s.TCPHost);
    s.AutoOpen = readInt16(store, QStringLiteral("AUTO"), s.AutoOpen);
    s.MacroRx = readCommandText(store, QStringLiteral("MACRORX"), s.MacroRx);
    s.MacroTx = readCommandText(store, QStringLiteral("MACROTX"), s.MacroTx);
    s.AutoPtt = readEqualsOne(store, QStringLiteral("AUTOPTT"));
    s.StaysOnTop = readEqualsOne(store, QStringLiteral("ONTOP"));
    s.Top = readSingle(store, QStringLiteral("TOP"));
    s.Left = readSingle(store, QStringLiteral("LEFT"));
    using namespace FootswitchSettingKeys;
    s.Footswitch.inputLine = readKey(store, InputLineKey, s.Footswitch.inputLine);
    s.Footswitch.sourceLine = readKey(store, SourceLineKey, s.Footswitch.sourceLine);
    s.Footswitch.inputActive = readKey(store, InputActiveKey, s.Footswitch.inputActive);
    s.Footswitch.txTimeout = readKey(store, TxTimeoutKey, s.Footswitch.txTimeout);
    s.Footswitch.inputDevice = readKey(store, InputDeviceKey, s.Footswitch.inputDevice);
    s.Footswitch.inputKey = readKey(store, InputKeyKey, s.Footswitch.inputKey);
    s.Footswitch.settingsFile = settingsFilePath(store);
    return s;
}

QString settingsFilePath(const SettingsStore &store)
{
    return store.fileName(StoredSettingsKeys::Program);
}

QString defaultSettingsFilePath()
{
    return QDir(SettingsStore::defaultFolder())
        .filePath(StoredSettingsKeys::Program + QStringLiteral(".ini"));
}

SettingsSnapshot snapshotOf(const StoredSettings &stored)
{
    SettingsSnapshot snapshot;
    snapshot.comPortText = stored.UnusableComPort.value_or(decimalText(qint64(stored.ComPortNum)));
    snapshot.oleSelected = stored.Link == LinkMode::Automation;
    snapshot.portText = trimSpaces(stored.TCPPort);
    snapshot.ipText = trimSpaces(stored.TCPHost);
    snapshot.autoChecked = stored.AutoOpen == 1;
    snapshot.autoPttChecked = stored.AutoPtt;
    snapshot.rxText = stored.MacroRx;
    snapshot.txText = stored.MacroTx;
    snapshot.onTopChecked = stored.StaysOnTop;
    snapshot.windowTop = stored.Top;
    snapshot.windowLeft = stored.Left;
    snapshot.footswitch = stored.Footswitch;
    return snapshot;
}

QList<SettingWrite> settingsToWrite(const SettingsSnapshot &s)
{
    // AUTOPTT goes before the command texts, unlike the reading order.
    return {
        {QStringLiteral("COMPORT"), trimSpaces(s.comPortText)},
        {QStringLiteral("LINK"), s.oleSelected ? QStringLiteral("0") : QStringLiteral("1")},
        {QStringLiteral("TCPPORT"), trimSpaces(s.portText)},
        {QStringLiteral("TCPIP"), trimSpaces(s.ipText)},
        {QStringLiteral("AUTO"), flagText(s.autoChecked)},
        {QStringLiteral("AUTOPTT"), flagText(s.autoPttChecked)},
        {QStringLiteral("MACRORX"), trimSpaces(s.rxText)},
        {QStringLiteral("MACROTX"), trimSpaces(s.txText)},
        {QStringLiteral("ONTOP"), flagText(s.onTopChecked)},
        {QStringLiteral("TOP"), decimalText(s.windowTop)},
        {QStringLiteral("LEFT"), decimalText(s.windowLeft)},
        // Untrimmed: a value Gorvik refuses must come back exactly as the operator wrote it.
        {FootswitchSettingKeys::InputLineKey, s.footswitch.inputLine},
        {FootswitchSettingKeys::SourceLineKey, s.footswitch.sourceLine},
        {FootswitchSettingKeys::InputActiveKey, s.footswitch.inputActive},
        {FootswitchSettingKeys::TxTimeoutKey, s.footswitch.txTimeout},
        {FootswitchSettingKeys::InputDeviceKey, s.footswitch.inputDevice},
        {FootswitchSettingKeys::InputKeyKey, s.footswitch.inputKey},
    };
}

void writeStoredSettings(SettingsStore &store, const SettingsSnapshot &snapshot)
{
    for (const SettingWrite &write : settingsToWrite(snapshot))
        store.write(StoredSettingsKeys::Program, StoredSettingsKeys::SetupSection, write.key,
                    write.text);
}
