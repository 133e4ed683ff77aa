// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "KeyingCalls.h"
#include "PrivateBus.h"
#include "RecordingMessageBoxes.h"
#include "RigsimProcess.h"
#include "TestEnvironment.h"
#include "VirtualFootswitch.h"
#include "WindowStation.h"
#include "core/SettingsStore.h"
#include "footswitch/Footswitch.h"
#include "footswitch/PortDirectory.h"
#include "keying/Keyer.h"
#include "ui_frmGORVIK.h"
#include "ui_frmPTTTCPConnect.h"
#include "window/frmGORVIK.h"
#include "window/frmPTTTCPConnect.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <thread>

namespace {

const QString Keyed = QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\"");
const QString Unkeyed = QStringLiteral("dbus SendRigCommand 43 0 0 0 \"RX;\"");

QColor fillOf(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

qint64 processCpuMs()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

// A station: the window with its port number mapped to a virtual footswitch.
class Station : public WindowStation
{
public:
    explicit Station(const QByteArray &setup = QByteArray(), int port = 3, bool load = true)
        : WindowStation("COMPORT=" + QByteArray::number(port) + "\n" + setup, LoadLater)
    {
        if (footswitch.create())
            footswitch.mapPort(env.configFolder(), port);
        if (load)
            this->load();
    }
    // The window closes its port before the switch goes away.
    ~Station() override { window.reset(); }

    bool portOpen()
    {
        return fillOf(ui().shaComPort) != QGuiApplication::palette().color(QPalette::Button);
    }
    bool keyed() { return window->keyer().isKeyed(); }
    bool overridden() { return window->footswitch().isOverridden(); }

    VirtualFootswitch footswitch;
};

// The serial ports that exist are the test's own switch and nothing else; a mapping goes
// into the real settings file.
class SwitchOnlyDirectory : public PortDirectory
{
public:
    SwitchOnlyDirectory(const VirtualFootswitch &footswitch, SettingsStore &store)
        : m_footswitch(footswitch), m_settings(store)
    {
    }
    QList<ListedPort> existingPorts() override
    {
        ListedPort port;
        port.device = m_footswitch.devicePath();
        port.stableName = QStringLiteral("/dev/serial/by-id/usb-Test_Switch-if00-port0");
        return {port};
    }
    bool mapPort(qint16 number, const QString &, QString &error) override
    {
        // The stable name is made up: the switch's own device stands in for it.
        return m_settings.mapPort(number, m_footswitch.devicePath(), error);
    }

private:
    const VirtualFootswitch &m_footswitch;
    SystemPortDirectory m_settings;
};

// Bounces the switch from another thread while the event loop runs, so that the window
// can act inside the burst (QTest::qWaitFor would sleep through it).
void bounceWhileRunning(VirtualFootswitch &footswitch, bool pressed)
{
    QEventLoop loop;
    std::thread bouncer([&] {
        footswitch.bounceTo(pressed);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    bouncer.join();
}

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

} // namespace

class tst_Footswitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void linesAreSetBeforeThePollReads();
    void missingPortOffersTheSwitch();
    void switchHeldWhenOpenedKeysOnce();
    void pressAndReleaseKeyAndUnkey_data();
    void pressAndReleaseKeyAndUnkey();
    void bounceGivesOneCommandEachWay_data();
    void bounceGivesOneCommandEachWay();
    void pttButtonOverridesTheSwitch_data();
    void pttButtonOverridesTheSwitch();
    void openErrors_data();
    void openErrors();
    void deviceInUseByAnotherProgram();
    void tcpModeWithNothingListening();
    void openClearedInTcpModeKeepsTheSocket();
    void autoOpensAtStartAndClosesAtExit();
    void failedAutoOpenClearsAuto();
    void hangUpClosesThePortAndUnkeys_data();
    void hangUpClosesThePortAndUnkeys();
    void blockedEdgeWaitEnds_data();
    void blockedEdgeWaitEnds();
    void openToggledManyTimesLeavesNoThread();

private:
    PrivateBus m_bus;
    RigsimProcess m_rigsim;
};

void tst_Footswitch::initTestCase()
{
    QVERIFY2(VirtualFootswitch::preloadActive(), "the fake modem library is not preloaded");
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
}

void tst_Footswitch::cleanup()
{
    m_rigsim.stop();
}

// Port 5 names no device; the box offers the switch, and choosing it maps 5 to it.
void tst_Footswitch::missingPortOffersTheSwitch()
{
    Station s;
    SettingsStore store(s.env.configFolder());
    SwitchOnlyDirectory directory(s.footswitch, store);
    s.window->setPortDirectory(&directory);
    s.boxes.chooseAnswer = 0;
    s.ui().txtComPort->setText(QStringLiteral("5"));
    s.ui().chkOpen->click();

    QTRY_COMPARE(s.boxes.choices.size(), 1);
    QVERIFY2(s.boxes.choices.first().startsWith("COM5: "), qPrintable(s.boxes.choices.first()));
    QCOMPARE(s.boxes.offered.first(),
             QStringList({"/dev/serial/by-id/usb-Test_Switch-if00-port0"}));
    QVERIFY(s.boxes.criticals.isEmpty());
    QVERIFY(s.ui().chkOpen->isChecked());
    QVERIFY(s.portOpen());
    QCOMPARE(SettingsStore(s.env.configFolder())
                 .read(QStringLiteral("GORVIK"), QStringLiteral("Ports"), QStringLiteral("COM5"),
                       QString()),
             s.footswitch.devicePath());
}

void tst_Footswitch::linesAreSetBeforeThePollReads()
{
    Station s;
    QVERIFY(s.footswitch.isCreated());
    s.ui().chkOpen->click();
    QVERIFY(s.portOpen());
    QVERIFY(s.footswitch.dtr());
    QVERIFY(!s.footswitch.rts());
    QCOMPARE(s.ui().lblConnect->text(), "OLE Link - PORT 3: OPEN");
    QVERIFY(pollRuns(*s.window));

    // Released, with RTS low the resistor holds DSR low: no tick may key the rig.
    QVERIFY(ticksPass(*s.window, 3));
    QVERIFY(!s.keyed());
    QVERIFY(s.boxes.criticals.isEmpty());

    QStringList order;
    for (const ModemEvent &event : s.footswitch.events())
        if (event.kind != ModemEvent::DsrRead || order.contains("rts 0"))
            order << event.text();
    const int open = order.indexOf("open");
    const int dtr = order.lastIndexOf("dtr 1");
    const int rts = order.indexOf("rts 0");
    const int firstPoll = order.indexOf("dsr 0");
    QVERIFY(open >= 0 && dtr > open && rts > open);
    QVERIFY2(firstPoll > rts && firstPoll > dtr, qPrintable(order.join(", ")));
    QVERIFY(!order.contains("dsr 1"));
}

void tst_Footswitch::switchHeldWhenOpenedKeysOnce()
{
    QVERIFY(m_rigsim.start());
    Station s;
    s.footswitch.press();
    s.ui().chkOpen->click();
    QVERIFY(m_rigsim.waitForCommand(Keyed));
    QVERIFY(ticksPass(*s.window, 5));
    QCOMPARE(m_rigsim.commands().count(Keyed), 1);
    QVERIFY(s.keyed());
    QCOMPARE(fillOf(s.ui().shaPTT), QColor(Qt::red));
}

void tst_Footswitch::pressAndReleaseKeyAndUnkey_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<bool>("edgeWait");
    QTest::addColumn<QString>("keyed");
    QTest::addColumn<QString>("unkeyed");

    const struct
    {
        const char *name;
        QByteArray setup;
        QString keyed;
        QString unkeyed;
    } links[] = {
        {"command texts", "", Keyed, Unkeyed},
        {"generic PTT", "AUTOPTT=1\n", "dbus SetRigPTT 1", "dbus SetRigPTT 0"},
        {"TCP", "LINK=1\nTCPIP=127.0.0.1\n", "tcp \"TX;\"", "tcp \"RX;\""},
    };
    for (const auto &link : links) {
        QTest::addRow("%s, on the edge", link.name)
            << link.setup << true << link.keyed << link.unkeyed;
        QTest::addRow("%s, edge refused", link.name)
            << link.setup << false << link.keyed << link.unkeyed;
    }
}

