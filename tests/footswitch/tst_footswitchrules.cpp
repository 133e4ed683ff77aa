// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "core/GorvikState.h"
#include "footswitch/Footswitch.h"
#include "footswitch/PortDirectory.h"
#include "footswitch/SerialLine.h"
#include "keying/LinkOpener.h"
#include "keying/PttControl.h"

#include <QTest>

#include <limits>

namespace {

// The serial line where no hardware exists: a switch position and an open flag.
struct FakeLine : SerialLine
{
    bool opened = false;
    bool pressed = false;
    bool readFails = false;
    QString openFailure;
    // The open fails because the device is not there; a mapped port opens.
    bool missing = false;
    QString mappedDevice;
    QList<qint16> opens;
    LineWiring wiring;
    int closes = 0;

    bool open(qint16 port, const LineWiring &wiringAsked, QString &error) override
    {
        opens << port;
        wiring = wiringAsked;
        if (missing && mappedDevice.isEmpty()) {
            error = QStringLiteral("COM%1: /dev/ttyS%2 does not exist.").arg(port).arg(port - 1);
            return false;
        }
        if (!openFailure.isEmpty()) {
            error = openFailure;
            return false;
        }
        opened = true;
        return true;
    }
    bool close(QString &) override
    {
        ++closes;
        opened = false;
        return true;
    }
    bool isOpen() const override { return opened; }
    QString device() const override { return QStringLiteral("/dev/ttyUSB7"); }
    bool deviceWasMissing() const override { return missing && mappedDevice.isEmpty(); }
    bool readPressed(bool &isPressed, QString &error) override
    {
        if (readFails) {
            error = QStringLiteral("read failed");
            return false;
        }
        isPressed = pressed;
        return true;
    }
    void setHangUpHandler(std::function<void()>) override {}
};

// The window, the dispatch and the TCP connector as the toggle sees them; setting OPEN
// runs the handler again, as a check box's toggled signal does.
struct FakePanel : FootswitchPanel, PttControl, LinkOpener
{
    GorvikState &state;
    Footswitch *footswitch = nullptr;
    bool open = false;
    bool autoChecked = true;
    QString comPort = QStringLiteral("1");
    QStringList statusLines;
    int refreshes = 0;
    bool pollRunning = false;
    QStringList errors;
    bool tcpFails = false;
    int tcpConnects = 0;
    int closeReports = 0;
    // Whether the rig was still keyed when the link was dropped.
    QList<bool> keyedAtClose;
    QList<bool> pttChanges;
    bool pttFails = false;

    explicit FakePanel(GorvikState &s) : state(s) {}
    bool openChecked() const override { return open; }
    void setOpenChecked(bool checked) override
    {
        if (checked == open)
            return;
        open = checked;
        footswitch->toggleOpen();
    }
    void setAutoChecked(bool checked) override { autoChecked = checked; }
    QString comPortText() const override { return comPort; }
    void setStatusLine(const QString &text) override { statusLines << text; }
    void refreshStatus() override { ++refreshes; }
    void setPollRunning(bool running) override { pollRunning = running; }
    void showError(const QString &text) override { errors << text; }
    bool connect(QString &error) override
    {
        ++tcpConnects;
        error = tcpFails ? QStringLiteral("TCP ERROR - HOST = h PORT = 1") : QString();
        state.TCPConnected = !tcpFails;
        return !tcpFails;
    }
    void markDisconnected() override
    {
        ++closeReports;
        keyedAtClose << state.PTTState;
        state.TCPConnected = false;
    }
    bool setPtt(bool keyed, QString &error) override
    {
        pttChanges << keyed;
        if (pttFails) {
            error = QStringLiteral("rig not responding");
            return false;
        }
        state.PTTState = keyed;
        return true;
    }
    bool releaseLink(QString &error) override { return !state.PTTState || setPtt(false, error); }
    std::optional<int> choosePort(const QString &text, const QStringList &ports) override
    {
        choices << text;
        offered = ports;
        return chosen;
    }
    QStringList choices;
    QStringList offered;
    std::optional<int> chosen;
};

// Two ports exist; mapping one is written down and makes the line's open find it.
struct FakeDirectory : PortDirectory
{
    FakeLine &line;
    QList<std::pair<qint16, QString>> mapped;
    bool writeFails = false;

