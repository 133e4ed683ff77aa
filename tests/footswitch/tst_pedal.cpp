// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "KeyingCalls.h"
#include "PrivateBus.h"
#include "RigsimProcess.h"
#include "VirtualPedal.h"
#include "WindowStation.h"
#include "core/InputKeys.h"
#include "footswitch/Footswitch.h"
#include "footswitch/UdevRule.h"
#include "keying/Keyer.h"

#include <QPalette>
#include <QTest>

#include <unistd.h>

namespace {

const QString Keyed = QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\"");
const QString Unkeyed = QStringLiteral("dbus SendRigCommand 43 0 0 0 \"RX;\"");
const QString TcpKeyed = QStringLiteral("tcp \"TX;\"");
const QString TcpUnkeyed = QStringLiteral("tcp \"RX;\"");
const QString StableName = QStringLiteral("usb-Virtual_FootSwitch-event-kbd");

int key(const QString &name)
{
    return InputKeys::codeOf(name).value_or(-1);
}

VirtualPedal::Description footSwitch()
{
    VirtualPedal::Description description;
    description.stableName = StableName;
    return description;
}

// The window with INPUTDEVICE naming a virtual pedal by its stable name; the serial port's
// number leads nowhere.
class PedalStation : public WindowStation
{
public:
    explicit PedalStation(const QByteArray &setup, const QByteArray &inputKey = "KEY_B")
        : WindowStation(QByteArray(), LoadLater)
    {
        QString error;
        if (!pedal.create(pedalFolder(), footSwitch(), &error))
            qWarning("no pedal: %s", qPrintable(error));
        env.writeSettings("COMPORT=3\nINPUTDEVICE=" + QFile::encodeName(pedal.stablePath()) +
                          "\nINPUTKEY=" + inputKey + "\n" + setup);
        load();
    }
    // The window lets go of the pedal before it is unplugged.
    ~PedalStation() override { window.reset(); }

    QString pedalFolder() const { return env.path(QStringLiteral("input")); }
    bool portOpen() const
    {
        return ui().shaComPort->palette().color(QPalette::Window) !=
               QGuiApplication::palette().color(QPalette::Button);
    }
    bool keyed() const { return window->keyer().isKeyed(); }
    // Every record written has been read, and the rules have run on it.
    bool settled()
    {
        return QTest::qWaitFor([this] { return pedal.unreadBytes() == 0; }, 5000) &&
               ticksPass(*window, 2);
    }

    VirtualPedal pedal;
};

} // namespace

class tst_Pedal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void keysTheRigOnBothLinks_data();
    void keysTheRigOnBothLinks();
    void serialSwitchRulesHold_data();
    void serialSwitchRulesHold();
    void unplugWhileKeyed_data();
    void unplugWhileKeyed();
    void openRefused_data();
    void openRefused();
    void grabFollowsOpen();

private:
    // The pedal's setup for a link of rigsim's.
    QByteArray linkSetup(const QString &link) const;

    PrivateBus m_bus;
    RigsimProcess m_rigsim;
};

void tst_Pedal::initTestCase()
{
    QVERIFY2(VirtualPedal::preloadActive(), "the test runs without the virtual pedal preloaded");
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
}

void tst_Pedal::cleanup()
{
    m_rigsim.stop();
}

QByteArray tst_Pedal::linkSetup(const QString &link) const
{
    if (link == u"TCP")
        return "LINK=1\nTCPIP=127.0.0.1\nTCPPORT=" + QByteArray::number(m_rigsim.tcpPort()) + "\n";
    if (link == u"generic PTT")
        return "AUTOPTT=1\n";
    return QByteArray();
}

