// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "footswitch/PortDirectory.h"

// The serial ports a test says exist, and no others; mapping one is refused.
class FixedPortDirectory : public PortDirectory
{
public:
    QList<ListedPort> existingPorts() override { return listed; }
    bool mapPort(qint16, const QString &, QString &) override { return false; }

    QList<ListedPort> listed;
};
