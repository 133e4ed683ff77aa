// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>

#include <functional>

// What the footswitch's rules read, whatever the switch hangs on: the serial port's modem
// lines or a pedal's key. Each kind opens in its own way; from then on they are alike.
class SwitchLine
{
public:
    virtual ~SwitchLine();

    virtual bool close(QString &error) = 0;
    virtual bool isOpen() const = 0;
    // The device the last open named, for messages about it.
    virtual QString device() const = 0;
    // The last open failed because that device does not exist.
    virtual bool deviceWasMissing() const = 0;
    // Whether the switch is pressed now.
    virtual bool readPressed(bool &pressed, QString &error) = 0;
    // Called once the line has closed itself because the device went away.
    virtual void setHangUpHandler(std::function<void()> handler) = 0;
    // Called as soon as the switch has moved, where the line can tell; readPressed() then
    // gives the new position. Lines that cannot tell leave the poll to find the change.
    virtual void setEdgeHandler(std::function<void()> handler);
};
