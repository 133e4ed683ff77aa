// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "LineEdgeWaiter.h"
#include "ModemLines.h"
#include "SerialLine.h"

#include <QObject>
#include <QSerialPort>

#include <functional>

// The footswitch's port through QSerialPort. Its lines one by one (ModemLines) serve the
// setup, which finds the wiring and tests the switch on the port the keying uses.
class SerialPortLine : public QObject, public SerialLine, public ModemLines
{
    Q_OBJECT

public:
    using DeviceResolver = std::function<QString(qint16 portNumber)>;

    explicit SerialPortLine(DeviceResolver deviceFor, QObject *parent = nullptr);

    bool open(qint16 portNumber, const LineWiring &wiring, QString &error) override;
    bool close(QString &error) override;
    bool isOpen() const override;
    QString device() const override { return m_device; }
    bool deviceWasMissing() const override { return m_deviceMissing; }
    bool readPressed(bool &pressed, QString &error) override;
    void setHangUpHandler(std::function<void()> handler) override;
    void setEdgeHandler(std::function<void()> handler) override;

    // Another wiring for the open port: its source raised, the other output lowered, and
    // its input watched from now on. On a closed port, for the next open.
    bool setWiring(const LineWiring &wiring, QString &error);
    LineWiring wiring() const { return m_wiring; }

    bool driveOutputs(bool dtr, bool rts, QString &error) override;
    bool readInputs(ModemInputs &inputs, QString &error) override;

    // The settings file that [Ports] lives in, which the message about a missing device
    // names; the user's GORVIK.ini unless set.
    void setSettingsFile(const QString &path) { m_settingsFile = path; }

private:
    void portError(QSerialPort::SerialPortError error);
    void hungUp();
    QString openErrorText(qint16 portNumber, const QString &device) const;
    bool readAsserted(bool &asserted, QString &error);
    bool raiseSource(const LineWiring &wiring);
    void watchInput();

    DeviceResolver m_deviceFor;
    QSerialPort m_port;
    QString m_device;
    bool m_deviceMissing = false;
    std::function<void()> m_hangUp;
    bool m_readFailed = false;
    LineWiring m_wiring;
    QString m_settingsFile;
    // After the port: the thread ends before the descriptor closes.
    LineEdgeWaiter m_waiter;
    int m_readsSinceCheck = 0;
};