void tst_Pedal::keysTheRigOnBothLinks_data()
{
    QTest::addColumn<QString>("link");
    // "press KEY_B", "release KEY_B", "repeat KEY_B", "bounce KEY_B 1" (pressed, released and
    // pressed again at once, as a worn contact does); the pedal's key is KEY_B.
    QTest::addColumn<QStringList>("actions");
    // What the rig hears: "keyed" and "unkeyed" in the link's own words.
    QTest::addColumn<QStringList>("heard");

    const QStringList pressAndRelease{"press KEY_B", "release KEY_B", "press KEY_B",
                                      "release KEY_B"};
    const QStringList autoRepeat{"press KEY_B", "repeat KEY_B", "repeat KEY_B", "repeat KEY_B",
                                 "release KEY_B"};
    const QStringList anotherKey{"press KEY_A", "repeat KEY_A", "release KEY_A", "press KEY_C"};
    const QStringList anotherKeyWhileHeld{"press KEY_B", "press KEY_A", "release KEY_A"};
    const QStringList bouncing{"bounce KEY_B 1", "bounce KEY_B 0"};
    for (const char *link : {"automation", "generic PTT", "TCP"}) {
        QTest::addRow("%s: press and release", link)
            << link << pressAndRelease << QStringList{"keyed", "unkeyed", "keyed", "unkeyed"};
        QTest::addRow("%s: auto-repeat", link)
            << link << autoRepeat << QStringList{"keyed", "unkeyed"};
        QTest::addRow("%s: another key", link) << link << anotherKey << QStringList{};
        QTest::addRow("%s: another key while held", link)
            << link << anotherKeyWhileHeld << QStringList{"keyed"};
        QTest::addRow("%s: a bouncing key", link)
            << link << bouncing << QStringList{"keyed", "unkeyed"};
    }
}

void tst_Pedal::keysTheRigOnBothLinks()
{
    QFETCH(QString, link);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, heard);

    QVERIFY(m_rigsim.start());
    PedalStation s(linkSetup(link));
    s.ui().chkOpen->click();
    QTRY_VERIFY(s.portOpen());
    QVERIFY2(s.boxes.criticals.isEmpty(), qPrintable(s.boxes.criticals.join(u'\n')));
    QVERIFY2(s.ui().lblConnect->text().endsWith(u"PEDAL Virtual_FootSwitch: OPEN"),
             qPrintable(s.ui().lblConnect->text()));
    // The link's first word: the automation service's lookup or the TCP connect.
    QTRY_VERIFY(!m_rigsim.commands().isEmpty());
    m_rigsim.takeCommands();

    for (const QString &action : std::as_const(actions)) {
        const QStringList words = action.split(u' ');
        const int code = key(words.at(1));
        if (words.at(0) == u"press") {
            s.pedal.press(code);
        } else if (words.at(0) == u"release") {
            s.pedal.release(code);
        } else if (words.at(0) == u"repeat") {
            s.pedal.autoRepeat(code);
        } else {
            const bool to = words.at(2) == u"1";
            for (const bool pressed : {to, !to, to}) {
                if (pressed)
                    s.pedal.press(code);
                else
                    s.pedal.release(code);
            }
        }
        // Each step reaches the rig before the next: what it hears is in order.
        QVERIFY(s.settled());
    }

    const bool tcp = link == u"TCP";
    const bool generic = link == u"generic PTT";
    QStringList expected;
    for (const QString &word : std::as_const(heard)) {
        const bool on = word == u"keyed";
        if (tcp)
            expected << (on ? TcpKeyed : TcpUnkeyed);
        else if (generic)
            expected << (on ? QStringLiteral("dbus SetRigPTT 1")
                            : QStringLiteral("dbus SetRigPTT 0"));
        else
            expected << (on ? Keyed : Unkeyed);
    }
    QVERIFY(m_rigsim.waitForCommandCount(int(expected.size())));
    QCOMPARE(m_rigsim.commands(), expected);
    QCOMPARE(s.keyed(), !heard.isEmpty() && heard.last() == u"keyed");
    QVERIFY(s.boxes.criticals.isEmpty());
}

void tst_Pedal::serialSwitchRulesHold_data()
{
    QTest::addColumn<QString>("rule");
    QTest::newRow("transmit time-out") << "time-out";
    QTest::newRow("PTT button overrides") << "override";
    QTest::newRow("chattering key ignored") << "chatter";
}

