// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "SwitchLine.h"
#include "core/FootswitchSettings.h"

#include <QString>
#include <QtGlobal>

// The footswitch's serial port as the program uses it: open it by number, then read the
// switch on its modem lines. Nothing else passes over it.
class SerialLine : public SwitchLine
{
public:
    // Opens port number portNumber with the wiring's source output raised and the other
    // output lowered, no flow control. readPressed() reads the wiring's input line at its
    // active level.
    virtual bool open(qint16 portNumber, const LineWiring &wiring, QString &error) = 0;
};
