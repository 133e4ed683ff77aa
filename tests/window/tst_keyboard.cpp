// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "KeyingCalls.h"
#include "PrivateBus.h"
#include "RigsimProcess.h"
#include "WindowStation.h"
#include "ui_frmGORVIK.h"
#include "window/frmGORVIK.h"

#include "keying/Keyer.h"

#include <QApplication>
#include <QTest>

// The window with the keyboard alone: Tab, the arrows, Space and Enter, delivered to the
// window as the window system delivers them.
namespace {

using Fixture = WindowStation;

void press(Fixture &f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Apart by more than a repeat interval: a key pressed again, not held.
    QTest::qWait(50);
    QTest::keyClick(f.window->windowHandle(), key, modifiers);
}

QString focused()
{
    const QWidget *widget = QApplication::focusWidget();
    return widget ? widget->objectName() : QStringLiteral("(none)");
}

bool activate(Fixture &f)
{
    f.window->activateWindow();
    return QTest::qWaitForWindowActive(f.window.get());
}

} // namespace

class tst_Keyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void tabReachesEveryControlInOrder_data();
    void tabReachesEveryControlInOrder();
    void arrowsChooseTheLink_data();
    void arrowsChooseTheLink();
    void refusedLinkKeepsTheFocusOnTheSelection();
    void spaceAndEnter();

private:
    PrivateBus m_bus;
    RigsimProcess m_rigsim;
};

void tst_Keyboard::initTestCase()
{
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
}

void tst_Keyboard::cleanup()
{
    m_rigsim.stop();
}

void tst_Keyboard::tabReachesEveryControlInOrder_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<QStringList>("order");

    // The form's tab order, the link group one stop on its selected option; a disabled
    // control (the address under OLE, AUTO PTT under TCP) is passed over.
    // clang-format off
    QTest::newRow("OLE link") << QByteArray("LINK=0\n") << QStringList{
        "optTRX_0", "txtComPort", "txtMacro_1", "txtMacro_0", "chkAuto", "chkOpen", "cmdExit",
        "cmdHelp", "cmdPTT", "chkAUTOPTT", "chkOnTop"};
    QTest::newRow("TCP link") << QByteArray("LINK=1\n") << QStringList{
        "optTRX_1", "txtIP", "txtPort", "txtComPort", "txtMacro_1", "txtMacro_0", "chkAuto",
        "chkOpen", "cmdExit", "cmdHelp", "cmdPTT", "chkOnTop"};
    QTest::newRow("OLE link, automation PTT") << QByteArray("LINK=0\nAUTOPTT=1\n") << QStringList{
        "optTRX_0", "txtComPort", "chkAuto", "chkOpen", "cmdExit", "cmdHelp", "cmdPTT",
        "chkAUTOPTT", "chkOnTop"};
    // clang-format on
}

void tst_Keyboard::tabReachesEveryControlInOrder()
{
    QFETCH(QByteArray, setup);
    QFETCH(QStringList, order);
    Fixture f(setup);
    QVERIFY(activate(f));

    // The focus starts at the head, on the selected option.
    QCOMPARE(focused(), order.first());
    QStringList forward{focused()};
    for (int step = 1; step < order.size(); ++step) {
        press(f, Qt::Key_Tab);
        forward << focused();
    }
    QCOMPARE(forward, order);
    press(f, Qt::Key_Tab);
    QCOMPARE(focused(), order.first());

    QStringList backward;
    for (int step = 0; step < order.size(); ++step) {
        press(f, Qt::Key_Tab, Qt::ShiftModifier);
        backward.prepend(focused());
    }
    QCOMPARE(backward, order);
    QVERIFY(f.boxes.criticals.isEmpty());
}

void tst_Keyboard::arrowsChooseTheLink_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<Qt::Key>("arrow");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("thenTab");

    const QStringList address = {"txtIP", "txtPort", "txtComPort"};
    const QStringList noAddress = {"txtComPort", "txtMacro_1"};
    // Two options: every arrow moves to the other one, wrapping at either end.
    // clang-format off
    QTest::newRow("OLE, down") << QByteArray("LINK=0\n") << Qt::Key_Down << "optTRX_1" << address;
    QTest::newRow("OLE, right") << QByteArray("LINK=0\n") << Qt::Key_Right << "optTRX_1" << address;
    QTest::newRow("OLE, up") << QByteArray("LINK=0\n") << Qt::Key_Up << "optTRX_1" << address;
    QTest::newRow("OLE, left") << QByteArray("LINK=0\n") << Qt::Key_Left << "optTRX_1" << address;
    QTest::newRow("TCP, up") << QByteArray("LINK=1\n") << Qt::Key_Up << "optTRX_0" << noAddress;
    QTest::newRow("TCP, down") << QByteArray("LINK=1\n") << Qt::Key_Down << "optTRX_0" << noAddress;
    // clang-format on
}

