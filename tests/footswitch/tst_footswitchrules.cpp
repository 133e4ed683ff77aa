// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "PrivateBus.h"
#include "RigsimProcess.h"
#include "core/PttState.h"
#include "footswitch/Footswitch.h"
#include "footswitch/PortDirectory.h"
#include "footswitch/SerialLine.h"
#include "keying/Keyer.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <chrono>
#include <limits>
#include <sys/socket.h>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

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
    std::function<void()> hungUp;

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
    void setHangUpHandler(std::function<void()> handler) override { hungUp = std::move(handler); }

    // The adapter is pulled out: the line closes itself and says so.
    void hangUp()
    {
        opened = false;
        hungUp();
    }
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

// The automation service as the rig: rigsim on the test's private bus. It can be swapped
// for one that answers every call with "rig not responding"; the command texts it was
// sent, failed or not, are kept in order across the swap.
class AutomationRig
{
public:
    bool start(bool failing = false)
    {
        if (m_rigsim.isRunning())
            m_heard = heard();
        m_rigsim.stop();
        QStringList arguments{QStringLiteral("--no-tcp")};
        if (failing)
            arguments << QStringLiteral("--fail");
        QString error;
        if (m_rigsim.start(arguments, &error))
            return true;
        qWarning("%s", qPrintable(error));
        return false;
    }

    QStringList heard()
    {
        // Each call is logged before it is answered, so a short wait finds them all.
        m_rigsim.waitForCommandCount(std::numeric_limits<int>::max(), 150);
        return m_heard + commandTexts();
    }

private:
    QStringList commandTexts()
    {
        static const QRegularExpression sent(
            QStringLiteral("^dbus SendRigCommand 43 0 0 0 \"(.*)\"$"));
        QStringList texts;
        for (const QString &command : m_rigsim.commands()) {
            const QRegularExpressionMatch match = sent.match(command);
            if (match.hasMatch())
                texts << match.captured(1);
        }
        return texts;
    }

    RigsimProcess m_rigsim;
    QStringList m_heard;
};

// The rig server of the TCP link: a listener of the test's own on 127.0.0.1.
class TcpRig
{
public:
    // Stalled: the server takes as little as the system lets it and never reads, so
    // whatever a client sends beyond that waits on the client's side.
    bool listen(bool stalled = false)
    {
        m_stalled = stalled;
        if (!m_server.listen(QHostAddress::LocalHost, 0))
            return false;
        if (!stalled)
            return true;
        // Inherited by the accepted socket, and its window is set from it.
        const int smallest = 1;
        return ::setsockopt(int(m_server.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &smallest,
                            sizeof smallest) == 0;
    }
    QString port() const { return QString::number(m_server.serverPort()); }

    // Accepts who knocked and reads what came.
    QByteArray received()
    {
        while (m_server.hasPendingConnections()) {
            m_peer = m_server.nextPendingConnection();
            ++m_connections;
            if (m_stalled)
                m_peer->setReadBufferSize(1);
        }
        if (m_peer && !m_stalled)
            m_bytes += m_peer->readAll();
        return m_bytes;
    }
    int connections()
    {
        received();
        return m_connections;
    }

private:
    QTcpServer m_server;
    QTcpSocket *m_peer = nullptr;
    QByteArray m_bytes;
    int m_connections = 0;
    bool m_stalled = false;
};

// The footswitch on a scripted line, keying through a real keyer.
struct Station
{
    FakeLine line;
    Keyer keyer;
    Footswitch footswitch{line, keyer};
    milliseconds now{1000};

    QSignalSpy opened{&footswitch, &Footswitch::openChanged};
    QSignalSpy portOpened{&footswitch, &Footswitch::portOpenChanged};
    QSignalSpy overridden{&footswitch, &Footswitch::overrideChanged};
    QSignalSpy pressed{&footswitch, &Footswitch::pressedChanged};
    QSignalSpy autoDropped{&footswitch, &Footswitch::autoOpenDropped};
    QSignalSpy choices{&footswitch, &Footswitch::portChoiceOffered};
    QSignalSpy failures{&footswitch, &Footswitch::failure};
    QSignalSpy keyerFailures{&keyer, &Keyer::failure};
    QSignalSpy notices{&keyer, &Keyer::notice};
    QSignalSpy recoveries{&keyer, &Keyer::recovered};
    QSignalSpy keyings{&keyer, &Keyer::pttChanged};
    QSignalSpy noAnswers{&keyer, &Keyer::connectNoAnswer};
    QSignalSpy waits{&keyer, &Keyer::connectWaiting};
    // Whether the rig was still keyed each time the TCP link was dropped.
    QList<bool> keyedAtClose;