    explicit FakeDirectory(FakeLine &l) : line(l) {}
    QList<ListedPort> existingPorts() override
    {
        ListedPort usb;
        usb.device = QStringLiteral("/dev/ttyUSB0");
        usb.stableName = QStringLiteral("/dev/serial/by-id/usb-Adapter_A1-if00-port0");
        usb.description = QStringLiteral("USB serial");
        ListedPort builtIn;
        builtIn.device = QStringLiteral("/dev/ttyS1");
        return {usb, builtIn};
    }
    bool mapPort(qint16 number, const QString &device, QString &error) override
    {
        if (writeFails) {
            error = QStringLiteral("Could not write GORVIK.ini");
            return false;
        }
        mapped << std::make_pair(number, device);
        line.mappedDevice = device;
        return true;
    }
};

struct Rig
{
    GorvikState state;
    FakeLine line;
    FakePanel panel{state};
    Footswitch footswitch{state, line, panel, panel, panel};

    qint64 nowMs = 1000;

    Rig()
    {
        panel.footswitch = &footswitch;
        footswitch.setClock([this] { return nowMs; });
    }

    void pressOpen()
    {
        panel.open = true;
        footswitch.toggleOpen();
    }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            footswitch.pollOnce();
    }
};

} // namespace

class tst_FootswitchRules : public QObject
{
    Q_OBJECT

private slots:
    void switchHeldWhenOpenedKeysOnce();
    void pressAndRelease();
    void pttButtonHoldsTheSwitchOff();
    void pttButtonPressedTwice();
    void pollErrorsAreRetriedAndStillRefresh();
    void nestedRunChangesNothing();
    void tcpFailureLeavesThePortAlone();
    void tcpClearedDropsTheFlag();
    void portTextConversion_data();
    void portTextConversion();
    void openFailureRecovers();
    void missingDeviceOffersThePortsThatExist_data();
    void missingDeviceOffersThePortsThatExist();
    void closeClosesAndStopsThePoll();
    void hangUpReleasesAKeyedRig();
    void clearingOpenReleasesFirst_data();
    void clearingOpenReleasesFirst();
    void settingsReachTheLine();
    void unknownSettingOpensNothing_data();
    void unknownSettingOpensNothing();
    void heldSwitchTimesOut();
    void timeOutUnkeyFailureIsRetried();
    void pttButtonIsNotTimed();
    void timeOutOffByDefault();
};

void tst_FootswitchRules::switchHeldWhenOpenedKeysOnce()
{
    Rig rig;
    rig.line.pressed = true;
    rig.pressOpen();
    QVERIFY(rig.panel.pollRunning);
    rig.ticks(10);
    QCOMPARE(rig.panel.pttChanges, QList<bool>({true}));
    QCOMPARE(rig.panel.refreshes, 11);
}

void tst_FootswitchRules::pressAndRelease()
{
    Rig rig;
    rig.pressOpen();
    rig.ticks(2);
    rig.line.pressed = true;
    rig.ticks(3);
    rig.line.pressed = false;
    rig.ticks(3);
    QCOMPARE(rig.panel.pttChanges, QList<bool>({true, false}));
}

void tst_FootswitchRules::pttButtonHoldsTheSwitchOff()
{
    Rig rig;
    rig.pressOpen();
    // The PTT button keyed the rig while the switch is up.
    rig.state.ManualPTT = true;
    rig.state.PTTState = true;
    rig.ticks(3);
    QVERIFY(rig.state.ManualPTT);
    rig.line.pressed = true;
    rig.ticks(1);
    QVERIFY(!rig.state.ManualPTT);
    QVERIFY(rig.panel.pttChanges.isEmpty());
    rig.ticks(2);
    QVERIFY(rig.panel.pttChanges.isEmpty());
    rig.line.pressed = false;
    rig.ticks(1);
    QCOMPARE(rig.panel.pttChanges, QList<bool>({false}));
}

