// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "KeyingCalls.h"
#include "PrivateBus.h"
#include "RecordingMessageBoxes.h"
#include "RigsimProcess.h"
#include "TestEnvironment.h"
#include "VirtualFootswitch.h"
#include "WindowStation.h"
#include "footswitch/Footswitch.h"
#include "keying/Keyer.h"
#include "ui_frmGORVIK.h"
#include "window/frmGORVIK.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using Input = VirtualFootswitch::Input;
using Output = VirtualFootswitch::Output;

Q_DECLARE_METATYPE(Input)

namespace {

const QString DbusKeyed = QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\"");
const QString DbusUnkeyed = QStringLiteral("dbus SendRigCommand 43 0 0 0 \"RX;\"");
const QString TcpKeyed = QStringLiteral("tcp \"TX;\"");
const QString TcpUnkeyed = QStringLiteral("tcp \"RX;\"");

QColor fillOf(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

// A station: the window with port 3 mapped to a virtual footswitch wired as given.
class Station : public WindowStation
{
public:
    explicit Station(const QByteArray &setup, Input input = Input::Dsr, Output source = Output::Dtr,
                     bool activeLow = false)
        : WindowStation("COMPORT=3\n" + setup, LoadLater)
    {
        if (footswitch.create()) {
            footswitch.mapPort(env.configFolder(), 3);
            footswitch.setWiring(input, source, activeLow);
        }
        load();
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

QByteArray linkSetup(bool tcp, quint16 tcpPort)
{
    if (!tcp)
        return QByteArray();
    return "LINK=1\nTCPIP=127.0.0.1\nTCPPORT=" + QByteArray::number(tcpPort) + "\n";
}

const char *const InputNames[] = {"DSR", "CTS", "DCD", "RI"};

} // namespace

class tst_FootswitchWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void anyWiringKeysAndUnkeys_data();
    void anyWiringKeysAndUnkeys();
    void unknownValueOpensNothing_data();
    void unknownValueOpensNothing();
    void heldSwitchTimesOut_data();
    void heldSwitchTimesOut();
    void pttButtonIsNotTimed_data();
    void pttButtonIsNotTimed();

private:
    PrivateBus m_bus;
    RigsimProcess m_rigsim;
};

void tst_FootswitchWiring::initTestCase()
{
    QVERIFY2(VirtualFootswitch::preloadActive(), "the fake modem library is not preloaded");
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
}

void tst_FootswitchWiring::cleanup()
{
    m_rigsim.stop();
}

void tst_FootswitchWiring::anyWiringKeysAndUnkeys_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<bool>("rtsFeeds");
    QTest::addColumn<bool>("activeLow");
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<bool>("edgeWait");

    for (const Input input : {Input::Dsr, Input::Cts, Input::Dcd, Input::Ri}) {
        for (const bool rtsFeeds : {false, true}) {
            for (const bool activeLow : {false, true}) {
                for (const bool tcp : {false, true}) {
                    for (const bool edgeWait : {true, false}) {
                        QTest::addRow("%s from %s, active %s, %s, %s", InputNames[int(input)],
                                      rtsFeeds ? "RTS" : "DTR", activeLow ? "low" : "high",
                                      tcp ? "TCP" : "automation",
                                      edgeWait ? "on the edge" : "edge refused")
                            << input << rtsFeeds << activeLow << tcp << edgeWait;
                    }
                }
            }
        }
    }
}