    Station()
    {
        footswitch.setClock([this] { return now; });
        footswitch.setPortText(QStringLiteral("1"));
        // The test ticks by hand: the poll's timer runs, but never fires within a test.
        footswitch.pollTimer().setInterval(24h);
        keyer.setCommands(QStringLiteral("RX;"), QStringLiteral("TX;"));
        // As the window's load does: a rig that fails later fails on its commands.
        keyer.findAutomationService();
        QObject::connect(&keyer, &Keyer::connectedChanged, &keyer, [this](bool connected) {
            if (!connected)
                keyedAtClose << keyer.isKeyed();
        });
    }

    void useServer(TcpRig &server)
    {
        keyer.setLink(LinkMode::Tcp);
        keyer.setServer(QStringLiteral("127.0.0.1"), server.port());
    }
    void pressOpen() { footswitch.setOpen(true); }
    bool pollRunning() { return footswitch.pollTimer().isActive(); }
    // Each tick waits for the service's answer to what it asked, as the poll's 100 ms do.
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            footswitch.pollOnce();
            settle();
        }
    }
    void settle()
    {
        (void)QTest::qWaitFor([this] { return !keyer.isBusy(); }, 5000);
    }
    // The boxes the window would show: the footswitch's and the keyer's.
    QStringList errors() const
    {
        QStringList texts;
        for (const QSignalSpy *spy : {&failures, &keyerFailures}) {
            for (const QList<QVariant> &report : *spy)
                texts << report.value(0).toString();
        }
        return texts;
    }
};

} // namespace

class tst_FootswitchRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void switchHeldWhenOpenedKeysOnce();
    void pressAndRelease();
    void pttButtonHoldsTheSwitchOff();
    void pttButtonPressedTwice();
    void pollErrorsAreRetried();
    void openRefusedWhileItRuns_data();
    void openRefusedWhileItRuns();
    void tcpFailureLeavesThePortAlone();
    void tcpClearedDropsTheLink();
    void portTextConversion_data();
    void portTextConversion();
    void openFailureRecovers_data();
    void openFailureRecovers();
    void missingDeviceOffersThePortsThatExist_data();
    void missingDeviceOffersThePortsThatExist();
    void closeClosesAndStopsThePoll();
    void hangUpReleasesAKeyedRig();
    void switchingOffReleasesFirst_data();
    void switchingOffReleasesFirst();
    void settingsReachTheLine();
    void unknownSettingOpensNothing_data();
    void unknownSettingOpensNothing();
    void heldSwitchTimesOut();
    void timeOutUnkeyFailureIsRetried();
    void pttButtonIsNotTimed();
    void timeOutOffByDefault();

private:
    PrivateBus m_bus;
};

void tst_FootswitchRules::initTestCase()
{
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
}

void tst_FootswitchRules::switchHeldWhenOpenedKeysOnce()
{
    AutomationRig rig;
    QVERIFY(rig.start());
    Station s;
    s.line.pressed = true;
    s.pressOpen();
    QVERIFY(s.pollRunning());
    s.ticks(10);
    QCOMPARE(rig.heard(), QStringList({"TX;"}));
    QCOMPARE(s.pressed.size(), 1);
    QCOMPARE(s.keyings.size(), 1);
}

void tst_FootswitchRules::pressAndRelease()
{
    AutomationRig rig;
    QVERIFY(rig.start());
    Station s;
    s.pressOpen();
    s.ticks(2);
    s.line.pressed = true;
    s.ticks(3);
    QVERIFY(s.keyer.isKeyed());
    s.line.pressed = false;
    s.ticks(3);
    QVERIFY(!s.keyer.isKeyed());
    QCOMPARE(rig.heard(), QStringList({"TX;", "RX;"}));
}

