// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "KeyingStation.h"
#include "PrivateBus.h"
#include "RigsimProcess.h"
#include "TwoCopies.h"
#include "ui_frmGORVIK.h"
#include "window/frmGORVIK.h"

#include "footswitch/Footswitch.h"
#include "keying/Keyer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <csignal>

// The ways the program once left the rig transmitting with the window showing receive, or
// the footswitch dead without a word; each row is one of them.
namespace {

const QString Keyed = QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\"");
const QString Unkeyed = QStringLiteral("dbus SendRigCommand 43 0 0 0 \"RX;\"");
constexpr int WaitMs = 5000;
// The second copy ends within a few seconds.
constexpr int SecondMs = 10000;

enum class Fault
{
    LinkChangeWhileKeyed,
    OpenClearedWhileKeyedOnTcp,
    HangUp,
    UnusableStoredPortWithAuto,
    EnterKeyRepeat,
    SecondStart
};

QByteArray rigsimLinks(const RigsimProcess &rigsim)
{
    return "TCPIP=127.0.0.1\nTCPPORT=" + QByteArray::number(rigsim.tcpPort()) + "\n";
}

void sendReturn(QWidget *to, QEvent::Type type, bool repeat)
{
    QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
    QApplication::sendEvent(to, &event);
}

} // namespace

class tst_NeverStuck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void faultIsGone_data();
    void faultIsGone();

private:
    void linkChangeWhileKeyed();
    void openClearedWhileKeyedOnTcp();
    void hangUp();
    void unusableStoredPortWithAuto();
    void enterKeyRepeat();
    void secondStart();

    PrivateBus m_bus;
    RigsimProcess m_rigsim;
};

void tst_NeverStuck::initTestCase()
{
    QVERIFY2(VirtualFootswitch::preloadActive(), "the fake modem library is not preloaded");
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
}

void tst_NeverStuck::cleanup()
{
    m_rigsim.stop();
}

void tst_NeverStuck::faultIsGone_data()
{
    QTest::addColumn<Fault>("fault");

    // clang-format off
    QTest::newRow("link change while keyed") << Fault::LinkChangeWhileKeyed;
    QTest::newRow("OPEN cleared while keyed on TCP") << Fault::OpenClearedWhileKeyedOnTcp;
    QTest::newRow("hang-up") << Fault::HangUp;
    QTest::newRow("unusable stored port with AUTO") << Fault::UnusableStoredPortWithAuto;
    QTest::newRow("Enter's key repeat") << Fault::EnterKeyRepeat;
    QTest::newRow("second start") << Fault::SecondStart;
    // clang-format on
}

void tst_NeverStuck::faultIsGone()
{
    QFETCH(Fault, fault);
    switch (fault) {
    case Fault::LinkChangeWhileKeyed:
        return linkChangeWhileKeyed();
    case Fault::OpenClearedWhileKeyedOnTcp:
        return openClearedWhileKeyedOnTcp();
    case Fault::HangUp:
        return hangUp();
    case Fault::UnusableStoredPortWithAuto:
        return unusableStoredPortWithAuto();
    case Fault::EnterKeyRepeat:
        return enterKeyRepeat();
    case Fault::SecondStart:
        return secondStart();
    }
}

void tst_NeverStuck::linkChangeWhileKeyed()
{
    QVERIFY(m_rigsim.start());
    KeyingStation s("LINK=0\n" + rigsimLinks(m_rigsim), 3);
    s.ui().cmdPTT->click();
    QVERIFY(m_rigsim.waitForCommand(Keyed));
    QTRY_VERIFY(s.indicatorKeyed());

    // Receive goes to the link that was keyed, before the link changes.
    s.ui().optTRX_1->click();
    QVERIFY(s.ui().optTRX_1->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(!RigView::of(m_rigsim.commands()).automationKeyed, WaitMs);
    QTRY_VERIFY(!s.window->keyer().isKeyed());
    QVERIFY(!s.indicatorKeyed());
    QVERIFY(s.boxes.criticals.isEmpty());

    s.window->close();
    QVERIFY(m_rigsim.waitForCommand(Unkeyed));
    const QStringList commands = m_rigsim.commands();
    const RigView rig = RigView::of(commands);
    QVERIFY2(!rig.automationKeyed && !rig.tcpEverKeyed, qPrintable(commands.join(u'\n')));
    QCOMPARE(commands.last(), Unkeyed);
}

void tst_NeverStuck::openClearedWhileKeyedOnTcp()
{
    QVERIFY(m_rigsim.start({QStringLiteral("--no-dbus")}));
    KeyingStation s("LINK=1\n" + rigsimLinks(m_rigsim), 3);
    cancelDialogs(s.window.get());
    s.ui().chkOpen->click();
    QTRY_VERIFY_WITH_TIMEOUT(s.portOpen(), WaitMs);
    QVERIFY(s.window->keyer().isConnected());
    s.footswitch().press();
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("tcp \"TX;\"")));
    QTRY_VERIFY(s.indicatorKeyed());

    // With OPEN cleared the switch is off: the rig it keyed must not stay keyed.
    s.ui().chkOpen->click();
    QTRY_VERIFY_WITH_TIMEOUT(!RigView::of(m_rigsim.commands()).tcpKeyed, WaitMs);
    QVERIFY(!s.window->keyer().isKeyed());
    QVERIFY(!s.indicatorKeyed());
    s.footswitch().release();
    s.window->close();

    const QStringList commands = m_rigsim.commands();
    QVERIFY2(!RigView::of(commands).tcpKeyed, qPrintable(commands.join(u'\n')));
    QCOMPARE(commands.count(QStringLiteral("tcp \"TX;\"")), 1);
    QVERIFY(s.boxes.criticals.isEmpty());
}