void tst_Footswitch::pressAndReleaseKeyAndUnkey()
{
    QFETCH(QByteArray, setup);
    QFETCH(bool, edgeWait);
    QFETCH(QString, keyed);
    QFETCH(QString, unkeyed);
    QVERIFY(m_rigsim.start());
    Station s(setup + "TCPPORT=" + QByteArray::number(m_rigsim.tcpPort()) + "\n");
    s.footswitch.setEdgeWaitRefused(!edgeWait);
    s.ui().chkOpen->click();
    // The link's first word: the automation service's lookup or the TCP connect.
    QTRY_VERIFY(!m_rigsim.commands().isEmpty());
    QTRY_VERIFY(s.portOpen());
    QVERIFY(s.boxes.criticals.isEmpty());
    m_rigsim.takeCommands();

    if (edgeWait) {
        // With the floor stopped only the edge can key the rig.
        QTRY_COMPARE(s.footswitch.edgeWaiters(), 1);
        runPoll(*s.window, false);
    } else {
        // Refused: the tick reads the line, as it always did.
        const int reads = s.footswitch.dsrReads();
        QVERIFY(ticksPass(*s.window, 3));
        QVERIFY(s.footswitch.dsrReads() >= reads + 3);
        QCOMPARE(s.footswitch.edgeWaiters(), 0);
    }

    for (int round = 0; round < 3; ++round) {
        s.footswitch.press();
        QTRY_VERIFY(s.keyed());
        QCOMPARE(fillOf(s.ui().shaPTT), QColor(Qt::red));
        s.footswitch.release();
        QTRY_VERIFY(!s.keyed());
    }
    QVERIFY(m_rigsim.waitForCommandCount(6));
    QStringList expected;
    for (int round = 0; round < 3; ++round)
        expected << keyed << unkeyed;
    QCOMPARE(m_rigsim.commands(), expected);
}