void tst_FootswitchRules::pttButtonHoldsTheSwitchOff()
{
    AutomationRig rig;
    QVERIFY(rig.start());
    Station s;
    s.pressOpen();
    // The PTT button keys the rig while the switch is up.
    s.footswitch.pressPttButton();
    s.settle();
    QVERIFY(s.keyer.isKeyed());
    s.ticks(3);
    QVERIFY(s.footswitch.isOverridden());
    s.line.pressed = true;
    s.ticks(1);
    QVERIFY(!s.footswitch.isOverridden());
    QCOMPARE(rig.heard(), QStringList({"TX;"}));
    s.ticks(2);
    QCOMPARE(rig.heard(), QStringList({"TX;"}));
    s.line.pressed = false;
    s.ticks(1);
    QCOMPARE(rig.heard(), QStringList({"TX;", "RX;"}));
    QCOMPARE(s.overridden.size(), 2);
}

void tst_FootswitchRules::pttButtonPressedTwice()
{
    AutomationRig rig;
    QVERIFY(rig.start());
    Station s;
    s.pressOpen();
    s.footswitch.pressPttButton();
    s.footswitch.pressPttButton();
    QVERIFY(s.footswitch.isOverridden());
    s.ticks(1);
    QVERIFY(!s.footswitch.isOverridden());
    s.ticks(2);
    QCOMPARE(rig.heard(), QStringList({"TX;", "RX;"}));
}

// A failed read changes nothing and says nothing; a rig that does not answer changes
// nothing and is said once, without a box. Later ticks try again until the rig hears it.
void tst_FootswitchRules::pollErrorsAreRetried()
{
    AutomationRig rig;
    QVERIFY(rig.start());
    Station s;
    s.pressOpen();
    s.line.readFails = true;
    s.line.pressed = true;
    s.ticks(2);
    QVERIFY(s.pressed.isEmpty());
    QVERIFY(rig.heard().isEmpty());

    s.line.readFails = false;
    QVERIFY(rig.start(true));
    s.ticks(3);
    QVERIFY(!s.keyer.isKeyed());
    QVERIFY(s.errors().isEmpty());
    QCOMPARE(s.notices.size(), 1);
    QVERIFY2(s.notices.first().value(0).toString().contains("rig not responding"),
             qPrintable(s.notices.first().value(0).toString()));
    QVERIFY(rig.start());
    QVERIFY(QTest::qWaitFor(
        [&] {
            s.ticks(1);
            return s.keyer.isKeyed();
        },
        10000));
    QCOMPARE(rig.heard().last(), "TX;");
    QCOMPARE(s.recoveries.size(), 1);
    QCOMPARE(s.notices.size(), 1);
    QVERIFY(s.errors().isEmpty());
}

void tst_FootswitchRules::openRefusedWhileItRuns_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::newRow("the TCP connect") << true;
    QTest::newRow("the port choice") << false;
}

// While the TCP connect or the port choice runs, OPEN stays as it is whatever the window
// asks; the step that runs ends once, as if nothing had been asked.
void tst_FootswitchRules::openRefusedWhileItRuns()
{
    QFETCH(bool, tcp);
    TcpRig server;
    QVERIFY(server.listen());
    Station s;
    FakeDirectory directory(s.line);
    if (tcp) {
        s.useServer(server);
    } else {
        s.footswitch.setPortDirectory(&directory);
        s.line.missing = true;
    }
    s.pressOpen();
    QVERIFY(s.footswitch.isOpen());
    QCOMPARE(s.choices.size(), tcp ? 0 : 1);
    s.opened.clear();

    s.footswitch.setOpen(false);
    QVERIFY(s.footswitch.isOpen());
    QCOMPARE(s.opened.size(), 1);
    QCOMPARE(s.opened.takeFirst().value(0).toBool(), true);
    s.footswitch.setOpen(true);
    QVERIFY(s.footswitch.isOpen());
    QVERIFY(!s.pollRunning());
    QCOMPARE(s.line.opens.size(), tcp ? 0 : 1);
    QCOMPARE(s.choices.size(), tcp ? 0 : 1);

    if (!tcp)
        s.footswitch.choosePort(0);
    QTRY_VERIFY(s.line.opened);
    QCOMPARE(s.line.opens.size(), tcp ? 1 : 2);
    QCOMPARE(s.line.closes, 0);
    QCOMPARE(server.connections(), tcp ? 1 : 0);
    QVERIFY(s.pollRunning());
    QVERIFY(s.failures.isEmpty());
    QVERIFY(s.autoDropped.isEmpty());
}

