// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Who made an input device and what it calls itself.
struct InputDeviceIdentity
{
    QString name;
    quint16 vendor = 0;
    quint16 product = 0;

    // "05f3:00ff", as lsusb writes them.
    QString vendorProduct() const;
};

namespace InputDeviceIdentities {

inline const QString SystemFolder = QStringLiteral("/sys");

// What the kernel publishes in sysfs about the input device at path (links followed),
// found by the node's device number. Reading it needs no permission on the device itself.
// Empty where path is no device node or sysfs has no input device for it.
std::optional<InputDeviceIdentity> fromSystem(const QString &path,
                                              const QString &systemFolder = SystemFolder);

// What sysfs tells, else what the device answers once opened (which needs permission);
// error says why neither worked.
std::optional<InputDeviceIdentity> find(const QString &path, QString &error,
                                        const QString &systemFolder = SystemFolder);

} // namespace InputDeviceIdentities
