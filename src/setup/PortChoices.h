// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "footswitch/PortList.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// One port the setup offers: its number, the device it opens, and the [Ports] line that
// must be written for the number to reach it.
struct PortChoiceItem
{
    qint16 number = 1;
    // What the live test opens.
    QString device;
    // [Ports] must name device for the number to reach it.
    bool needsMapping = false;
    // As the list shows it.
    QString label;
    bool exists = true;
};

namespace PortChoices {

// The ports that exist, each with the number PortList gives it, and before them the port
// the settings hold now when it is none of those (unplugged, or a path of the operator's),
// so that a setup accepted unchanged keeps it.
QList<PortChoiceItem> choices(const QList<ListedPort> &ports, const QList<MappedPort> &mapped,
                              qint16 currentNumber, const QString &currentDevice);

// The index of the choice that number names, or -1.
int indexOf(const QList<PortChoiceItem> &choices, qint16 number);

// Whether two paths lead to the same device (a by-id link and its target, say).
bool sameDevice(const QString &a, const QString &b);

} // namespace PortChoices
