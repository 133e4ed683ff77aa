// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "footswitch/ModemLines.h"

class KeyingThread;

// The footswitch's own line, one line at a time, for finding the wiring on the port it
// holds open: each step runs on the keying thread, which the port belongs to.
class KeyingThreadLines : public ModemLines
{
public:
    explicit KeyingThreadLines(KeyingThread &keying) : m_keying(keying) {}

    bool driveOutputs(bool dtr, bool rts, QString &error) override;
    bool readInputs(ModemInputs &inputs, QString &error) override;

private:
    KeyingThread &m_keying;
};