void tst_FootswitchRules::pttButtonPressedTwice()
{
    Rig rig;
    rig.pressOpen();
    rig.state.ManualPTT = true;
    rig.state.PTTState = false;
    rig.ticks(1);
    QVERIFY(!rig.state.ManualPTT);
    QVERIFY(rig.panel.pttChanges.isEmpty());
}

void tst_FootswitchRules::pollErrorsAreRetriedAndStillRefresh()
{
    Rig rig;
    rig.pressOpen();
    const int before = rig.panel.refreshes;
    rig.line.readFails = true;
    rig.ticks(2);
    QCOMPARE(rig.panel.refreshes, before + 2);

    rig.line.readFails = false;
    rig.line.pressed = true;
    rig.panel.pttFails = true;
    rig.ticks(3);
    QCOMPARE(rig.panel.pttChanges, QList<bool>({true, true, true}));
    QVERIFY(!rig.state.PTTState);
    QVERIFY(rig.panel.errors.isEmpty());
    rig.panel.pttFails = false;
    rig.ticks(2);
    QCOMPARE(rig.panel.pttChanges.size(), 4);
    QVERIFY(rig.state.PTTState);
}

void tst_FootswitchRules::nestedRunChangesNothing()
{
    Rig rig;
    rig.state.OpenBusy = true;
    rig.state.ManualPTT = true;
    rig.panel.open = true;
    rig.footswitch.toggleOpen();
    QCOMPARE(rig.panel.refreshes, 0);
    QVERIFY(!rig.panel.pollRunning);
    QVERIFY(rig.state.ManualPTT);
    QVERIFY(rig.line.opens.isEmpty());
}

void tst_FootswitchRules::tcpFailureLeavesThePortAlone()
{
    Rig rig;
    rig.state.LinkMode = LINK_TCP;
    rig.panel.tcpFails = true;
    rig.pressOpen();
    QCOMPARE(rig.panel.errors, QStringList({"TCP ERROR - HOST = h PORT = 1"}));
    QVERIFY(!rig.panel.open);
    QVERIFY(!rig.panel.autoChecked);
    QVERIFY(rig.line.opens.isEmpty());
    QVERIFY(!rig.panel.pollRunning);
    QVERIFY(!rig.state.OpenBusy);
}

void tst_FootswitchRules::tcpClearedDropsTheFlag()
{
    Rig rig;
    rig.state.LinkMode = LINK_TCP;
    rig.panel.tcpFails = false;
    rig.pressOpen();
    QVERIFY(rig.state.TCPConnected);
    QVERIFY(rig.line.opened);
    rig.state.ManualPTT = true;
    rig.panel.setOpenChecked(false);
    QVERIFY(!rig.state.TCPConnected);
    QCOMPARE(rig.panel.statusLines, QStringList({"Disconnected"}));
    QCOMPARE(rig.line.closes, 1);
    QVERIFY(!rig.panel.pollRunning);
    QVERIFY(!rig.state.ManualPTT);
}

void tst_FootswitchRules::portTextConversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("port");
    const int refused = std::numeric_limits<int>::min();

    // clang-format off
    QTest::newRow("plain") << "3" << 3;
    QTest::newRow("blanks around") << "  3 " << 3;
    QTest::newRow("half to even") << "2.5" << 2;
    QTest::newRow("half up to even") << "3.5" << 4;
    QTest::newRow("hexadecimal") << "&H1F" << 31;
    QTest::newRow("negative") << "-2" << -2;
    QTest::newRow("letters") << "COM3" << refused;
    QTest::newRow("trailing letters") << "3x" << refused;
    QTest::newRow("empty") << "" << refused;
    QTest::newRow("blank inside") << "1 2" << refused;
    QTest::newRow("beyond 16 bits") << "32768" << refused;
    QTest::newRow("far beyond") << "1e400" << refused;
    // clang-format on
}

