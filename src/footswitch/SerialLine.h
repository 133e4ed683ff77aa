// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "core/FootswitchSettings.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// The footswitch's serial port as the program uses it: open it by number, ask whether it
// is open, read the switch. Nothing else passes over it.
class SerialLine
{
public:
    virtual ~SerialLine();

    // Opens port number portNumber with the wiring's source output raised and the other
    // output lowered, no flow control.
    virtual bool open(qint16 portNumber, const LineWiring &wiring, QString &error) = 0;
    virtual bool close(QString &error) = 0;
    virtual bool isOpen() const = 0;
    // The device the last open named, for messages about it.
    virtual QString device() const = 0;
    // The last open failed because that device does not exist.
    virtual bool deviceWasMissing() const = 0;
    // Whether the switch is pressed: the wiring's input line at its active level.
    virtual bool readPressed(bool &pressed, QString &error) = 0;
    // Called once the line has closed itself because the device went away.
    virtual void setHangUpHandler(std::function<void()> handler) = 0;
    // Called as soon as the input line has changed, where the line can tell; readPressed()
    // then gives the new position. Lines that cannot tell leave the poll to find the change.
    virtual void setEdgeHandler(std::function<void()> handler);
};