void tst_FootswitchRules::tcpFailureLeavesThePortAlone()
{
    QString port;
    {
        TcpRig closed;
        QVERIFY(closed.listen());
        port = closed.port();
    }
    Station s;
    s.keyer.setLink(LinkMode::Tcp);
    s.keyer.setServer(QStringLiteral("127.0.0.1"), port);
    s.pressOpen();
    QTRY_COMPARE(s.noAnswers.size(), 1);
    QVERIFY(s.errors().isEmpty());
    s.keyer.giveUpConnect();
    QCOMPARE(s.errors(), QStringList({"TCP ERROR - HOST = 127.0.0.1 PORT = " + port}));
    QVERIFY(!s.footswitch.isOpen());
    QCOMPARE(s.autoDropped.size(), 1);
    QVERIFY(s.line.opens.isEmpty());
    QVERIFY(!s.pollRunning());
}

void tst_FootswitchRules::tcpClearedDropsTheLink()
{
    TcpRig server;
    QVERIFY(server.listen());
    Station s;
    s.useServer(server);
    s.pressOpen();
    QTRY_VERIFY(s.line.opened);
    QVERIFY(s.keyer.isConnected());
    s.footswitch.pressPttButton();
    QVERIFY(s.footswitch.isOverridden());
    QTRY_COMPARE(server.received(), "TX;");

    s.footswitch.setOpen(false);
    QVERIFY(!s.keyer.isConnected());
    QCOMPARE(s.keyedAtClose, QList<bool>({false}));
    QTRY_COMPARE(server.received(), "TX;RX;");
    QCOMPARE(s.line.closes, 1);
    QVERIFY(!s.pollRunning());
    QVERIFY(!s.footswitch.isOverridden());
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
    Station s;
    s.footswitch.setPortText(text);
    s.pressOpen();
    if (port == std::numeric_limits<int>::min()) {
        QCOMPARE(s.errors(),
                 QStringList({QStringLiteral("\"%1\" is not a port number.").arg(text)}));
        QVERIFY(s.line.opens.isEmpty());
        QVERIFY(!s.footswitch.isOpen());
    } else {
        QCOMPARE(s.line.opens, QList<qint16>({qint16(port)}));
        QVERIFY(s.errors().isEmpty());
    }
}

void tst_FootswitchRules::openFailureRecovers_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::newRow("automation, keyed by the PTT button") << false;
    QTest::newRow("TCP, connected") << true;
}

// The port does not open: the rig hears receive, the link is dropped, OPEN and AUTO are
// cleared, and nothing is left running.
void tst_FootswitchRules::openFailureRecovers()
{
    QFETCH(bool, tcp);
    AutomationRig rig;
    TcpRig server;
    Station s;
    if (tcp) {
        QVERIFY(server.listen());
        s.useServer(server);
    } else {
        QVERIFY(rig.start());
        s.footswitch.pressPttButton();
        s.settle();
        QVERIFY(s.keyer.isKeyed());
        QVERIFY(s.footswitch.isOverridden());
    }
    s.line.openFailure = QStringLiteral("COM1: /dev/x does not exist.");
    s.pressOpen();
    if (tcp) {
        QTRY_VERIFY(!s.line.opens.isEmpty());
        QCOMPARE(server.connections(), 1);
        QCOMPARE(s.keyedAtClose, QList<bool>({false}));
    } else {
        QCOMPARE(rig.heard(), QStringList({"TX;", "RX;"}));
    }
    QCOMPARE(s.errors(), QStringList({"COM1: /dev/x does not exist."}));
    QVERIFY(!s.keyer.isConnected());
    QVERIFY(!s.keyer.isKeyed());
    QVERIFY(!s.footswitch.isOpen());
    QCOMPARE(s.opened.last().value(0).toBool(), false);
    QCOMPARE(s.autoDropped.size(), 1);
    QVERIFY(!s.pollRunning());
    QVERIFY(!s.footswitch.isOverridden());
    QCOMPARE(s.line.closes, 0);
}

