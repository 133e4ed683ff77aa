// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "InputDeviceIdentity.h"

#include <QList>
#include <QString>

#include <optional>

// An input device as listing finds it: opened for its queries, never grabbed, closed again.
struct ListedInputDevice
{
    // /dev/input/event5
    QString device;
    // Its link in /dev/input/by-id (else by-path), which keeps its name whatever the plugging
    // order; empty when it has none.
    QString stableName;
    // From the device, else from sysfs; empty where neither tells.
    std::optional<InputDeviceIdentity> identity;
    QList<int> keys;
    // Why the device could not be read ("no permission"); empty when it was.
    QString problem;
};

namespace InputDeviceList {

inline const QString InputFolder = QStringLiteral("/dev/input");

// The event devices in inputFolder, those with a stable name first.
QList<ListedInputDevice> devices(const QString &inputFolder = InputFolder,
                                 const QString &systemFolder = InputDeviceIdentities::SystemFolder);

// The listing that --list-inputs prints.
QString format(const QList<ListedInputDevice> &devices);

} // namespace InputDeviceList
