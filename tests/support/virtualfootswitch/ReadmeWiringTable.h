// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "VirtualFootswitch.h"

#include <QList>
#include <QString>

// One row of the README's pin table: a wiring and where its switch and resistor go.
struct ReadmeWiringRow
{
    QString text;
    VirtualFootswitch::Input input = VirtualFootswitch::Input::Dsr;
    VirtualFootswitch::Output source = VirtualFootswitch::Output::Dtr;
    bool activeLow = false;
    // Switch and resistor, each a wire from one pin to another, on DB9 and on DB25.
    int db9[4] = {};
    int db25[4] = {};
};

// The table under "Wiring the footswitch", read as an operator reads it; empty, with
// error set, when the file cannot be read.
QList<ReadmeWiringRow> readmeWiringTable(const QString &readmePath, QString *error);