void tst_FootswitchWiring::anyWiringKeysAndUnkeys()
{
    QFETCH(Input, input);
    QFETCH(bool, rtsFeeds);
    QFETCH(bool, activeLow);
    QFETCH(bool, tcp);
    QFETCH(bool, edgeWait);
    QVERIFY(m_rigsim.start());
    const QByteArray wiring = QByteArray("INPUTLINE=") + InputNames[int(input)] +
                              "\nSOURCELINE=" + (rtsFeeds ? "RTS" : "DTR") +
                              "\nINPUTACTIVE=" + (activeLow ? "LOW" : "HIGH") + "\n";
    Station s(wiring + linkSetup(tcp, m_rigsim.tcpPort()), input,
              rtsFeeds ? Output::Rts : Output::Dtr, activeLow);
    s.footswitch.setEdgeWaitRefused(!edgeWait);
    s.ui().chkOpen->click();
    // On the TCP link the port opens once the server answered.
    QTRY_VERIFY(s.portOpen());
    QCOMPARE(s.footswitch.dtr(), !rtsFeeds);
    QCOMPARE(s.footswitch.rts(), rtsFeeds);
    QTRY_VERIFY(!m_rigsim.commands().isEmpty());
    m_rigsim.takeCommands();

    // Released after the open: no tick may key the rig.
    QVERIFY(ticksPass(*s.window, 3));
    QVERIFY(!s.keyed());
    QTRY_COMPARE(s.footswitch.edgeWaiters(), edgeWait ? 1 : 0);

    QStringList expected;
    for (int round = 0; round < 2; ++round) {
        for (const bool pressed : {true, false}) {
            if (edgeWait) {
                // With the tick stopped only the edge can move the rig. A wait on RI wakes
                // when it falls only; its rise is the tick's to find.
                const bool falls = pressed == activeLow;
                if (input != Input::Ri || falls)
                    runPoll(*s.window, false);
                else
                    runPoll(*s.window, true);
            }
            s.footswitch.setPressed(pressed);
            QTRY_COMPARE(s.keyed(), pressed);
        }
        expected << (tcp ? TcpKeyed : DbusKeyed) << (tcp ? TcpUnkeyed : DbusUnkeyed);
    }
    QVERIFY(m_rigsim.waitForCommandCount(4));
    QCOMPARE(m_rigsim.commands(), expected);
    QVERIFY(s.boxes.criticals.isEmpty());
}

void tst_FootswitchWiring::unknownValueOpensNothing_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("message");

    const QString timeout = QStringLiteral("TXTIMEOUT=\"%1\" in [Setup] of <file>: TXTIMEOUT "
                                           "must be a whole number of seconds from 0 to 3600 "
                                           "(0: no time-out).");
    // clang-format off
    QTest::newRow("an output as input") << QByteArray("INPUTLINE=RTS\n") << "INPUTLINE" << "RTS"
        << "INPUTLINE=\"RTS\" in [Setup] of <file>: INPUTLINE must be DSR, CTS, DCD or RI.";
    QTest::newRow("an input as source, TCP") << QByteArray("SOURCELINE=CTS\nLINK=1\n") << "SOURCELINE" << "CTS"
        << "SOURCELINE=\"CTS\" in [Setup] of <file>: SOURCELINE must be DTR or RTS.";
    QTest::newRow("a number as level") << QByteArray("INPUTACTIVE=0\n") << "INPUTACTIVE" << "0"
        << "INPUTACTIVE=\"0\" in [Setup] of <file>: INPUTACTIVE must be HIGH or LOW.";
    QTest::newRow("an hour and a second, TCP") << QByteArray("TXTIMEOUT=3601\nLINK=1\n") << "TXTIMEOUT" << "3601" << timeout.arg("3601");
    QTest::newRow("a unit") << QByteArray("TXTIMEOUT=2 s\n") << "TXTIMEOUT" << "2 s" << timeout.arg("2 s");
    QTest::newRow("a fraction, at start") << QByteArray("TXTIMEOUT=1.5\nAUTO=1\n") << "TXTIMEOUT" << "1.5" << timeout.arg("1.5");
    // clang-format on
}

void tst_FootswitchWiring::unknownValueOpensNothing()
{
    QFETCH(QByteArray, setup);
    QFETCH(QString, key);
    QFETCH(QString, written);
    QFETCH(QString, message);
    QVERIFY(m_rigsim.start());
    Station s(setup + "TCPIP=127.0.0.1\nTCPPORT=" + QByteArray::number(m_rigsim.tcpPort()) + "\n");
    const bool atStart = setup.contains("AUTO=1");
    if (!atStart)
        s.ui().chkOpen->click();

    // The box names the file by its full path, for the operator to find it.
    message.replace(QStringLiteral("<file>"), QDir(s.env.configFolder()).filePath("GORVIK.ini"));
    QTRY_COMPARE(s.boxes.criticals,
                 QStringList({message + QStringLiteral("\nNothing was opened.")}));
    QVERIFY(!s.ui().chkOpen->isChecked());
    QVERIFY(!pollRuns(*s.window));
    QVERIFY(!s.portOpen());
    QVERIFY(!s.window->keyer().isConnected());
    // The switch saw no open, and the server no connection: only the load's lookup of the
    // automation service.
    QVERIFY(s.footswitch.events().isEmpty());
    QTest::qWait(200);
    const QStringList commands = m_rigsim.commands();
    QVERIFY2(commands.isEmpty() || commands == QStringList({"dbus RigCommands"}),
             qPrintable(commands.join(", ")));
    // The file is at fault, not the port: AUTO stays for the start after it is put right.
    QCOMPARE(s.ui().chkAuto->isChecked(), atStart);

    s.window->close();
    QCOMPARE(s.stored(key), written);
    QCOMPARE(s.stored("AUTO"), atStart ? "1" : "0");
}