void tst_Keyboard::arrowsChooseTheLink()
{
    QFETCH(QByteArray, setup);
    QFETCH(Qt::Key, arrow);
    QFETCH(QString, chosen);
    QFETCH(QStringList, thenTab);
    QVERIFY(m_rigsim.start());
    Fixture f(setup);
    QVERIFY(activate(f));

    press(f, arrow);
    QCOMPARE(focused(), chosen);
    auto *option = f.window->findChild<QRadioButton *>(chosen);
    QVERIFY(option->isChecked());
    QCOMPARE(f.window->keyer().link(),
             chosen == QLatin1String("optTRX_1") ? LinkMode::Tcp : LinkMode::Automation);
    QVERIFY(f.boxes.criticals.isEmpty());

    // The next controls are those after the group, whichever option holds its stop.
    QStringList reached;
    for (int step = 0; step < thenTab.size(); ++step) {
        press(f, Qt::Key_Tab);
        reached << focused();
    }
    QCOMPARE(reached, thenTab);
    // And back into the group lands on the chosen option, not the other.
    for (int step = 0; step < thenTab.size(); ++step)
        press(f, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), chosen);
}

void tst_Keyboard::refusedLinkKeepsTheFocusOnTheSelection()
{
    // Keyed on an automation link that fails: the move to TCP waits for the release.
    QVERIFY(m_rigsim.start());
    Fixture f(QByteArray("LINK=0\n"));
    QVERIFY(activate(f));
    withKeyer(*f.window, [](Keyer &keyer) { keyer.setPtt(true); });
    QTRY_VERIFY(f.window->keyer().isKeyed());
    m_rigsim.stop();
    QVERIFY(m_rigsim.start({QStringLiteral("--fail")}));

    press(f, Qt::Key_Down);
    QTRY_COMPARE(f.boxes.criticals.size(), 1);
    QCOMPARE(f.window->keyer().link(), LinkMode::Automation);
    QVERIFY(f.ui().optTRX_0->isChecked());
    QCOMPARE(focused(), "optTRX_0");
    press(f, Qt::Key_Tab);
    QCOMPARE(focused(), "txtComPort");
}

void tst_Keyboard::spaceAndEnter()
{
    QVERIFY(m_rigsim.start());
    Fixture f(QByteArray("LINK=0\n"));
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus RigCommands")));
    m_rigsim.takeCommands();
    QVERIFY(activate(f));

    // Space on the selected option changes nothing.
    press(f, Qt::Key_Space);
    QVERIFY(f.ui().optTRX_0->isChecked());
    QCOMPARE(f.window->keyer().link(), LinkMode::Automation);

    // Tab to AUTO; Space checks it.
    while (focused() != QLatin1String("chkAuto"))
        press(f, Qt::Key_Tab);
    press(f, Qt::Key_Space);
    QVERIFY(f.ui().chkAuto->isChecked());

    // Enter anywhere but on a command button keys the rig, and again unkeys it.
    press(f, Qt::Key_Return);
    QTRY_VERIFY(f.window->keyer().isKeyed());
    QCOMPARE(f.ui().shaPTT->stateText(), "Transmitting");
    press(f, Qt::Key_Enter);
    QTRY_VERIFY(!f.window->keyer().isKeyed());
    QCOMPARE(f.ui().shaPTT->stateText(), "Receiving");
    QVERIFY(m_rigsim.waitForCommandCount(2));
    QCOMPARE(m_rigsim.commands(), QStringList({"dbus SendRigCommand 43 0 0 0 \"TX;\"",
                                               "dbus SendRigCommand 43 0 0 0 \"RX;\""}));

    // Space on the focused PTT button keys the rig too.
    while (focused() != QLatin1String("cmdPTT"))
        press(f, Qt::Key_Tab);
    press(f, Qt::Key_Space);
    QTRY_VERIFY(f.window->keyer().isKeyed());
    QVERIFY(m_rigsim.waitForCommandCount(3));
    QVERIFY(f.boxes.criticals.isEmpty());
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