void tst_Footswitch::bounceGivesOneCommandEachWay_data()
{
    QTest::addColumn<bool>("edgeWait");
    QTest::newRow("on the edge") << true;
    QTest::newRow("edge refused") << false;
}

void tst_Footswitch::bounceGivesOneCommandEachWay()
{
    QFETCH(bool, edgeWait);
    QVERIFY(m_rigsim.start());
    Station s;
    s.footswitch.setEdgeWaitRefused(!edgeWait);
    s.ui().chkOpen->click();
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus RigCommands")));
    m_rigsim.takeCommands();
    QTRY_COMPARE(s.footswitch.edgeWaiters(), edgeWait ? 1 : 0);

    QStringList expected;
    for (int round = 0; round < 5; ++round) {
        bounceWhileRunning(s.footswitch, true);
        QTRY_VERIFY(s.keyed());
        bounceWhileRunning(s.footswitch, false);
        QTRY_VERIFY(!s.keyed());
        expected << Keyed << Unkeyed;
    }
    // Ticks and settle reads after the last burst find nothing more to do.
    QVERIFY(ticksPass(*s.window, 3));
    QVERIFY(m_rigsim.waitForCommandCount(10));
    QCOMPARE(m_rigsim.commands(), expected);
}

void tst_Footswitch::pttButtonOverridesTheSwitch_data()
{
    bounceGivesOneCommandEachWay_data();
}

void tst_Footswitch::pttButtonOverridesTheSwitch()
{
    QFETCH(bool, edgeWait);
    QVERIFY(m_rigsim.start());
    Station s;
    s.footswitch.setEdgeWaitRefused(!edgeWait);
    s.ui().chkOpen->click();
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus RigCommands")));
    m_rigsim.takeCommands();
    QTRY_COMPARE(s.footswitch.edgeWaiters(), edgeWait ? 1 : 0);

    // Keyed by hand while the switch is up: the switch is ignored until it agrees.
    s.ui().cmdPTT->click();
    QVERIFY(s.overridden());
    QCOMPARE(fillOf(s.ui().shaComPort), QColor(Qt::yellow));
    QVERIFY(ticksPass(*s.window, 4));
    QVERIFY(s.keyed());
    s.footswitch.press();
    QTRY_VERIFY(!s.overridden());
    QCOMPARE(fillOf(s.ui().shaComPort), QColor(Qt::green));
    s.footswitch.release();
    QTRY_VERIFY(!s.keyed());
    QVERIFY(m_rigsim.waitForCommandCount(2));
    QCOMPARE(m_rigsim.commands(), QStringList({Keyed, Unkeyed}));

    // Pressed twice while the switch is up: the override ends at the next tick.
    s.ui().cmdPTT->click();
    s.ui().cmdPTT->click();
    QVERIFY(s.overridden());
    QTRY_VERIFY(!s.overridden());
    QVERIFY(ticksPass(*s.window, 3));
    QVERIFY(m_rigsim.waitForCommandCount(4));
    QCOMPARE(m_rigsim.commands().size(), 4);
}

void tst_Footswitch::openErrors_data()
{
    QTest::addColumn<QString>("portText");
    QTest::addColumn<QString>("message");

    // clang-format off
    QTest::newRow("not a number") << "COM3" << "\"COM3\" is not a port number.";
    QTest::newRow("empty") << "" << "\"\" is not a port number.";
    QTest::newRow("beyond 16 bits") << "40000" << "\"40000\" is not a port number.";
    QTest::newRow("device does not exist") << "5" << "COM5: %1 does not exist.";
    // clang-format on
}

