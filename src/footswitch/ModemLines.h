// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "core/FootswitchSettings.h"

#include <QString>

// The levels of the four modem inputs at one moment.
struct ModemInputs
{
    bool dsr = false;
    bool cts = false;
    bool dcd = false;
    bool ri = false;

    bool level(InputLine line) const;
    bool operator==(const ModemInputs &other) const = default;
};

// The modem lines of an open port, one by one: what finding the wiring needs of it.
class ModemLines
{
public:
    virtual ~ModemLines();
    // Sets the two outputs.
    virtual bool driveOutputs(bool dtr, bool rts, QString &error) = 0;
    // Reads the four inputs as they are now.
    virtual bool readInputs(ModemInputs &inputs, QString &error) = 0;
};
