// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "PortNames.h"

#include "core/Conversions.h"
#include "core/SettingsStore.h"
#include "core/StoredSettings.h"

namespace PortNames {

QString deviceFor(SettingsStore &store, qint16 portNumber)
{
    const QString fallback = QStringLiteral("/dev/ttyS%1").arg(int(portNumber) - 1);
    const QString mapped = store.read(StoredSettingsKeys::Program, QStringLiteral("Ports"),
                                      QStringLiteral("COM%1").arg(portNumber), fallback);
    const QString device = Conversions::trimSpaces(mapped);
    return device.isEmpty() ? fallback : device;
}

} // namespace PortNames
