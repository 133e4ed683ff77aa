// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "core/FootswitchSettings.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class KeyingThread;
class ModemLines;
class SerialPortLine;

// The switch as the setup reads it: on the port the footswitch holds open, through the
// footswitch and its line on the keying thread (whose keying the setup pauses); on any other
// port, through a line of its own, opened for as long as the setup looks at it.
class SwitchProbe : public QObject
{
    Q_OBJECT

public:
    explicit SwitchProbe(KeyingThread &keying, QObject *parent = nullptr);
    ~SwitchProbe() override;

    // Reads device, port number number, with wiring from now on; false, with the port's own
    // message, when it cannot be opened.
    bool watch(qint16 number, const QString &device, const LineWiring &wiring, QString &error);
    // Reads the same port with another wiring, and reports the switch's position at once.
    bool setWiring(const LineWiring &wiring, QString &error);
    // Lets go of the port. The footswitch's own port gets back the wiring it had, unless
    // keepWiring is set.
    void stop(bool keepWiring = false);

    bool isWatching() const;
    // Reads through the footswitch's own open port.
    bool isShared() const { return m_shared; }
    // The lines one by one, for finding the wiring; null while nothing is watched.
    ModemLines *lines();
    LineWiring wiring() const { return m_wiring; }

signals:
    void pressedChanged(bool pressed);
    // The port went away or could not be read.
    void failed(const QString &error);

private:
    void readKeyingLine();
    void readOwnLine();
    // Only changes go out, whichever read found them.
    void report(bool pressed);
    void closeOwnLine();

    KeyingThread &m_keying;
    // The footswitch's own line, reached on its thread.
    std::unique_ptr<ModemLines> m_keyingLines;
    std::unique_ptr<SerialPortLine> m_ownLine;
    QString m_ownDevice;
    QTimer m_poll;
    bool m_shared = false;
    LineWiring m_wiring;
    // What the footswitch's own port was read with before the setup changed it.
    LineWiring m_keyingWiring;
    bool m_reported = false;
    bool m_pressed = false;
};