// The serial switch's rules, on the pedal's key: each ends with the rig told receive while
// the pedal is still held or still moving, and with the next press keying it again.
void tst_Pedal::serialSwitchRulesHold()
{
    QFETCH(QString, rule);
    QVERIFY(m_rigsim.start());
    PedalStation s(rule == u"time-out" ? QByteArray("TXTIMEOUT=1\n") : QByteArray());
    s.ui().chkOpen->click();
    QTRY_VERIFY(s.portOpen());
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus RigCommands")));
    m_rigsim.takeCommands();
    const int b = key(QStringLiteral("KEY_B"));

    if (rule == u"chatter") {
        // Twelve changes in half a second: no foot does that.
        for (int change = 0; change < 12; ++change) {
            if (change % 2 == 0)
                s.pedal.press(b);
            else
                s.pedal.release(b);
            QTest::qWait(40);
        }
        QTRY_VERIFY(s.boxes.notice.contains(u"chattering"));
        QTRY_VERIFY(!s.keyed());
        QVERIFY(m_rigsim.waitForCommand(Unkeyed));
        QCOMPARE(m_rigsim.commands().last(), Unkeyed);
        // Still for a second: followed again.
        QTRY_VERIFY_WITH_TIMEOUT(s.boxes.notice.isEmpty(), 5000);
    } else {
        s.pedal.press(b);
        QVERIFY(m_rigsim.waitForCommand(Keyed));
        if (rule == u"time-out") {
            QVERIFY(m_rigsim.waitForCommand(Unkeyed, 5000));
            QTRY_COMPARE(s.boxes.criticals,
                         QStringList{"Transmit time-out after 1 s: release the footswitch to "
                                     "transmit again."});
        } else {
            s.ui().cmdPTT->click();
            QVERIFY(m_rigsim.waitForCommand(Unkeyed));
        }
        // Held on: the rig stays on receive.
        QVERIFY(ticksPass(*s.window, 3));
        QCOMPARE(m_rigsim.commands(), QStringList({Keyed, Unkeyed}));
        QVERIFY(!s.keyed());
        s.pedal.release(b);
        QVERIFY(s.settled());
    }
    m_rigsim.takeCommands();
    s.pedal.press(b);
    QVERIFY(m_rigsim.waitForCommand(Keyed));
    QTRY_VERIFY(s.keyed());
    QCOMPARE(m_rigsim.commands(), QStringList{Keyed});
}

void tst_Pedal::unplugWhileKeyed_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("automation") << "automation";
    QTest::newRow("TCP") << "TCP";
}

void tst_Pedal::unplugWhileKeyed()
{
    QFETCH(QString, link);
    QVERIFY(m_rigsim.start());
    PedalStation s(linkSetup(link));
    s.ui().chkOpen->click();
    QTRY_VERIFY(s.portOpen());
    QTRY_VERIFY(!m_rigsim.commands().isEmpty());
    m_rigsim.takeCommands();
    const bool tcp = link == u"TCP";

    s.pedal.press(key(QStringLiteral("KEY_B")));
    QVERIFY(m_rigsim.waitForCommand(tcp ? TcpKeyed : Keyed));
    QTRY_VERIFY(s.keyed());

    const QString stable = s.pedal.stablePath();
    s.ui().chkAuto->setChecked(true);
    s.pedal.unplug();
    // Receive first, OPEN cleared, one box naming the device.
    QVERIFY(m_rigsim.waitForCommand(tcp ? TcpUnkeyed : Unkeyed));
    QTRY_VERIFY(!s.ui().chkOpen->isChecked());
    QTRY_COMPARE(s.boxes.criticals.size(), 1);
    QCOMPARE(m_rigsim.commands().last(), tcp ? TcpUnkeyed : Unkeyed);
    QTRY_VERIFY(!s.keyed());
    // The pedal may well be back at the next start.
    QVERIFY(s.ui().chkAuto->isChecked());
    QVERIFY(!s.portOpen());
    QCOMPARE(s.boxes.criticals.first(),
             QStringLiteral("The pedal %1 (Virtual FootSwitch) went away (unplugged?) \u2014 the "
                            "footswitch is off. Press OPEN when it is back.")
                 .arg(stable));
    if (tcp)
        QTRY_VERIFY(!s.window->keyer().isConnected());
    QTest::qWait(200);
    QCOMPARE(s.boxes.criticals.size(), 1);

    // Back: OPEN takes it again.
    VirtualPedal back;
    QString error;
    QVERIFY2(back.create(s.pedalFolder(), footSwitch(), &error), qPrintable(error));
    s.ui().chkOpen->click();
    QTRY_VERIFY(s.portOpen());
    QVERIFY(back.isGrabbed());
    QCOMPARE(s.boxes.criticals.size(), 1);
    s.window.reset();
}