void tst_Footswitch::openErrors()
{
    QFETCH(QString, portText);
    QFETCH(QString, message);
    Station s("AUTO=0\n");
    s.ui().chkAuto->setChecked(true);
    s.ui().txtComPort->setText(portText);
    s.ui().chkOpen->click();

    QTRY_COMPARE(s.boxes.criticals.size(), 1);
    const QString missing = s.env.path(QStringLiteral("no-such-port-5"));
    QVERIFY2(s.boxes.criticals.first().startsWith(message.arg(missing)),
             qPrintable(s.boxes.criticals.first()));
    QVERIFY(!s.ui().chkOpen->isChecked());
    QVERIFY(!s.ui().chkAuto->isChecked());
    QVERIFY(!pollRuns(*s.window));
    QVERIFY(!s.portOpen());
    QVERIFY(s.footswitch.events().isEmpty());
}

void tst_Footswitch::deviceInUseByAnotherProgram()
{
    Station s;
    QSerialPort other;
    other.setPortName(s.footswitch.devicePath());
    QVERIFY(other.open(QIODevice::ReadWrite));
    s.ui().chkOpen->click();
    QTRY_COMPARE(s.boxes.criticals.size(), 1);
    QVERIFY2(s.boxes.criticals.first().contains("in use by another program"),
             qPrintable(s.boxes.criticals.first()));
    QVERIFY(!s.ui().chkOpen->isChecked());
    other.close();

    s.ui().chkOpen->click();
    QVERIFY(s.portOpen());
    QVERIFY(ticksPass(*s.window, 1));
    QCOMPARE(s.boxes.criticals.size(), 1);
}

void tst_Footswitch::tcpModeWithNothingListening()
{
    quint16 port = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    Station s("LINK=1\nTCPIP=127.0.0.1\nTCPPORT=" + QByteArray::number(port) + "\n");
    cancelDialogs(s.window.get());
    s.ui().chkOpen->click();
    QTRY_COMPARE(s.boxes.criticals,
                 QStringList({QStringLiteral("TCP ERROR - HOST = 127.0.0.1 PORT = %1").arg(port)}));
    QVERIFY(!s.ui().chkOpen->isChecked());
    QVERIFY(!pollRuns(*s.window));
    QVERIFY(s.footswitch.events().isEmpty());
}

void tst_Footswitch::openClearedInTcpModeKeepsTheSocket()
{
    QVERIFY(m_rigsim.start({QStringLiteral("--no-dbus")}));
    Station s("LINK=1\nTCPIP=127.0.0.1\nTCPPORT=" + QByteArray::number(m_rigsim.tcpPort()) + "\n");
    s.ui().chkOpen->click();
    QTRY_VERIFY(s.portOpen());
    QVERIFY(s.window->keyer().isConnected());
    QCOMPARE(s.ui().lblConnect->text(),
             QStringLiteral("TCP: 127.0.0.1 Port %1 - PORT 3: OPEN").arg(m_rigsim.tcpPort()));

    s.footswitch.press();
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("tcp \"TX;\"")));
    s.footswitch.release();
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("tcp \"RX;\"")));

    s.ui().chkOpen->click();
    QVERIFY(!s.window->keyer().isConnected());
    QCOMPARE(s.window->keyer().tcpLink().socket().state(), QAbstractSocket::ConnectedState);
    QVERIFY(!s.portOpen());
    QVERIFY(!pollRuns(*s.window));
    QCOMPARE(s.ui().lblConnect->text(), "TCP Disconnected - PORT3: CLOSED");
    // A box would open once the step that raised it is done.
    QCoreApplication::processEvents();
    QVERIFY(s.boxes.criticals.isEmpty());
}

void tst_Footswitch::autoOpensAtStartAndClosesAtExit()
{
    Station s("AUTO=1\n");
    QVERIFY(s.ui().chkOpen->isChecked());
    QVERIFY(s.portOpen());
    QVERIFY(pollRuns(*s.window));
    QVERIFY(s.boxes.criticals.isEmpty());
    // The open port disables the head of the tab order and the boxes after it: the first
    // control that can still take the focus has it.
    QVERIFY(!s.ui().optTRX_0->isEnabled());
    QCOMPARE(s.window->focusWidget(), s.ui().txtMacro_1);
    s.window->close();
    QCOMPARE(s.footswitch.events().last().text(), "close");
    SettingsStore store(s.env.configFolder());
    QCOMPARE(store.read("GORVIK", "Setup", "AUTO", "?"), "1");
}