void tst_FootswitchRules::missingDeviceOffersThePortsThatExist_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("writeFails");
    QTest::addColumn<QString>("mappedDevice");
    QTest::addColumn<QStringList>("errors");

    const QString usb = QStringLiteral("/dev/serial/by-id/usb-Adapter_A1-if00-port0");
    // clang-format off
    QTest::newRow("the adapter, by its stable name") << 0 << false << usb << QStringList();
    QTest::newRow("a built-in port, by its device") << 1 << false << "/dev/ttyS1" << QStringList();
    QTest::newRow("cancelled: the error was on show") << -1 << false << "" << QStringList();
    QTest::newRow("the settings cannot be written") << 0 << true << "" << QStringList({"Could not write GORVIK.ini"});
    // clang-format on
}

// A port number that names no device need not mean a trip to the settings file: the ports
// that do exist are offered, and the one chosen is given that number.
void tst_FootswitchRules::missingDeviceOffersThePortsThatExist()
{
    QFETCH(int, chosen);
    QFETCH(bool, writeFails);
    QFETCH(QString, mappedDevice);
    Station s;
    FakeDirectory directory(s.line);
    directory.writeFails = writeFails;
    s.footswitch.setPortDirectory(&directory);
    s.line.missing = true;
    s.footswitch.setPortText(QStringLiteral("3"));
    s.pressOpen();

    QCOMPARE(s.choices.size(), 1);
    const QList<QVariant> offer = s.choices.first();
    QVERIFY(offer.value(0).toString().startsWith("COM3: /dev/ttyS2 does not exist.\n\n"));
    QCOMPARE(
        offer.value(1).toStringList(),
        QStringList({"/dev/serial/by-id/usb-Adapter_A1-if00-port0  (USB serial)", "/dev/ttyS1"}));
    // The operator has not answered yet: OPEN waits, the poll does not.
    QVERIFY(s.footswitch.isOpen());
    QVERIFY(!s.pollRunning());

    s.footswitch.choosePort(chosen);
    QTEST(s.errors(), "errors");
    const bool opened = !mappedDevice.isEmpty();
    QCOMPARE(s.line.opened, opened);
    QCOMPARE(s.footswitch.isOpen(), opened);
    QCOMPARE(s.autoDropped.isEmpty(), opened);
    QCOMPARE(s.pollRunning(), opened);
    if (opened)
        QCOMPARE(directory.mapped, (QList<std::pair<qint16, QString>>{{qint16(3), mappedDevice}}));
    // An answer given twice opens nothing twice.
    const qsizetype opens = s.line.opens.size();
    s.footswitch.choosePort(chosen);
    QCOMPARE(s.line.opens.size(), opens);
}

void tst_FootswitchRules::closeClosesAndStopsThePoll()
{
    Station s;
    s.pressOpen();
    QVERIFY(s.pollRunning());
    s.footswitch.setOpen(false);
    QCOMPARE(s.line.closes, 1);
    QVERIFY(!s.pollRunning());
    // Cleared again, and then the exit: nothing is left to close.
    s.footswitch.setOpen(false);
    s.footswitch.closeAtExit();
    QCOMPARE(s.line.closes, 1);
    QVERIFY(s.keyedAtClose.isEmpty());
    QVERIFY(s.errors().isEmpty());
}

void tst_FootswitchRules::hangUpReleasesAKeyedRig()
{
    AutomationRig rig;
    QVERIFY(rig.start());
    Station s;
    s.pressOpen();
    s.line.pressed = true;
    s.ticks(1);
    QVERIFY(s.keyer.isKeyed());
    s.line.hangUp();
    QCOMPARE(rig.heard(), QStringList({"TX;", "RX;"}));
    QVERIFY(!s.keyer.isKeyed());
    // Off as after a failed open, and said so; AUTO is left for the next start.
    QVERIFY(!s.footswitch.isOpen());
    QVERIFY(!s.pollRunning());
    QVERIFY(s.autoDropped.isEmpty());
    QCOMPARE(s.errors(),
             QStringList({QStringLiteral("COM1: /dev/ttyUSB7 went away (unplugged?) \u2014 the "
                                         "footswitch is off. Press OPEN when it is back.")}));
    s.line.hangUp();
    QCOMPARE(rig.heard().size(), 2);
}

void tst_FootswitchRules::switchingOffReleasesFirst_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<bool>("unkeyFails");
    QTest::addColumn<bool>("exit");
    QTest::addColumn<QList<bool>>("keyedAtClose");

    // clang-format off
    QTest::newRow("automation") << false << false << false << QList<bool>();
    QTest::newRow("automation, at exit") << false << false << true << QList<bool>();
    QTest::newRow("TCP") << true << false << false << QList<bool>({false});
    QTest::newRow("TCP, at exit") << true << false << true << QList<bool>({false});
    QTest::newRow("TCP, the server stopped reading") << true << true << false << QList<bool>({true});
    QTest::newRow("TCP, the server stopped reading, at exit") << true << true << true << QList<bool>({true});
    // clang-format on
}

