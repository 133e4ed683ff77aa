// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "core/Colours.h"
#include "window/StatusRefresh.h"

#include <QTest>

class tst_StatusRefresh : public QObject
{
    Q_OBJECT

private slots:
    void enables_data();
    void enables();
    void statusLine_data();
    void statusLine();
    void portIndicator_data();
    void portIndicator();
};

void tst_StatusRefresh::enables_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("link");
    QTest::addColumn<bool>("autoPtt");
    // Expected: port box and options, address boxes, AUTO PTT, command boxes.
    QTest::addColumn<bool>("portAndOptions");
    QTest::addColumn<bool>("address");
    QTest::addColumn<bool>("autoPttEnabled");
    QTest::addColumn<bool>("macros");

    // clang-format off
    QTest::newRow("closed, OLE") << false << int(LinkMode::Automation) << false << true << false << true << true;
    QTest::newRow("closed, OLE, AUTO PTT") << false << int(LinkMode::Automation) << true << true << false << true << false;
    QTest::newRow("closed, TCP") << false << int(LinkMode::Tcp) << false << true << true << false << true;
    QTest::newRow("closed, TCP, AUTO PTT") << false << int(LinkMode::Tcp) << true << true << true << false << true;
    QTest::newRow("open, OLE") << true << int(LinkMode::Automation) << false << false << false << true << true;
    QTest::newRow("open, OLE, AUTO PTT") << true << int(LinkMode::Automation) << true << false << false << true << false;
    QTest::newRow("open, TCP") << true << int(LinkMode::Tcp) << false << false << false << false << true;
    QTest::newRow("open, TCP, AUTO PTT") << true << int(LinkMode::Tcp) << true << false << false << false << true;
    // clang-format on
}

void tst_StatusRefresh::enables()
{
    QFETCH(bool, open);
    QFETCH(int, link);
    QFETCH(bool, autoPtt);

    StatusInputs in;
    in.openChecked = open;
    in.link = LinkMode(link);
    in.tcpOptionSelected = LinkMode(link) == LinkMode::Tcp;
    in.autoPttChecked = autoPtt;
    const StatusView view = computeStatus(in);

    QFETCH(bool, portAndOptions);
    QCOMPARE(view.txtComPortEnabled, portAndOptions);
    QCOMPARE(view.optOleEnabled, portAndOptions);
    QCOMPARE(view.optTcpEnabled, portAndOptions);
    QFETCH(bool, address);
    QCOMPARE(view.txtIPEnabled, address);
    QCOMPARE(view.txtPortEnabled, address);
    QFETCH(bool, autoPttEnabled);
    QCOMPARE(view.chkAUTOPTTEnabled, autoPttEnabled);
    QFETCH(bool, macros);
    QCOMPARE(view.txtMacroEnabled, macros);
}

