// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "SerialPortLine.h"

#include "core/StoredSettings.h"

#include <QFileInfo>

#include <sys/ioctl.h>
#include <unistd.h>

namespace {
// Nothing is meant to arrive on the footswitch's port; whatever does is dropped.
constexpr qint64 InputBufferBytes = 1024;
// While the waiter runs, one poll read in this many asks the line itself: a change in the
// instant between the waiter's read and its next wait would otherwise go unseen until the
// switch moved again.
constexpr int ReadsPerCheck = 10;

int lineBitOf(InputLine line)
{
    switch (line) {
    case InputLine::Cts:
        return TIOCM_CTS;
    case InputLine::Dcd:
        return TIOCM_CD;
    case InputLine::Ri:
        return TIOCM_RI;
    case InputLine::Dsr:
        break;
    }
    return TIOCM_DSR;
}

} // namespace

SerialPortLine::SerialPortLine(DeviceResolver deviceFor, QObject *parent)
    : QObject(parent), m_deviceFor(std::move(deviceFor))
{
    m_port.setObjectName(QStringLiteral("MSComm1"));
    m_port.setReadBufferSize(InputBufferBytes);
    connect(&m_port, &QSerialPort::readyRead, this,
            [this] { m_port.skip(m_port.bytesAvailable()); });
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialPortLine::portError);
    m_waiter.setHangUpHandler([this] { hungUp(); });
}

bool SerialPortLine::open(qint16 portNumber, const LineWiring &wiring, QString &error)
{
    m_wiring = wiring;
    const QString device = m_deviceFor(portNumber);
    m_device = device;
    m_deviceMissing = false;
    m_port.setPortName(device);
    m_port.setBaudRate(QSerialPort::Baud9600);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_deviceMissing = !QFileInfo::exists(device);
        error = openErrorText(portNumber, device);
        return false;
    }
    // Linux raises both lines at open; until the other output is down, a switch wired active
    // high reads as pressed.
    if (!raiseSource(wiring)) {
        error = tr("COM%1: %2 does not let the program set its DTR and RTS lines (%3), so the "
                   "footswitch cannot be read.")
                    .arg(portNumber)
                    .arg(device, m_port.errorString());
        m_port.close();
        return false;
    }
    watchInput();
    return true;
}

bool SerialPortLine::raiseSource(const LineWiring &wiring)
{
    const bool dtrFeeds = wiring.source == SourceLine::Dtr;
    return dtrFeeds ? m_port.setDataTerminalReady(true) && m_port.setRequestToSend(false)
                    : m_port.setRequestToSend(true) && m_port.setDataTerminalReady(false);
}

void SerialPortLine::watchInput()
{
    bool level = false;
    QString ignored;
    if (readAsserted(level, ignored))
        m_waiter.start(int(m_port.handle()), lineBitOf(m_wiring.input), level);
}

bool SerialPortLine::setWiring(const LineWiring &wiring, QString &error)
{
    m_wiring = wiring;
    if (!m_port.isOpen())
        return true;
    m_waiter.stop();
    if (!raiseSource(wiring)) {
        error = tr("%1 does not let the program set its DTR and RTS lines (%2).")
                    .arg(m_device, m_port.errorString());
        return false;
    }
    watchInput();
    return true;
}

bool SerialPortLine::driveOutputs(bool dtr, bool rts, QString &error)
{
    if (!m_port.isOpen()) {
        error = tr("The footswitch's port is closed.");
        return false;
    }
    if (!m_port.setDataTerminalReady(dtr) || !m_port.setRequestToSend(rts)) {
        error = tr("%1 does not let the program set its DTR and RTS lines (%2).")
                    .arg(m_device, m_port.errorString());
        return false;
    }
    return true;
}