void tst_FootswitchWiring::heldSwitchTimesOut_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::newRow("automation") << false;
    QTest::newRow("TCP") << true;
}

void tst_FootswitchWiring::heldSwitchTimesOut()
{
    QFETCH(bool, tcp);
    const QString keyed = tcp ? TcpKeyed : DbusKeyed;
    const QString unkeyed = tcp ? TcpUnkeyed : DbusUnkeyed;
    QVERIFY(m_rigsim.start());
    Station s("TXTIMEOUT=2\n" + linkSetup(tcp, m_rigsim.tcpPort()));
    s.ui().chkOpen->click();
    QTRY_VERIFY(s.portOpen());
    QTRY_VERIFY(!m_rigsim.commands().isEmpty());
    m_rigsim.takeCommands();

    QElapsedTimer held;
    held.start();
    s.footswitch.press();
    QTRY_VERIFY(s.keyed());
    QTRY_VERIFY_WITH_TIMEOUT(!s.keyed(), 10000);
    QVERIFY2(held.elapsed() >= 2000, qPrintable(QString::number(held.elapsed())));
    const QString box =
        QStringLiteral("Transmit time-out after 2 s: release the footswitch to transmit again.");
    QTRY_COMPARE(s.boxes.criticals, QStringList({box}));
    QCOMPARE(fillOf(s.ui().shaPTT), QGuiApplication::palette().color(QPalette::Button));
    QVERIFY(m_rigsim.waitForCommandCount(2));

    // Held on, past another time-out: ignored, and said once.
    QTest::qWait(2500);
    QVERIFY(!s.keyed());
    QCOMPARE(s.boxes.criticals.size(), 1);
    QCOMPARE(m_rigsim.commands(), QStringList({keyed, unkeyed}));

    s.footswitch.release();
    QVERIFY(ticksPass(*s.window, 2));
    QVERIFY(!s.keyed());
    s.footswitch.press();
    QTRY_VERIFY(s.keyed());
    s.footswitch.release();
    QTRY_VERIFY(!s.keyed());
    QVERIFY(m_rigsim.waitForCommandCount(4));
    QCOMPARE(m_rigsim.commands(), QStringList({keyed, unkeyed, keyed, unkeyed}));
    QCOMPARE(s.boxes.criticals.size(), 1);
}

void tst_FootswitchWiring::pttButtonIsNotTimed_data()
{
    heldSwitchTimesOut_data();
}

void tst_FootswitchWiring::pttButtonIsNotTimed()
{
    QFETCH(bool, tcp);
    QVERIFY(m_rigsim.start());
    Station s("TXTIMEOUT=1\n" + linkSetup(tcp, m_rigsim.tcpPort()));
    s.ui().chkOpen->click();
    QTRY_VERIFY(s.portOpen());
    QTRY_VERIFY(!m_rigsim.commands().isEmpty());
    m_rigsim.takeCommands();

    s.ui().cmdPTT->click();
    QTRY_VERIFY(s.keyed());
    QTest::qWait(2500);
    QVERIFY(s.keyed());
    QVERIFY(s.overridden());
    QVERIFY(s.boxes.criticals.isEmpty());
    s.ui().cmdPTT->click();
    QTRY_VERIFY(!s.keyed());
    QVERIFY(m_rigsim.waitForCommandCount(2));
    QCOMPARE(m_rigsim.commands(),
             tcp ? QStringList({TcpKeyed, TcpUnkeyed}) : QStringList({DbusKeyed, DbusUnkeyed}));
}

QTEST_MAIN(tst_FootswitchWiring)
#include "tst_footswitchwiring.moc"