void tst_NeverStuck::hangUp()
{
    QVERIFY(m_rigsim.start());
    KeyingStation s("LINK=0\nAUTO=1\n" + rigsimLinks(m_rigsim), 3);
    QVERIFY(s.ui().chkOpen->isChecked());
    s.footswitch().press();
    QVERIFY(m_rigsim.waitForCommand(Keyed));
    QTRY_VERIFY(s.indicatorKeyed());

    s.footswitch().hangUp();
    QTRY_VERIFY_WITH_TIMEOUT(!s.ui().chkOpen->isChecked(), WaitMs);
    QTRY_COMPARE(
        s.boxes.criticals,
        QStringList(QStringLiteral("COM3: %1 went away (unplugged?) \u2014 the footswitch is "
                                   "off. Press OPEN when it is back.")
                        .arg(s.footswitch().devicePath())));
    QVERIFY(!s.portOpen());
    QVERIFY(!s.window->footswitch().pollTimer().isActive());
    QVERIFY(s.ui().chkAuto->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(!RigView::of(m_rigsim.commands()).automationKeyed, WaitMs);
    QTRY_VERIFY(!s.window->keyer().isKeyed());
    QVERIFY(!s.indicatorKeyed());

    // AUTO as the operator set it: the next start opens the port again.
    s.window->close();
    QCOMPARE(s.stored(QStringLiteral("AUTO")), QStringLiteral("1"));
    QCOMPARE(s.boxes.criticals.size(), 1);
}

void tst_NeverStuck::unusableStoredPortWithAuto()
{
    KeyingStation s("AUTO=1\n", 40000, KeyingStation::Direct, KeyingStation::LoadLater);
    // Every port a fallback could pick leads to the switch, which logs any open.
    for (int port : {1, 0, -25536, 32767})
        s.footswitch().mapPort(s.env.configFolder(), port);
    s.load();

    QCOMPARE(s.ui().txtComPort->text(), QStringLiteral("40000"));
    QVERIFY(s.ui().chkAuto->isChecked());
    QVERIFY(!s.ui().chkOpen->isChecked());
    QVERIFY(!s.window->footswitch().pollTimer().isActive());
    QVERIFY(s.boxes.criticals.isEmpty());
    QVERIFY(s.footswitch().events().isEmpty());

    s.ui().chkOpen->click();
    QTRY_COMPARE(s.boxes.criticals, QStringList(QStringLiteral("\"40000\" is not a port number.")));
    QVERIFY(!s.ui().chkOpen->isChecked());
    QVERIFY(s.footswitch().events().isEmpty());
}

void tst_NeverStuck::enterKeyRepeat()
{
    QVERIFY(m_rigsim.start());
    KeyingStation s("LINK=0\n" + rigsimLinks(m_rigsim), 3);
    QWidget *box = s.ui().txtMacro_0;
    box->setFocus();

    sendReturn(box, QEvent::KeyPress, false);
    QTRY_VERIFY(s.window->keyer().isKeyed());
    // Held: the keyboard repeats the key, with a release before every repeat.
    for (int repeat = 0; repeat < 15; ++repeat) {
        sendReturn(box, QEvent::KeyRelease, true);
        sendReturn(box, QEvent::KeyPress, true);
    }
    sendReturn(box, QEvent::KeyRelease, false);
    QTRY_VERIFY(s.window->keyer().isKeyed());
    QVERIFY(s.indicatorKeyed());

    // A fresh press toggles again; the mouse and Space on the button as ever.
    sendReturn(box, QEvent::KeyPress, false);
    sendReturn(box, QEvent::KeyRelease, false);
    QTRY_VERIFY(!s.window->keyer().isKeyed());
    QTest::mouseClick(s.ui().cmdPTT, Qt::LeftButton);
    QTRY_VERIFY(s.window->keyer().isKeyed());
    QTest::keyClick(s.ui().cmdPTT, Qt::Key_Space);
    QTRY_VERIFY(!s.window->keyer().isKeyed());

    const auto keyings = [&] {
        QStringList sent = m_rigsim.commands();
        sent.removeAll(QStringLiteral("dbus RigCommands"));
        return sent;
    };
    QTRY_VERIFY_WITH_TIMEOUT(keyings().size() >= 4, WaitMs);
    QCOMPARE(keyings(), QStringList({Keyed, Unkeyed, Keyed, Unkeyed}));
}

void tst_NeverStuck::secondStart()
{
    QVERIFY(m_rigsim.start());
    TwoCopies copies(m_rigsim, m_bus.address(), QStringLiteral("offscreen"));
    QString error;
    QVERIFY2(copies.startFirst(&error), qPrintable(error));
    QVERIFY2(copies.startSecond(&error), qPrintable(error));

    QVERIFY2(copies.second.waitForExit(SecondMs), "the second copy is still running");
    QCOMPARE(copies.second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(copies.second.exitCode(), 0);
    const QString changes = copies.changesSinceSecondStart();
    QVERIFY2(changes.isEmpty(), qPrintable(changes));
    QVERIFY(copies.first.isRunning());
    QVERIFY(copies.endFirst());
}

QTEST_MAIN(tst_NeverStuck)
#include "tst_neverstuck.moc"
