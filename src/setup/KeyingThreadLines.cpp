// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "KeyingThreadLines.h"

#include "footswitch/KeyingThread.h"
#include "footswitch/SerialPortLine.h"

bool KeyingThreadLines::driveOutputs(bool dtr, bool rts, QString &error)
{
    SerialPortLine &line = m_keying.line();
    return m_keying.call([&] { return line.driveOutputs(dtr, rts, error); });
}

bool KeyingThreadLines::readInputs(ModemInputs &inputs, QString &error)
{
    SerialPortLine &line = m_keying.line();
    return m_keying.call([&] { return line.readInputs(inputs, error); });
}