void tst_FootswitchRules::portTextConversion()
{
    QFETCH(QString, text);
    QFETCH(int, port);
    Rig rig;
    rig.panel.comPort = text;
    rig.pressOpen();
    if (port == std::numeric_limits<int>::min()) {
        QCOMPARE(rig.panel.errors,
                 QStringList({QStringLiteral("\"%1\" is not a port number.").arg(text)}));
        QVERIFY(rig.line.opens.isEmpty());
        QVERIFY(!rig.panel.open);
    } else {
        QCOMPARE(rig.line.opens, QList<qint16>({qint16(port)}));
        QVERIFY(rig.panel.errors.isEmpty());
    }
}

void tst_FootswitchRules::openFailureRecovers()
{
    Rig rig;
    rig.state.TCPConnected = true;
    rig.state.ManualPTT = true;
    rig.line.openFailure = QStringLiteral("COM1: /dev/x does not exist.");
    rig.pressOpen();
    QCOMPARE(rig.panel.errors, QStringList({"COM1: /dev/x does not exist."}));
    QVERIFY(!rig.state.TCPConnected);
    QVERIFY(!rig.panel.open);
    QVERIFY(!rig.panel.autoChecked);
    QVERIFY(!rig.panel.pollRunning);
    QVERIFY(!rig.state.ManualPTT);
    QCOMPARE(rig.line.closes, 0);
    QCOMPARE(rig.panel.refreshes, 1);
}

void tst_FootswitchRules::missingDeviceOffersThePortsThatExist_data()
{
    QTest::addColumn<std::optional<int>>("chosen");
    QTest::addColumn<bool>("writeFails");
    QTest::addColumn<QString>("mappedDevice");
    QTest::addColumn<QStringList>("errors");

    const QString usb = QStringLiteral("/dev/serial/by-id/usb-Adapter_A1-if00-port0");
    // clang-format off
    QTest::newRow("the adapter, by its stable name") << std::optional<int>(0) << false << usb << QStringList();
    QTest::newRow("a built-in port, by its device") << std::optional<int>(1) << false << "/dev/ttyS1" << QStringList();
    QTest::newRow("cancelled: the error was on show") << std::optional<int>() << false << "" << QStringList();
    QTest::newRow("the settings cannot be written") << std::optional<int>(0) << true << "" << QStringList({"Could not write GORVIK.ini"});
    // clang-format on
}

// A port number that names no device need not mean a trip to the settings file: the ports
// that do exist are offered, and the one chosen is given that number.
void tst_FootswitchRules::missingDeviceOffersThePortsThatExist()
{
    QFETCH(std::optional<int>, chosen);
    QFETCH(bool, writeFails);
    QFETCH(QString, mappedDevice);
    Rig rig;
    FakeDirectory directory(rig.line);
    directory.writeFails = writeFails;
    rig.footswitch.setPortDirectory(&directory);
    rig.line.missing = true;
    rig.panel.comPort = QStringLiteral("3");
    rig.panel.chosen = chosen;
    rig.pressOpen();

    QCOMPARE(rig.panel.choices.size(), 1);
    QVERIFY(rig.panel.choices.first().startsWith("COM3: /dev/ttyS2 does not exist.\n\n"));
    QCOMPARE(
        rig.panel.offered,
        QStringList({"/dev/serial/by-id/usb-Adapter_A1-if00-port0  (USB serial)", "/dev/ttyS1"}));
    QTEST(rig.panel.errors, "errors");
    const bool opened = !mappedDevice.isEmpty();
    QCOMPARE(rig.line.opened, opened);
    QCOMPARE(rig.panel.open, opened);
    QCOMPARE(rig.panel.autoChecked, opened);
    QCOMPARE(rig.panel.pollRunning, opened);
    if (opened)
        QCOMPARE(directory.mapped, (QList<std::pair<qint16, QString>>{{qint16(3), mappedDevice}}));
}

void tst_FootswitchRules::closeClosesAndStopsThePoll()
{
    Rig rig;
    rig.pressOpen();
    rig.panel.setOpenChecked(false);
    QCOMPARE(rig.line.closes, 1);
    QVERIFY(!rig.panel.pollRunning);
    // The exit runs the handler once more: nothing is left to close.
    rig.footswitch.toggleOpen();
    QCOMPARE(rig.line.closes, 1);
    QCOMPARE(rig.panel.closeReports, 0);
}

