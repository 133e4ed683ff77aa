// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "LineEdgeWaiter.h"
#include "SerialLine.h"

#include <QObject>
#include <QSerialPort>

#include <functional>

// The footswitch's port through QSerialPort.
class SerialPortLine : public QObject, public SerialLine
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

private:
    void portError(QSerialPort::SerialPortError error);
    void hungUp();
    QString openErrorText(qint16 portNumber, const QString &device) const;
    bool readAsserted(bool &asserted, QString &error);

    DeviceResolver m_deviceFor;
    QSerialPort m_port;
    QString m_device;
    bool m_deviceMissing = false;
    std::function<void()> m_hangUp;
    bool m_readFailed = false;
    LineWiring m_wiring;
    // After the port: the thread ends before the descriptor closes.
    LineEdgeWaiter m_waiter;
    int m_readsSinceCheck = 0;
};