void tst_StatusRefresh::statusLine_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("caption");
    // INPUTDEVICE; none unless the row says.
    QTest::addColumn<QString>("pedal");

    const QString byId = QStringLiteral("/dev/input/by-id/usb-PCsensor_FootSwitch-event-kbd");
    // clang-format off
    QTest::newRow("OLE, open") << int(LinkMode::Automation) << false << true << 1 << "OLE Link - PORT 1: OPEN" << QString();
    QTest::newRow("OLE, closed") << int(LinkMode::Automation) << false << false << 1 << "OLE Link - PORT1: CLOSED" << QString();
    QTest::newRow("TCP connected, open")
        << int(LinkMode::Tcp) << true << true << 3 << "TCP: 127.0.0.1 Port 9200 - PORT 3: OPEN" << QString();
    QTest::newRow("TCP disconnected, closed")
        << int(LinkMode::Tcp) << false << false << 3 << "TCP Disconnected - PORT3: CLOSED" << QString();
    QTest::newRow("negative port") << int(LinkMode::Automation) << false << false << -2 << "OLE Link - PORT-2: CLOSED" << QString();
    QTest::newRow("OLE ignores the TCP flag")
        << int(LinkMode::Automation) << true << false << 12 << "OLE Link - PORT12: CLOSED" << QString();
    QTest::newRow("widest port") << int(LinkMode::Automation) << false << true << -32768
                                 << "OLE Link - PORT -32768: OPEN" << QString();
    QTest::newRow("pedal, OLE, open") << int(LinkMode::Automation) << false << true << 1
                                      << "OLE Link - PEDAL PCsensor_FootSwitch: OPEN" << byId;
    QTest::newRow("pedal, OLE, closed") << int(LinkMode::Automation) << false << false << 1
                                        << "OLE Link - PEDAL PCsensor_FootSwitch: CLOSED" << byId;
    QTest::newRow("pedal, TCP connected, open")
        << int(LinkMode::Tcp) << true << true << 3
        << "TCP: 127.0.0.1 Port 9200 - PEDAL PCsensor_FootSwitch: OPEN" << byId;
    QTest::newRow("pedal, TCP connected, closed")
        << int(LinkMode::Tcp) << true << false << 3
        << "TCP: 127.0.0.1 Port 9200 - PEDAL PCsensor_FootSwitch: CLOSED" << byId;
    QTest::newRow("pedal, TCP disconnected, open")
        << int(LinkMode::Tcp) << false << true << 3 << "TCP Disconnected - PEDAL PCsensor_FootSwitch: OPEN" << byId;
    QTest::newRow("pedal, TCP disconnected, closed")
        << int(LinkMode::Tcp) << false << false << 3 << "TCP Disconnected - PEDAL PCsensor_FootSwitch: CLOSED" << byId;
    QTest::newRow("pedal by its interface's name")
        << int(LinkMode::Automation) << false << true << 1 << "OLE Link - PEDAL Foot_Pedal_01: OPEN"
        << "/dev/input/by-id/usb-Foot_Pedal_01-if01-event-joystick";
    QTest::newRow("pedal by its node") << int(LinkMode::Automation) << false << true << 1
                                       << "OLE Link - PEDAL event7: OPEN" << "/dev/input/event7";
    QTest::newRow("blank pedal is the port") << int(LinkMode::Automation) << false << true << 1
                                             << "OLE Link - PORT 1: OPEN" << "  ";
    // clang-format on
}

void tst_StatusRefresh::statusLine()
{
    QFETCH(int, link);
    QFETCH(bool, connected);
    QFETCH(bool, open);
    QFETCH(int, port);
    QFETCH(QString, pedal);

    StatusInputs in;
    in.pedal = pedal;
    in.link = LinkMode(link);
    in.linkConnected = connected;
    in.openChecked = open;
    in.portNumber = qint16(port);
    in.serverHost = QStringLiteral("127.0.0.1");
    in.serverPort = QStringLiteral("9200");
    QTEST(computeStatus(in).caption, "caption");
}

void tst_StatusRefresh::portIndicator_data()
{
    QTest::addColumn<bool>("openChecked");
    QTest::addColumn<bool>("portOpen");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("words");

    const QString closed = QStringLiteral("Port closed");
    // clang-format off
    QTest::newRow("closed") << false << false << false << Colours::ButtonFace << closed;
    QTest::newRow("closed, manual PTT") << false << false << true << Colours::ButtonFace << closed;
    QTest::newRow("open") << true << true << false << Colours::Green << "Port open";
    QTest::newRow("open, manual PTT") << true << true << true << Colours::Yellow
                                      << "Manual PTT holds the footswitch";
    // clang-format on
    // The port's own answer counts, not the toggle.
    // clang-format off
    QTest::newRow("toggle set, port closed") << true << false << false << Colours::ButtonFace
                                             << closed;
    // clang-format on
}

void tst_StatusRefresh::portIndicator()
{
    QFETCH(bool, openChecked);
    QFETCH(bool, portOpen);
    QFETCH(bool, manual);

    StatusInputs in;
    in.openChecked = openChecked;
    in.portOpen = portOpen;
    in.pttFromButton = manual;
    const StatusView view = computeStatus(in);
    QTEST(view.portIndicator, "colour");
    // Said in words as well, for a screen reader.
    QTEST(view.portIndicatorText, "words");
}

QTEST_GUILESS_MAIN(tst_StatusRefresh)
#include "tst_statusrefresh.moc"
