#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// The footswitch's serial port as the program uses it: open it by number, ask
// whether it is open, read DSR. Nothing else passes over it.
class SerialLine
{
public:
    virtual ~SerialLine();

    // Opens port number portNumber with DTR raised and RTS lowered, no flow control.
    virtual bool open(qint16 portNumber, QString &error) = 0;
    virtual bool close(QString &error) = 0;
    virtual bool isOpen() const = 0;
    // The device the last open named, for messages about it.
    virtual QString device() const = 0;
    // The last open failed because that device does not exist.
    virtual bool deviceWasMissing() const = 0;
    // DSR asserted: the footswitch is pressed.
    virtual bool readDsr(bool &asserted, QString &error) = 0;
    // Called once the line has closed itself because the device went away.
    virtual void setHangUpHandler(std::function<void()> handler) = 0;
    // Called as soon as DSR has changed, where the line can tell; readDsr() then gives the
    // new level. Lines that cannot tell leave the poll to find the change.
    virtual void setEdgeHandler(std::function<void()> handler);
};