// The switch keyed the rig; clearing OPEN or the program's end turns the switch off, so the
// rig hears receive before the link is dropped and the port closes.
void tst_FootswitchRules::switchingOffReleasesFirst()
{
    QFETCH(bool, tcp);
    QFETCH(bool, unkeyFails);
    QFETCH(bool, exit);
    AutomationRig rig;
    TcpRig server;
    Station s;
    if (tcp) {
        QVERIFY(server.listen(unkeyFails));
        s.useServer(server);
    } else {
        QVERIFY(rig.start());
    }
    if (unkeyFails) {
        // More than the system and the keyer hold for a server that does not read.
        s.keyer.setCommands(QStringLiteral("RX;"), QString(8 * 1024 * 1024, u'T'));
    }
    s.pressOpen();
    QTRY_VERIFY(s.line.opened);
    QCOMPARE(server.connections(), tcp ? 1 : 0);
    s.line.pressed = true;
    s.ticks(1);
    QVERIFY(s.keyer.isKeyed());

    if (exit) {
        // The program ends whatever the rig says: no box, a line in the log.
        if (unkeyFails)
            QTest::ignoreMessage(
                QtWarningMsg,
                QRegularExpression("could not unkey the rig at exit: .*stopped reading"));
        s.footswitch.closeAtExit();
    } else {
        s.footswitch.setOpen(false);
        s.settle();
    }
    QTEST(s.keyedAtClose, "keyedAtClose");
    // A failed unkey is shown and the state stays what the rig was last told.
    QCOMPARE(s.keyer.isKeyed(), unkeyFails);
    QCOMPARE(s.errors().size(), unkeyFails && !exit ? 1 : 0);
    if (unkeyFails && !exit)
        QVERIFY2(s.errors().first().contains("stopped reading"), qPrintable(s.errors().first()));
    else if (!unkeyFails && tcp)
        QTRY_COMPARE(server.received(), "TX;RX;");
    else if (!unkeyFails)
        QCOMPARE(rig.heard(), QStringList({"TX;", "RX;"}));
    QCOMPARE(s.line.closes, 1);
    QVERIFY(!s.footswitch.isOpen());
    QVERIFY(!s.pollRunning());
    QCOMPARE(s.opened.last().value(0).toBool(), false);
    QCOMPARE(s.portOpened.last().value(0).toBool(), false);
}

void tst_FootswitchRules::settingsReachTheLine()
{
    Station s;
    s.pressOpen();
    QCOMPARE(s.line.wiring.input, InputLine::Dsr);
    QCOMPARE(s.line.wiring.source, SourceLine::Dtr);
    QCOMPARE(s.line.wiring.activeLow, false);
    s.footswitch.setOpen(false);

    s.footswitch.setSettings({"CTS", "RTS", "LOW", "5"});
    s.pressOpen();
    QCOMPARE(s.line.wiring.input, InputLine::Cts);
    QCOMPARE(s.line.wiring.source, SourceLine::Rts);
    QCOMPARE(s.line.wiring.activeLow, true);
}

void tst_FootswitchRules::unknownSettingOpensNothing_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::newRow("automation") << false;
    QTest::newRow("TCP") << true;
}

void tst_FootswitchRules::unknownSettingOpensNothing()
{
    QFETCH(bool, tcp);
    TcpRig server;
    QVERIFY(server.listen());
    Station s;
    if (tcp)
        s.useServer(server);
    s.footswitch.setSettings({"DSR", "DTR", "HIGH", "2.5"});
    s.pressOpen();
    QCOMPARE(s.errors().size(), 1);
    QVERIFY(s.errors().first().startsWith("TXTIMEOUT=\"2.5\""));
    QVERIFY(!s.footswitch.isOpen());
    QVERIFY(!s.pollRunning());
    // The file is at fault, not the port: the next start tries again.
    QVERIFY(s.autoDropped.isEmpty());
    // No connect starts, even later.
    QTest::qWait(200);
    QVERIFY(s.waits.isEmpty());
    QCOMPARE(server.connections(), 0);
    QVERIFY(s.line.opens.isEmpty());
}