bool SerialPortLine::readInputs(ModemInputs &inputs, QString &error)
{
    if (!m_port.isOpen()) {
        error = tr("The footswitch's port is closed.");
        return false;
    }
    // clearError() builds a translated text at every call; the error signal says the same.
    m_readFailed = false;
    const QSerialPort::PinoutSignals lines = m_port.pinoutSignals();
    if (m_readFailed) {
        error = m_port.errorString();
        return false;
    }
    inputs.dsr = lines.testFlag(QSerialPort::DataSetReadySignal);
    inputs.cts = lines.testFlag(QSerialPort::ClearToSendSignal);
    inputs.dcd = lines.testFlag(QSerialPort::DataCarrierDetectSignal);
    inputs.ri = lines.testFlag(QSerialPort::RingIndicatorSignal);
    return true;
}

QString SerialPortLine::openErrorText(qint16 portNumber, const QString &device) const
{
    const QByteArray path = QFile::encodeName(device);
    switch (m_port.error()) {
    case QSerialPort::DeviceNotFoundError:
        return tr("COM%1: %2 does not exist. Check the port number, or name the device for it in "
                  "%3 ([Ports] COM%1=/dev/ttyUSB0).")
            .arg(portNumber)
            .arg(device, m_settingsFile.isEmpty() ? defaultSettingsFilePath() : m_settingsFile);
    case QSerialPort::PermissionError:
        // The port reports a lock held by another program as a permission error too.
        if (::access(path.constData(), R_OK | W_OK) == 0)
            return tr("COM%1: %2 is in use by another program. Close that program, then press "
                      "OPEN again.")
                .arg(portNumber)
                .arg(device);
        return tr("COM%1: no permission to open %2. Add your user to the dialout group (sudo "
                  "adduser $USER dialout), then log in again.")
            .arg(portNumber)
            .arg(device);
    default:
        if (!QFileInfo::exists(device))
            return tr("COM%1: %2 does not exist.").arg(portNumber).arg(device);
        return tr("COM%1: %2 cannot be opened: %3.")
            .arg(portNumber)
            .arg(device, m_port.errorString());
    }
}

bool SerialPortLine::close(QString &error)
{
    Q_UNUSED(error);
    m_waiter.stop();
    m_port.close();
    return true;
}

bool SerialPortLine::isOpen() const
{
    return m_port.isOpen();
}

bool SerialPortLine::readPressed(bool &pressed, QString &error)
{
    bool asserted = false;
    if (!readAsserted(asserted, error))
        return false;
    pressed = asserted != m_wiring.activeLow;
    return true;
}

bool SerialPortLine::readAsserted(bool &asserted, QString &error)
{
    if (!m_port.isOpen()) {
        error = tr("The footswitch's port is closed.");
        return false;
    }
    // Many drivers wake a wait on RI at its trailing edge only: there the waiter may sleep
    // through a change, and every poll reads the line.
    const bool waiterSeesEveryChange = m_wiring.input != InputLine::Ri;
    if (m_waiter.isActive() && waiterSeesEveryChange && ++m_readsSinceCheck < ReadsPerCheck) {
        asserted = m_waiter.level();
        return true;
    }
    m_readsSinceCheck = 0;
    ModemInputs inputs;
    if (!readInputs(inputs, error))
        return false;
    asserted = inputs.level(m_wiring.input);
    if (m_waiter.isActive()) {
        m_waiter.confirm(asserted);
        asserted = m_waiter.level();
    }
    return true;
}

void SerialPortLine::setHangUpHandler(std::function<void()> handler)
{
    m_hangUp = std::move(handler);
}

void SerialPortLine::setEdgeHandler(std::function<void()> handler)
{
    m_waiter.setEdgeHandler(std::move(handler));
}

void SerialPortLine::portError(QSerialPort::SerialPortError error)
{
    if (error != QSerialPort::NoError)
        m_readFailed = true;
    if (!m_port.isOpen() ||
        (error != QSerialPort::ResourceError && error != QSerialPort::ReadError))
        return;
    // A pulled adapter or a hung-up line keeps reporting errors at full load until the
    // port is closed; close it from the event loop, not inside the port's own signal.
    QMetaObject::invokeMethod(this, &SerialPortLine::hungUp, Qt::QueuedConnection);
}

void SerialPortLine::hungUp()
{
    if (!m_port.isOpen())
        return;
    m_waiter.stop();
    m_port.close();
    if (m_hangUp)
        m_hangUp();
}
