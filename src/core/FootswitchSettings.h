// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>

#include <chrono>

// Which modem input the switch drives, and which output feeds it.
enum class InputLine
{
    Dsr,
    Cts,
    Dcd,
    Ri,
};

enum class SourceLine
{
    Dtr,
    Rts,
};

// How the switch is wired to the port. The source output is raised after the open and
// the other output lowered.
struct LineWiring
{
    InputLine input = InputLine::Dsr;
    SourceLine source = SourceLine::Dtr;
    // The input lowered means pressed.
    bool activeLow = false;
};

// The footswitch's keys as the operator wrote them. They are kept as text so that a value
// Gorvik does not know goes back into the file unchanged; OPEN checks them.
struct FootswitchSettingTexts
{
    QString inputLine = QStringLiteral("DSR");
    QString sourceLine = QStringLiteral("DTR");
    QString inputActive = QStringLiteral("HIGH");
    QString txTimeout = QStringLiteral("0");
    // An input device (a USB pedal) instead of the serial line, and its key; an empty
    // device leaves the footswitch on the serial line.
    QString inputDevice;
    QString inputKey;
    // The file they were read from, which a refusal names; empty: the user's GORVIK.ini.
    QString settingsFile;
};

struct FootswitchSettings
{
    LineWiring wiring;
    // 0: the footswitch may hold the rig keyed for as long as it likes.
    std::chrono::seconds txTimeout{0};
    // Empty: the serial line with the wiring above.
    QString inputDevice;
    // The key of inputDevice that is the footswitch; 0 while no device is set.
    int inputKey = 0;
};

namespace FootswitchSettingKeys {
inline const QString InputLineKey = QStringLiteral("INPUTLINE");
inline const QString SourceLineKey = QStringLiteral("SOURCELINE");
inline const QString InputActiveKey = QStringLiteral("INPUTACTIVE");
inline const QString TxTimeoutKey = QStringLiteral("TXTIMEOUT");
inline const QString InputDeviceKey = QStringLiteral("INPUTDEVICE");
inline const QString InputKeyKey = QStringLiteral("INPUTKEY");
} // namespace FootswitchSettingKeys

constexpr int MaxTxTimeoutSeconds = 3600;

// False when a text is not one of its key's values; error then names each such key and
// what it may hold.
bool parseFootswitchSettings(const FootswitchSettingTexts &texts, FootswitchSettings &settings,
                             QString &error);
