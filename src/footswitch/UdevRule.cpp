// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "UdevRule.h"

#include <QCoreApplication>

namespace UdevRule {

QString line(const InputDeviceIdentity &identity)
{
    // id/vendor and id/product belong to the input device, the event node's parent: the
    // rule fits USB, Bluetooth and every other bus alike.
    return QStringLiteral("SUBSYSTEM==\"input\", KERNEL==\"event*\", ATTRS{id/vendor}==\"%1\", "
                          "ATTRS{id/product}==\"%2\", TAG+=\"uaccess\"")
        .arg(identity.vendor, 4, 16, QLatin1Char('0'))
        .arg(identity.product, 4, 16, QLatin1Char('0'));
}

QString forDevice(const QString &path, QString &error, const QString &systemFolder)
{
    const std::optional<InputDeviceIdentity> identity =
        InputDeviceIdentities::find(path, error, systemFolder);
    if (!identity)
        return QString();
    // A line break in a name would end the comment.
    const QString name = identity->name.isEmpty() ? path : identity->name.simplified();
    return QCoreApplication::translate("UdevRule",
                                       "# Lets the user at the screen read %1 (%2) for Gorvik.\n"
                                       "# Save this as %3, then unplug the device and plug "
                                       "it in again.\n")
               .arg(name, identity->vendorProduct(), RulesFile) +
           line(*identity) + QLatin1Char('\n');
}

} // namespace UdevRule
