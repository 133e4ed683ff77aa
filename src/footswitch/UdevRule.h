// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "InputDeviceIdentity.h"

#include <QString>

// The udev rule that lets the user at the seat read one kind of input device, and nobody
// else: systemd-logind gives devices tagged "uaccess" to whoever sits at the screen.
namespace UdevRule {

// Before 73-seat-late.rules, which acts on the tag.
inline const QString RulesFile = QStringLiteral("/etc/udev/rules.d/70-gorvik-pedal.rules");

// The one line for this vendor and product.
QString line(const InputDeviceIdentity &identity);

// What --udev-rule prints for the device at path: a comment that says where the rule goes,
// then the line. Empty, with error set, when the device's vendor and product are unknown.
QString forDevice(const QString &path, QString &error,
                  const QString &systemFolder = InputDeviceIdentities::SystemFolder);

} // namespace UdevRule