void tst_Footswitch::failedAutoOpenClearsAuto()
{
    // Port 9 names a device that does not exist.
    WindowStation s("AUTO=1\nCOMPORT=9\n");
    QTRY_COMPARE(s.boxes.criticals.size(), 1);
    QVERIFY(s.boxes.criticals.first().startsWith("COM9: "));
    QVERIFY(!s.ui().chkAuto->isChecked());
    QVERIFY(!s.ui().chkOpen->isChecked());
    s.window->close();
    QCOMPARE(s.stored("AUTO"), "0");
}

void tst_Footswitch::hangUpClosesThePortAndUnkeys_data()
{
    bounceGivesOneCommandEachWay_data();
}

void tst_Footswitch::hangUpClosesThePortAndUnkeys()
{
    QFETCH(bool, edgeWait);
    QVERIFY(m_rigsim.start());
    Station s;
    s.footswitch.setEdgeWaitRefused(!edgeWait);
    s.ui().chkOpen->click();
    s.footswitch.press();
    QVERIFY(m_rigsim.waitForCommand(Keyed));
    m_rigsim.takeCommands();
    // The waiter blocks again once it has seen the press.
    QTRY_COMPARE(s.footswitch.edgeWaiters(), edgeWait ? 1 : 0);
    const int threads = threadCount();
    s.ui().chkAuto->setChecked(true);

    s.footswitch.hangUp();
    QTRY_VERIFY(!s.portOpen());
    QVERIFY(m_rigsim.waitForCommand(Unkeyed));
    QTRY_VERIFY(!s.keyed());
    // Off as after a failed open, and said so; AUTO opens the port again at the next start.
    QTRY_COMPARE(
        s.boxes.criticals,
        QStringList({QStringLiteral("COM3: %1 went away (unplugged?) \u2014 the footswitch "
                                    "is off. Press OPEN when it is back.")
                         .arg(s.footswitch.devicePath())}));
    QVERIFY(!s.ui().chkOpen->isChecked());
    QVERIFY(!pollRuns(*s.window));
    QVERIFY(s.ui().chkAuto->isChecked());
    QCOMPARE(fillOf(s.ui().shaPTT), QGuiApplication::palette().color(QPalette::Button));
    QCOMPARE(s.footswitch.edgeWaiters(), 0);
    QCOMPARE(threadCount(), threads - (edgeWait ? 1 : 0));

    // A port left open after a hang-up spins on read errors; closed, the program idles.
    const qint64 before = processCpuMs();
    QTest::qWait(1000);
    const qint64 used = processCpuMs() - before;
    QVERIFY2(used < 500, qPrintable(QStringLiteral("%1 ms of processor in 1 s").arg(used)));
    QCOMPARE(m_rigsim.commands().count(Unkeyed), 1);
}

void tst_Footswitch::blockedEdgeWaitEnds_data()
{
    QTest::addColumn<bool>("exit");
    QTest::newRow("OPEN cleared") << false;
    QTest::newRow("exit") << true;
}

void tst_Footswitch::blockedEdgeWaitEnds()
{
    QFETCH(bool, exit);
    Station s;
    const int threads = threadCount();
    s.ui().chkOpen->click();
    QTRY_COMPARE(s.footswitch.edgeWaiters(), 1);
    QCOMPARE(threadCount(), threads + 1);

    // Returns only once the waiter is gone: closing the descriptor alone would not end it.
    if (exit)
        s.window->close();
    else
        s.ui().chkOpen->click();
    QVERIFY(!s.portOpen());
    QCOMPARE(s.footswitch.edgeWaiters(), 0);
    QCOMPARE(threadCount(), threads);
    QCOMPARE(s.footswitch.events().last().text(), "close");
}

void tst_Footswitch::openToggledManyTimesLeavesNoThread()
{
    QVERIFY(m_rigsim.start());
    Station s;
    // One round first: Qt starts helper threads of its own on first use.
    s.ui().chkOpen->click();
    s.ui().chkOpen->click();
    s.settle();
    const int threads = threadCount();

    for (int round = 0; round < 100; ++round) {
        s.ui().chkOpen->click();
        QVERIFY(s.portOpen());
        if (round % 10 == 0) {
            // Some rounds wait until the thread blocks, some close while it starts.
            QTRY_COMPARE(s.footswitch.edgeWaiters(), 1);
            s.footswitch.setPressed(round % 20 == 0);
            QTRY_COMPARE(s.keyed(), round % 20 == 0);
        }
        s.ui().chkOpen->click();
        QVERIFY(!s.portOpen());
        QCOMPARE(s.footswitch.edgeWaiters(), 0);
    }
    QCOMPARE(threadCount(), threads);
    QVERIFY(s.boxes.criticals.isEmpty());
}

QTEST_MAIN(tst_Footswitch)
#include "tst_footswitch.moc"