void tst_Pedal::openRefused_data()
{
    QTest::addColumn<QByteArray>("inputKey");
    // "none", "missing" (the pedal unplugged before OPEN), "unreadable".
    QTest::addColumn<QString>("fault");
    // What the box must say, %1 the pedal's stable path.
    QTest::addColumn<QStringList>("says");
    // The device was opened to look at it (never grabbed).
    QTest::addColumn<bool>("looked");

    QTest::newRow("unknown key name")
        << QByteArray("KEY_NOPE") << "none"
        << QStringList{"INPUTKEY=\"KEY_NOPE\" in [Setup] of ", "such as KEY_B or BTN_0",
                       "Nothing was opened."}
        << false;
    QTest::newRow("key number out of range")
        << QByteArray("99999") << "none"
        << QStringList{"INPUTKEY=\"99999\"", "its number from 1 to"} << false;
    QTest::newRow("empty key") << QByteArray() << "none" << QStringList{"INPUTKEY=\"\""} << false;
    QTest::newRow("a key the pedal lacks")
        << QByteArray("KEY_Z") << "none"
        << QStringList{"%1 (Virtual FootSwitch) has no key KEY_Z.",
                       "Its keys: KEY_A, KEY_C, KEY_B."}
        << true;
    QTest::newRow("pedal missing")
        << QByteArray("KEY_B") << "missing"
        << QStringList{"%1 does not exist: is the pedal plugged in?"} << false;
    QTest::newRow("no permission")
        << QByteArray("KEY_B") << "unreadable"
        << QStringList{"No permission to read %1.", "gorvik --udev-rule %1", UdevRule::RulesFile,
                       "sudo adduser $USER input", "read every keyboard"}
        << false;
}

void tst_Pedal::openRefused()
{
    QFETCH(QByteArray, inputKey);
    QFETCH(QString, fault);
    QFETCH(QStringList, says);
    QFETCH(bool, looked);

    QVERIFY(m_rigsim.start());
    PedalStation s(QByteArray(), inputKey);
    const QString stable = s.pedal.stablePath();
    if (fault == u"missing") {
        s.pedal.unplug();
    } else if (fault == u"unreadable") {
        QVERIFY(QFile::setPermissions(s.pedal.devicePath(), QFileDevice::Permissions()));
        // Root reads whatever the mode says; the device then refuses as the kernel would.
        if (::geteuid() == 0)
            s.pedal.setOpenRefused(true);
    }
    s.ui().chkOpen->click();

    QTRY_COMPARE(s.boxes.criticals.size(), 1);
    const QString box = s.boxes.criticals.first();
    for (const QString &part : std::as_const(says))
        QVERIFY2(box.contains(part.contains(u"%1") ? part.arg(stable) : part), qPrintable(box));
    // The setup can put it right: the box offers it.
    QCOMPARE(s.boxes.setupOffers.size(), 1);
    QVERIFY(!s.ui().chkOpen->isChecked());
    QVERIFY(!s.portOpen());
    if (fault != u"missing") {
        QCOMPARE(s.pedal.opens() > 0, looked);
        QCOMPARE(s.pedal.grabs(), 0);
    }
    QVERIFY(!s.window->footswitch().isOpen());
}

void tst_Pedal::grabFollowsOpen()
{
    QVERIFY(m_rigsim.start());
    PedalStation s{QByteArray()};
    QVERIFY(!s.pedal.isGrabbed());
    QCOMPARE(s.pedal.opens(), 0);

    for (int round = 0; round < 2; ++round) {
        s.ui().chkOpen->click();
        QTRY_VERIFY(s.portOpen());
        QCOMPARE(s.pedal.grabbedBy(), qint64(::getpid()));
        QCOMPARE(withFootswitch(*s.window, [](Footswitch &f) { return f.heldPedal(); }),
                 s.pedal.stablePath());
        s.ui().chkOpen->click();
        QVERIFY(!s.portOpen());
        QVERIFY(!s.pedal.isGrabbed());
        QVERIFY(withFootswitch(*s.window, [](Footswitch &f) { return f.heldPedal(); }).isEmpty());
    }
    QCOMPARE(s.pedal.grabs(), 2);

    // Held at the end: the exit lets go.
    s.ui().chkOpen->click();
    QTRY_VERIFY(s.pedal.isGrabbed());
    s.ui().cmdExit->click();
    QTRY_VERIFY(!s.pedal.isGrabbed());
    QVERIFY(s.boxes.criticals.isEmpty());
}

QTEST_MAIN(tst_Pedal)
#include "tst_pedal.moc"