void tst_FootswitchRules::heldSwitchTimesOut()
{
    AutomationRig rig;
    QVERIFY(rig.start());
    Station s;
    s.footswitch.setSettings({"DSR", "DTR", "HIGH", "2"});
    s.pressOpen();
    s.line.pressed = true;
    s.ticks(1);
    s.now += 1999ms;
    s.ticks(1);
    QCOMPARE(rig.heard(), QStringList({"TX;"}));
    s.now += 1ms;
    s.ticks(1);
    QCOMPARE(rig.heard(), QStringList({"TX;", "RX;"}));
    const QString box =
        QStringLiteral("Transmit time-out after 2 s: release the footswitch to transmit again.");
    QCOMPARE(s.errors(), QStringList({box}));

    // Still held: ignored, however long.
    s.now += 10s;
    s.ticks(5);
    QCOMPARE(rig.heard().size(), 2);
    s.line.pressed = false;
    s.ticks(1);
    QCOMPARE(rig.heard().size(), 2);
    s.line.pressed = true;
    s.ticks(1);
    QCOMPARE(rig.heard(), QStringList({"TX;", "RX;", "TX;"}));
    // A new press has its whole time again.
    s.now += 1500ms;
    s.ticks(1);
    s.line.pressed = false;
    s.ticks(1);
    QCOMPARE(rig.heard(), QStringList({"TX;", "RX;", "TX;", "RX;"}));
    QCOMPARE(s.errors().size(), 1);
}

// The time-out's receive fails: the box says time-out, the notice that receive did not
// reach the rig, and the keyer sends it again on its own until the rig hears it. The held
// switch keys nothing meanwhile.
void tst_FootswitchRules::timeOutUnkeyFailureIsRetried()
{
    AutomationRig rig;
    QVERIFY(rig.start());
    Station s;
    s.footswitch.setSettings({"DSR", "DTR", "HIGH", "1"});
    s.pressOpen();
    s.line.pressed = true;
    s.ticks(1);
    QVERIFY(s.keyer.isKeyed());
    QVERIFY(rig.start(true));
    s.now += 1000ms;
    s.ticks(1);
    QCOMPARE(s.errors(),
             QStringList({"Transmit time-out after 1 s: release the footswitch to transmit "
                          "again."}));
    QVERIFY(s.keyer.isKeyed());
    QCOMPARE(s.keyer.pttState(), PttState::ReceiveNotDelivered);
    QCOMPARE(s.notices.size(), 1);
    s.ticks(2);
    QVERIFY(rig.start());
    QTRY_VERIFY_WITH_TIMEOUT(!s.keyer.isKeyed(), 10000);
    const QStringList heard = rig.heard();
    QCOMPARE(heard.last(), "RX;");
    s.ticks(3);
    QVERIFY(!s.keyer.isKeyed());
    QCOMPARE(rig.heard(), heard);
    QCOMPARE(s.errors().size(), 1);
    QCOMPARE(s.recoveries.size(), 1);
}

void tst_FootswitchRules::pttButtonIsNotTimed()
{
    AutomationRig rig;
    QVERIFY(rig.start());
    Station s;
    s.footswitch.setSettings({"DSR", "DTR", "HIGH", "1"});
    s.pressOpen();
    s.footswitch.pressPttButton();
    s.settle();
    for (int i = 0; i < 5; ++i) {
        s.now += 1s;
        s.ticks(1);
    }
    QVERIFY(s.keyer.isKeyed());
    QVERIFY(s.footswitch.isOverridden());
    QCOMPARE(rig.heard(), QStringList({"TX;"}));
    QVERIFY(s.errors().isEmpty());
}

void tst_FootswitchRules::timeOutOffByDefault()
{
    AutomationRig rig;
    QVERIFY(rig.start());
    Station s;
    s.pressOpen();
    s.line.pressed = true;
    s.ticks(1);
    s.now += std::chrono::seconds(MaxTxTimeoutSeconds) * 10;
    s.ticks(1);
    QCOMPARE(rig.heard(), QStringList({"TX;"}));
    QVERIFY(s.errors().isEmpty());
}

QTEST_GUILESS_MAIN(tst_FootswitchRules)
#include "tst_footswitchrules.moc"