void tst_FootswitchRules::hangUpReleasesAKeyedRig()
{
    Rig rig;
    rig.pressOpen();
    rig.line.pressed = true;
    rig.ticks(1);
    rig.line.opened = false;
    rig.footswitch.portHungUp();
    QCOMPARE(rig.panel.pttChanges, QList<bool>({true, false}));
    // Off as after a failed open, and said so; AUTO is left for the next start.
    QVERIFY(!rig.panel.open);
    QVERIFY(!rig.panel.pollRunning);
    QVERIFY(rig.panel.autoChecked);
    QCOMPARE(rig.panel.errors,
             QStringList({QStringLiteral("COM1: /dev/ttyUSB7 went away (unplugged?) \u2014 the "
                                         "footswitch is off. Press OPEN when it is back.")}));
    rig.footswitch.portHungUp();
    QCOMPARE(rig.panel.pttChanges.size(), 2);
}

void tst_FootswitchRules::clearingOpenReleasesFirst_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<bool>("unkeyFails");
    QTest::addColumn<QList<bool>>("keyedAtClose");

    // clang-format off
    QTest::newRow("automation") << int(LINK_OLE) << false << QList<bool>();
    QTest::newRow("TCP") << int(LINK_TCP) << false << QList<bool>({false});
    QTest::newRow("TCP, the unkey fails") << int(LINK_TCP) << true << QList<bool>({true});
    // clang-format on
}

// The switch keyed the rig; clearing OPEN turns the switch off, so the rig hears receive
// before the link is dropped.
void tst_FootswitchRules::clearingOpenReleasesFirst()
{
    QFETCH(int, link);
    QFETCH(bool, unkeyFails);
    Rig rig;
    rig.state.LinkMode = qint16(link);
    rig.pressOpen();
    rig.line.pressed = true;
    rig.ticks(1);
    QVERIFY(rig.state.PTTState);
    rig.panel.pttFails = unkeyFails;

    rig.panel.setOpenChecked(false);
    QCOMPARE(rig.panel.pttChanges, QList<bool>({true, false}));
    QTEST(rig.panel.keyedAtClose, "keyedAtClose");
    // A failed unkey is shown and the state stays what the rig was last told.
    QCOMPARE(rig.state.PTTState, unkeyFails);
    QCOMPARE(rig.panel.errors.size(), unkeyFails ? 1 : 0);
    QCOMPARE(rig.line.closes, 1);
}

void tst_FootswitchRules::settingsReachTheLine()
{
    Rig rig;
    rig.pressOpen();
    QCOMPARE(rig.line.wiring.input, InputLine::Dsr);
    QCOMPARE(rig.line.wiring.source, SourceLine::Dtr);
    QCOMPARE(rig.line.wiring.activeLow, false);
    rig.panel.setOpenChecked(false);

    rig.footswitch.setSettings({"CTS", "RTS", "LOW", "5"});
    rig.pressOpen();
    QCOMPARE(rig.line.wiring.input, InputLine::Cts);
    QCOMPARE(rig.line.wiring.source, SourceLine::Rts);
    QCOMPARE(rig.line.wiring.activeLow, true);
}

void tst_FootswitchRules::unknownSettingOpensNothing_data()
{
    QTest::addColumn<int>("link");
    QTest::newRow("automation") << int(LINK_OLE);
    QTest::newRow("TCP") << int(LINK_TCP);
}

void tst_FootswitchRules::unknownSettingOpensNothing()
{
    QFETCH(int, link);
    Rig rig;
    rig.state.LinkMode = qint16(link);
    rig.footswitch.setSettings({"DSR", "DTR", "HIGH", "2.5"});
    rig.pressOpen();
    QCOMPARE(rig.panel.errors.size(), 1);
    QVERIFY(rig.panel.errors.first().startsWith("TXTIMEOUT=\"2.5\""));
    QVERIFY(rig.line.opens.isEmpty());
    QCOMPARE(rig.panel.tcpConnects, 0);
    QVERIFY(!rig.panel.open);
    QVERIFY(!rig.panel.pollRunning);
    // The file is at fault, not the port: the next start tries again.
    QVERIFY(rig.panel.autoChecked);
    QVERIFY(!rig.state.OpenBusy);
}

