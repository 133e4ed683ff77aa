// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "PortDirectory.h"

#include "core/SettingsStore.h"
#include "core/StoredSettings.h"

QList<ListedPort> SystemPortDirectory::existingPorts()
{
    return PortList::availablePorts();
}

bool SystemPortDirectory::mapPort(qint16 number, const QString &device, QString &error)
{
    m_store.write(StoredSettingsKeys::Program, QStringLiteral("Ports"),
                  QStringLiteral("COM%1").arg(number), device);
    // Now rather than at the exit: the operator chose it for good.
    QString syncError;
    if (m_store.sync(&syncError))
        return true;
    error = syncError;
    return false;
}
