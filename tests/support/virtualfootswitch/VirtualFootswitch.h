// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "ModemEvent.h"

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

namespace FakeModem {
struct State;
}
class ModemStateFolder;

// A footswitch wired to a serial port, for tests: a pseudo-terminal whose modem lines
// the preload library (gorvik_fakemodem) provides. As first wired, DSR follows DTR while
// the switch is pressed and RTS while it is released; setWiring() moves the wires. Every
// open, line change and read of the input line is logged with its time, from whichever
// process made it.
//
// The preload must be in the process that opens the port: tests registered with
// gorvik_add_footswitch_test have it, and addTo()/childEnvironment() give it to a child.
// Every footswitch of a process shares one state folder, named by the environment
// variable stateFolderVariable() while any footswitch exists.
class VirtualFootswitch
{
public:
    enum class Input
    {
        Dsr,
        Cts,
        Dcd,
        Ri,
    };
    enum class Output
    {
        Dtr,
        Rts,
    };
    enum class Connector
    {
        Db9,
        Db25,
    };

    VirtualFootswitch();
    ~VirtualFootswitch();
    VirtualFootswitch(const VirtualFootswitch &) = delete;
    VirtualFootswitch &operator=(const VirtualFootswitch &) = delete;

    // Opens a pseudo-terminal pair (the master stays with this object, in raw mode) and
    // registers its slave with the preload library. The switch starts released, with
    // both lines low until a process opens the port.
    bool create(QString *error = nullptr);
    bool isCreated() const;
    // /dev/pts/N: what the program opens.
    QString devicePath() const;
    // Writes COM<portNumber>=devicePath() into [Ports] of <configFolder>/GORVIK.ini,
    // keeping everything else the file holds.
    void mapPort(const QString &configFolder, int portNumber) const;

    // Wires the switch to input. Active high, the switch joins it to source and the 10 kOhm
    // resistor to the other output; active low, the switch joins it to the other output and
    // the resistor to source. So a program must raise source and lower the other output for
    // the switch to read as it should. Only the wired input line is ever asserted, and a
    // TIOCMIWAIT wakes only for it (for RI only when it falls, as the common UART driver's).
    void setWiring(Input input, Output source, bool activeLow);
    // Wires the switch and the resistor by the connector's pin numbers, as the README's pin
    // table gives them ("6-4": a wire from pin 6 to pin 4). Each wire joins an input pin
    // (DSR, CTS, DCD or RI) to an output pin (DTR or RTS), both the same input. False, with
    // the wiring unchanged, for any other pins.
    bool wireByPins(Connector connector, int switchFrom, int switchTo, int resistorFrom,
                    int resistorTo, QString *error = nullptr);
    // The switch wired to these inputs at once (a solder bridge between two), or to none.
    void setInputs(const QList<Input> &inputs);
    // Without its resistor a released switch leaves the input open, and an open RS-232
    // input reads low. The resistor goes back where the last wiring put it.
    void setResistorFitted(bool fitted);

    void press();
    void release();
    void setPressed(bool pressed);
    bool isPressed() const;
    // Moves the switch to pressed as a worn contact does: a burst of flips, gapUs apart,
    // that ends in the new position.
    void bounceTo(bool pressed, int flips = 6, int gapUs = 500);

    // Makes TIOCMIWAIT fail with ENOTTY, as on a driver without it; for the next waits.
    void setEdgeWaitRefused(bool refused);
    // Threads blocked in TIOCMIWAIT on the port now, in any process.
    int edgeWaiters() const;

    // The line levels as the last process left them.
    bool dtr() const;
    bool rts() const;
    // What a read of the input line (DSR unless rewired) would give now.
    bool dsr() const;

    // The log, oldest first: the last 4096 entries at most.
    QList<ModemEvent> events() const;
    // Only the entries logged since eventCount() returned mark.
    QList<ModemEvent> eventsSince(qint64 mark) const;
    // How many entries were ever logged, including those the log has dropped.
    qint64 eventCount() const;
    // Reads of the input line (DSR unless rewired).
    int dsrReads() const;

    // Closes the master side: the program's port sees the line hung up (reads end,
    // modem ioctls fail with EIO, a TIOCMIWAIT in progress ends with EIO), as when a USB
    // adapter is pulled.
    void hangUp();
    bool isHungUp() const;

    // The folder that holds the state files, shared by every footswitch of the process.
    QString stateFolder() const;
    // Gives a child process the preload (after any library already preloaded, so that a
    // sanitizer's runtime stays first) and this process's state folder.
    void addTo(QProcessEnvironment &environment) const;
    // This process's environment with addTo() applied, for QProcess::setEnvironment.
    QStringList childEnvironment() const;

    // Whether the preload library is loaded in this process.
    static bool preloadActive();
    static QString preloadPath();
    static QString stateFolderVariable();
    // The clock of the log's timestamps.
    static qint64 monotonicNs();

private:
    void destroy();

    std::shared_ptr<ModemStateFolder> m_folder;
    FakeModem::State *m_state = nullptr;
    int m_master = -1;
    int m_stateFile = -1;
    int m_ptsNumber = -1;
    QString m_devicePath;
    QString m_statePath;
    // The output the resistor joins, as a TIOCM bit, while it is fitted.
    int m_resistorSide = 0;
};