void tst_FootswitchRules::heldSwitchTimesOut()
{
    Rig rig;
    rig.footswitch.setSettings({"DSR", "DTR", "HIGH", "2"});
    rig.pressOpen();
    rig.line.pressed = true;
    rig.ticks(1);
    rig.nowMs += 1999;
    rig.ticks(1);
    QCOMPARE(rig.panel.pttChanges, QList<bool>({true}));
    rig.nowMs += 1;
    rig.ticks(1);
    QCOMPARE(rig.panel.pttChanges, QList<bool>({true, false}));
    const QString box =
        QStringLiteral("Transmit time-out after 2 s: release the footswitch to transmit again.");
    QCOMPARE(rig.panel.errors, QStringList({box}));

    // Still held: ignored, however long.
    rig.nowMs += 10000;
    rig.ticks(5);
    QCOMPARE(rig.panel.pttChanges.size(), 2);
    rig.line.pressed = false;
    rig.ticks(1);
    QCOMPARE(rig.panel.pttChanges.size(), 2);
    rig.line.pressed = true;
    rig.ticks(1);
    QCOMPARE(rig.panel.pttChanges, QList<bool>({true, false, true}));
    // A new press has its whole time again.
    rig.nowMs += 1500;
    rig.ticks(1);
    rig.line.pressed = false;
    rig.ticks(1);
    QCOMPARE(rig.panel.pttChanges, QList<bool>({true, false, true, false}));
    QCOMPARE(rig.panel.errors.size(), 1);
}

void tst_FootswitchRules::timeOutUnkeyFailureIsRetried()
{
    Rig rig;
    rig.footswitch.setSettings({"DSR", "DTR", "HIGH", "1"});
    rig.pressOpen();
    rig.line.pressed = true;
    rig.ticks(1);
    rig.panel.pttFails = true;
    rig.nowMs += 1000;
    rig.ticks(1);
    QCOMPARE(rig.panel.errors.size(), 1);
    QVERIFY2(rig.panel.errors.first().endsWith("rig not responding"),
             qPrintable(rig.panel.errors.first()));
    QVERIFY(rig.state.PTTState);
    rig.ticks(2);
    QCOMPARE(rig.panel.pttChanges, QList<bool>({true, false, false, false}));
    rig.panel.pttFails = false;
    rig.ticks(1);
    QVERIFY(!rig.state.PTTState);
    rig.ticks(3);
    QCOMPARE(rig.panel.pttChanges.size(), 5);
    QCOMPARE(rig.panel.errors.size(), 1);
}

void tst_FootswitchRules::pttButtonIsNotTimed()
{
    Rig rig;
    rig.footswitch.setSettings({"DSR", "DTR", "HIGH", "1"});
    rig.pressOpen();
    rig.state.ManualPTT = true;
    rig.state.PTTState = true;
    for (int i = 0; i < 5; ++i) {
        rig.nowMs += 1000;
        rig.ticks(1);
    }
    QVERIFY(rig.state.PTTState);
    QVERIFY(rig.panel.pttChanges.isEmpty());
    QVERIFY(rig.panel.errors.isEmpty());
}

void tst_FootswitchRules::timeOutOffByDefault()
{
    Rig rig;
    rig.pressOpen();
    rig.line.pressed = true;
    rig.ticks(1);
    rig.nowMs += qint64(MaxTxTimeoutSeconds) * 1000 * 10;
    rig.ticks(1);
    QCOMPARE(rig.panel.pttChanges, QList<bool>({true}));
    QVERIFY(rig.panel.errors.isEmpty());
}

QTEST_GUILESS_MAIN(tst_FootswitchRules)
#include "tst_footswitchrules.moc"
