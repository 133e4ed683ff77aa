// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "FormFont.h"
#include "KeyingCalls.h"
#include "PrivateBus.h"
#include "RecordingMessageBoxes.h"
#include "RigsimProcess.h"
#include "TestEnvironment.h"
#include "WindowStation.h"
#include "core/Colours.h"
#include "core/InstanceLock.h"
#include "core/SettingsStore.h"
#include "footswitch/Footswitch.h"
#include "keying/Keyer.h"
#include "ui_frmGORVIK.h"
#include "window/frmGORVIK.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

namespace {

QColor fillOf(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

QColor buttonFace()
{
    return QGuiApplication::palette().color(QPalette::Button);
}

using Fixture = WindowStation;

} // namespace

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void controls_data();
    void controls();
    void tabOrder();
    void focusAtStart_data();
    void focusAtStart();
    void window();

    void firstStart();
    void loadedValues_data();
    void loadedValues();
    void storedValuesTheWindowCannotHold();
    void storedPositionIsApplied();
    void loadSendsNothingToTheRig();

    void savesEveryKeyAtExit();
    void cmdExitAndEscapeClose();
    void enterPressesPtt();

    void pttButtonWithoutTcpConnection();
    void pttButtonKeysThroughAutomation();
    void linkChangeSendsReceive();
    void linkErrorIsShownAndStateKept();
    void keyedTransmitterIsReleasedAtExit();

    void autoPttAndLinkEnables();
    void portNumberShowsAtNextRefresh();
    void textBoxesUpdateSharedState_data();
    void textBoxesUpdateSharedState();

    void secondInstanceStaysEmptyAndSavesNothing();

private:
    PrivateBus m_bus;
    RigsimProcess m_rigsim;
};

void tst_MainWindow::initTestCase()
{
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
}

void tst_MainWindow::cleanup()
{
    m_rigsim.stop();
}

void tst_MainWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");

    // Twips divided by 15, relative to the window or the enclosing frame, at a font that
    // fits them.
    const QString w = QStringLiteral("frmGORVIK");
    // clang-format off
    QTest::newRow("chkOnTop") << "chkOnTop" << w << QRect(186, 186, 34, 35) << "TOP" << "On Top";
    QTest::newRow("cmdPTT") << "cmdPTT" << w << QRect(4, 186, 161, 35) << "PTT" << "Manual PTT";
    QTest::newRow("cmdHelp") << "cmdHelp" << w << QRect(224, 186, 34, 35) << "" << "Help";
    QTest::newRow("cmdExit") << "cmdExit" << w << QRect(262, 186, 65, 35) << "Exit" << "Exit Gorvik";
    QTest::newRow("chkOpen") << "chkOpen" << w << QRect(10, 74, 61, 25) << "OPEN"
                             << "Open com port and TCP PORT";
    QTest::newRow("chkAuto") << "chkAuto" << w << QRect(80, 76, 65, 19) << "AUTO"
                             << "Open Auto at Startup";
    QTest::newRow("fraMacro") << "fraMacro" << w << QRect(4, 134, 321, 47) << "RX/TX Commands" << "";
    QTest::newRow("chkAUTOPTT") << "chkAUTOPTT" << "fraMacro" << QRect(10, 20, 57, 17) << "AUTO"
                                << "AUTO Command for any rig (OLE only)";
    QTest::newRow("txtMacro(0)") << "txtMacro_0" << "fraMacro" << QRect(104, 16, 89, 23) << ""
                                 << "Macro for RX";
    QTest::newRow("txtMacro(1)") << "txtMacro_1" << "fraMacro" << QRect(224, 14, 89, 23) << ""
                                 << "Macro for TX";
    QTest::newRow("lblMacro(1)") << "lblMacro_1" << "fraMacro" << QRect(78, 20, 23, 21) << "RX" << "";
    QTest::newRow("lblMacro(2)") << "lblMacro_2" << "fraMacro" << QRect(202, 18, 21, 21) << "TX" << "";
    QTest::newRow("fraComPort") << "fraComPort" << w << QRect(2, 6, 149, 53)
                                << "Com Port (FootSwitch)" << "";
    QTest::newRow("txtComPort") << "txtComPort" << "fraComPort" << QRect(102, 22, 39, 23) << ""
                                << "Comm Port (1-32)";
    QTest::newRow("lblComPort") << "lblComPort" << "fraComPort" << QRect(10, 26, 89, 17)
                                << "Com Port (1-32)" << "";
    QTest::newRow("fraSetup(0)") << "fraSetup_0" << w << QRect(154, 6, 173, 95) << "Transceiver" << "";
    QTest::newRow("optTRX(1)") << "optTRX_1" << "fraSetup_0" << QRect(8, 36, 51, 19) << "TCP"
                               << "TCP mode";
    QTest::newRow("txtPort") << "txtPort" << "fraSetup_0" << QRect(106, 36, 57, 23) << ""
                             << "Port (Transceiver)";
    QTest::newRow("txtIP") << "txtIP" << "fraSetup_0" << QRect(38, 64, 127, 23) << ""
                           << "IP (Transceiver)";
    QTest::newRow("optTRX(0)") << "optTRX_0" << "fraSetup_0" << QRect(10, 14, 153, 19)
                               << "OLE (Corvane)" << "OLE Mode (Corvane running)";
    QTest::newRow("lblPort") << "lblPort" << "fraSetup_0" << QRect(76, 40, 25, 21) << "Port" << "";
    QTest::newRow("lblIP") << "lblIP" << "fraSetup_0" << QRect(10, 68, 21, 17) << "IP" << "";
    QTest::newRow("shaComPort") << "shaComPort" << w << QRect(10, 62, 59, 9) << "" << "";
    QTest::newRow("lblConnect") << "lblConnect" << w << QRect(4, 104, 323, 25) << "" << "";
    QTest::newRow("shaPTT") << "shaPTT" << w << QRect(168, 186, 13, 33) << "" << "";
    // clang-format on
}

void tst_MainWindow::controls()
{
    QFETCH(QString, name);
    const FormFont font;
    Fixture f(QByteArray(), Fixture::LoadLater);
    auto *widget = f.window->findChild<QWidget *>(name);
    QVERIFY(widget);
    QTEST(widget->parentWidget()->objectName(), "parentName");
    QTEST(widget->geometry(), "geometry");
    QTEST(widget->toolTip(), "toolTip");

    QString caption;
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        caption = button->text();
    else if (auto *label = qobject_cast<QLabel *>(widget))
        caption = label->text();
    else if (auto *frame = qobject_cast<QGroupBox *>(widget))
        caption = frame->title();
    else if (auto *box = qobject_cast<QLineEdit *>(widget))
        caption = box->text();
    QTEST(caption, "caption");
}

void tst_MainWindow::tabOrder()
{
    Fixture f;
    // The form's order, but with the options side by side: the group is one tab stop.
    const QStringList expected = {"optTRX_0",   "optTRX_1",   "txtIP",      "txtPort", "txtComPort",
                                  "txtMacro_1", "txtMacro_0", "chkAuto",    "chkOpen", "cmdExit",
                                  "cmdHelp",    "cmdPTT",     "chkAUTOPTT", "chkOnTop"};
    QStringList order;
    QWidget *widget = f.window->findChild<QWidget *>(expected.first());
    do {
        if (expected.contains(widget->objectName()) && !order.contains(widget->objectName()))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget && order.size() < expected.size());
    QCOMPARE(order, expected);
    for (const char *label : {"lblConnect", "lblIP", "lblPort", "lblComPort", "lblMacro_1"})
        QCOMPARE(f.window->findChild<QWidget *>(label)->focusPolicy(), Qt::NoFocus);
}

void tst_MainWindow::focusAtStart_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<QString>("focused");

    // clang-format off
    QTest::newRow("first start") << QByteArray() << "optTRX_0";
    QTest::newRow("TCP link") << QByteArray("LINK=1\n") << "optTRX_1";
    QTest::newRow("shown on top during the load") << QByteArray("ONTOP=1\n") << "optTRX_0";
    // clang-format on
}

void tst_MainWindow::focusAtStart()
{
    QFETCH(QByteArray, setup);
    QFETCH(QString, focused);
    Fixture f(setup);
    const bool onTop = f.ui().chkOnTop->isChecked();
    const LinkMode link = f.window->keyer().link();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    // The head of the tab order, the option group, on its selected option: not the first
    // control on the form (TOP), nor an option that a Space would select.
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(f.ui().chkOnTop->isChecked(), onTop);
    QCOMPARE(f.window->keyer().link(), link);
    QVERIFY(f.window->optTRX()[int(link)]->isChecked());
    QVERIFY(f.boxes.criticals.isEmpty());
}

void tst_MainWindow::window()
{
    const FormFont font;
    Fixture f;
    frmGORVIK &w = *f.window;
    QCOMPARE(w.windowTitle(), "Gorvik");
    QCOMPARE(w.size(), QSize(331, 230));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(w.windowIcon().availableSizes().value(0), QSize(16, 16));
    QCOMPARE(f.ui().cmdHelp->icon().availableSizes().value(0), QSize(16, 16));
    QVERIFY(f.ui().cmdPTT->isDefault());
    QVERIFY(f.ui().chkOpen->isCheckable());
    QVERIFY(f.ui().chkOnTop->isCheckable());
    QCOMPARE(f.ui().lblConnect->frameShape(), QFrame::Box);
    QCOMPARE(fillOf(f.ui().lblConnect), QColor(0xE0, 0xE0, 0xE0));
    QCOMPARE(w.footswitch().pollTimer().interval(), 100);
    QVERIFY(!w.footswitch().pollTimer().isActive());
    for (QLineEdit *box : w.findChildren<QLineEdit *>())
        QVERIFY(box->maxLength() > 1000000);
}

void tst_MainWindow::firstStart()
{
    Fixture f;
    QCOMPARE(f.ui().txtComPort->text(), "1");
    QVERIFY(f.ui().optTRX_0->isChecked());
    QVERIFY(!f.ui().optTRX_1->isChecked());
    QCOMPARE(f.ui().txtPort->text(), "9200");
    QCOMPARE(f.ui().txtIP->text(), "127.0.0.1");
    QVERIFY(!f.ui().chkAuto->isChecked());
    QVERIFY(!f.ui().chkAUTOPTT->isChecked());
    QVERIFY(!f.ui().chkOnTop->isChecked());
    QVERIFY(!f.ui().chkOpen->isChecked());
    QCOMPARE(f.window->txtMacro()[0]->text(), "RX;");
    QCOMPARE(f.window->txtMacro()[1]->text(), "TX;");
    QCOMPARE(f.window->pos(), QPoint(0, 0));
    QCOMPARE(f.ui().lblConnect->text(), "OLE Link - PORT1: CLOSED");
    QCOMPARE(fillOf(f.ui().shaComPort), buttonFace());
    QCOMPARE(fillOf(f.ui().shaPTT), buttonFace());
    QCOMPARE(f.window->comPortNumber(), 1);
    QCOMPARE(f.window->keyer().host(), "127.0.0.1");
    QCOMPARE(f.window->keyer().port(), "9200");
    QVERIFY(!f.ui().txtIP->isEnabled());
    QVERIFY(f.boxes.criticals.isEmpty());
    // Nothing is written before the window closes.
    QCOMPARE(f.stored(QStringLiteral("COMPORT")), "<absent>");
}

void tst_MainWindow::loadedValues_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<QString>("comPortText");
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<bool>("autoChecked");
    QTest::addColumn<bool>("autoPtt");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("status");

    // clang-format off
    QTest::newRow("2.5 gives port 2") << QByteArray("COMPORT=2.5\n") << "2" << false << false
                                      << false << "127.0.0.1" << "RX;" << "OLE Link - PORT2: CLOSED";
    QTest::newRow("3.5 gives port 4") << QByteArray("COMPORT=3.5\n") << "4" << false << false
                                      << false << "127.0.0.1" << "RX;" << "OLE Link - PORT4: CLOSED";
    QTest::newRow("blanks around the port") << QByteArray("COMPORT=\"  7 \"\n") << "7" << false
                                            << false << false << "127.0.0.1" << "RX;"
                                            << "OLE Link - PORT7: CLOSED";
    // clang-format on
    // AUTO rounds to 1 and tries the port, which is missing here: the failure clears AUTO.
    // clang-format off
    QTest::newRow("AUTO 0.6 against AUTOPTT 0.6")
        << QByteArray("AUTO=0.6\nAUTOPTT=0.6\n") << "1" << false << false << false << "127.0.0.1"
        << "RX;" << "OLE Link - PORT1: CLOSED";
    QTest::newRow("AUTO 2 opens nothing") << QByteArray("AUTO=2\n") << "1" << false << false
                                          << false << "127.0.0.1" << "RX;"
                                          << "OLE Link - PORT1: CLOSED";
    QTest::newRow("empty texts") << QByteArray("COMPORT=\nTCPIP=\nMACRORX=\nLINK=\n") << "0"
                                 << false << false << false << "" << ""
                                 << "OLE Link - PORT0: CLOSED";
    QTest::newRow("blanks kept in command texts, trimmed in the address")
        << QByteArray("MACRORX=\"  RX;  \"\nTCPIP=\"  10.1.1.1 \"\nLINK=1\n") << "1" << true
        << false << false << "10.1.1.1" << "  RX;  " << "TCP Disconnected - PORT1: CLOSED";
    QTest::newRow("hand-written commands keep their semicolons")
        << QByteArray("MACRORX=RX;FA00014200000;\n") << "1" << false << false << false
        << "127.0.0.1" << "RX;FA00014200000;" << "OLE Link - PORT1: CLOSED";
    // clang-format on
}

void tst_MainWindow::loadedValues()
{
    QFETCH(QByteArray, setup);
    Fixture f(setup);
    QTEST(f.ui().txtComPort->text(), "comPortText");
    QTEST(f.ui().optTRX_1->isChecked(), "tcp");
    QTEST(f.ui().chkAuto->isChecked(), "autoChecked");
    QTEST(f.ui().chkAUTOPTT->isChecked(), "autoPtt");
    QTEST(f.ui().txtIP->text(), "ip");
    QTEST(f.window->keyer().host(), "ip");
    QTEST(f.window->txtMacro()[0]->text(), "rx");
    QTEST(f.ui().lblConnect->text(), "status");
    // Boxes open once the step that raised them has ended.
    QCoreApplication::processEvents();
    QCOMPARE(f.boxes.criticals.size(), setup.startsWith("AUTO=0.6") ? 1 : 0);
}

void tst_MainWindow::storedValuesTheWindowCannotHold()
{
    Fixture f("LINK=7\nCOMPORT=1e400\nAUTO=70000\nTOP=1e30\nLEFT=-1e400\nONTOP=nonsense\n");
    QVERIFY(f.ui().optTRX_0->isChecked());
    // Shown as stored, so that the exit keeps what the operator wrote.
    QCOMPARE(f.ui().txtComPort->text(), "1e400");
    QVERIFY(!f.ui().chkAuto->isChecked());
    QCOMPARE(f.window->pos(), QPoint(0, 0));
    QVERIFY(f.boxes.criticals.isEmpty());
}

void tst_MainWindow::storedPositionIsApplied()
{
    Fixture f("TOP=1440\nLEFT=-720\n");
    const double dpiX = f.window->screen()->logicalDotsPerInchX();
    const double dpiY = f.window->screen()->logicalDotsPerInchY();
    QCOMPARE(f.window->pos(), QPoint(qRound(-720 * dpiX / 1440), qRound(1440 * dpiY / 1440)));
    f.window->close();
    QCOMPARE(f.stored(QStringLiteral("TOP")).toDouble(), 1440.0);
    QCOMPARE(f.stored(QStringLiteral("LEFT")).toDouble(), -720.0);
}

void tst_MainWindow::loadSendsNothingToTheRig()
{
    QVERIFY(m_rigsim.start());
    Fixture f("LINK=1\nAUTOPTT=1\n");
    QVERIFY(f.ui().optTRX_1->isChecked());
    QVERIFY(f.ui().chkAUTOPTT->isChecked());
    QVERIFY(!f.ui().chkAUTOPTT->isEnabled());
    QCOMPARE(f.ui().lblConnect->text(), "TCP Disconnected - PORT1: CLOSED");
    QTest::qWait(200);
    // Only the link's creation reached the service.
    QCOMPARE(m_rigsim.commands(), QStringList({"dbus RigCommands"}));
    QCOMPARE(fillOf(f.ui().shaPTT), buttonFace());
}

void tst_MainWindow::savesEveryKeyAtExit()
{
    Fixture f;
    f.ui().txtComPort->setText(QStringLiteral("  4x "));
    f.ui().optTRX_1->setChecked(true);
    f.ui().txtPort->setText(QStringLiteral(" 4532 "));
    f.ui().txtIP->setText(QStringLiteral("  rig.local "));
    f.ui().chkAuto->setChecked(true);
    f.ui().chkAUTOPTT->setChecked(true);
    f.window->txtMacro()[0]->setText(QString());
    f.window->txtMacro()[1]->setText(QStringLiteral("  TX1, now; "));
    f.window->move(30, 45);
    f.window->close();

    const double dpiX = f.window->screen()->logicalDotsPerInchX();
    const double dpiY = f.window->screen()->logicalDotsPerInchY();
    QCOMPARE(f.stored("COMPORT"), "4x");
    QCOMPARE(f.stored("LINK"), "1");
    QCOMPARE(f.stored("TCPPORT"), "4532");
    QCOMPARE(f.stored("TCPIP"), "rig.local");
    QCOMPARE(f.stored("AUTO"), "1");
    QCOMPARE(f.stored("AUTOPTT"), "1");
    QCOMPARE(f.stored("MACRORX"), "");
    QCOMPARE(f.stored("MACROTX"), "TX1, now;");
    QCOMPARE(f.stored("ONTOP"), "0");
    QCOMPARE(f.stored("TOP").toDouble(), 45 * 1440 / dpiY);
    QCOMPARE(f.stored("LEFT").toDouble(), 30 * 1440 / dpiX);

    // The next start brings back what was typed, the port as its number.
    const QByteArray saved = f.env.readConfigFile(QStringLiteral("GORVIK.ini"));
    const int setup = saved.indexOf("[Setup]\n");
    QVERIFY(setup >= 0);
    f.window.reset();
    // Without AUTO: the next start must not try to reach the TCP server.
    Fixture next(saved.mid(setup + 8).replace("AUTO=1", "AUTO=0"));
    QCOMPARE(next.ui().txtComPort->text(), "4");
    QCOMPARE(next.window->txtMacro()[1]->text(), "TX1, now;");
    QCOMPARE(next.window->txtMacro()[0]->text(), "");
}

void tst_MainWindow::cmdExitAndEscapeClose()
{
    for (bool escape : {false, true}) {
        Fixture f;
        f.window->activateWindow();
        if (escape)
            QTest::keyClick(f.ui().txtIP, Qt::Key_Escape);
        else
            f.ui().cmdExit->click();
        QVERIFY(!f.window->isVisible());
        QCOMPARE(f.stored("COMPORT"), "1");
    }
}

void tst_MainWindow::enterPressesPtt()
{
    QVERIFY(m_rigsim.start());
    Fixture f;
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus RigCommands")));
    m_rigsim.takeCommands();
    QTest::keyClick(f.ui().txtMacro_0, Qt::Key_Return);
    QTRY_VERIFY(f.window->keyer().isKeyed());
    QTest::keyClick(f.ui().chkOpen, Qt::Key_Enter);
    QTRY_VERIFY(!f.window->keyer().isKeyed());
    // A focused command button takes Enter for itself.
    f.ui().cmdExit->setFocus();
    QTest::keyClick(f.ui().cmdExit, Qt::Key_Return);
    QVERIFY(!f.window->isVisible());
    QVERIFY(m_rigsim.waitForCommandCount(2));
    QCOMPARE(m_rigsim.commands(), QStringList({"dbus SendRigCommand 43 0 0 0 \"TX;\"",
                                               "dbus SendRigCommand 43 0 0 0 \"RX;\""}));
}

void tst_MainWindow::pttButtonWithoutTcpConnection()
{
    Fixture f("LINK=1\n");
    const QString status = f.ui().lblConnect->text();
    f.ui().lblConnect->setText(QStringLiteral("unchanged"));
    f.ui().cmdPTT->click();
    QVERIFY(!f.window->keyer().isKeyed());
    QVERIFY(!f.window->footswitch().isOverridden());
    QCOMPARE(fillOf(f.ui().shaPTT), buttonFace());
    QCOMPARE(fillOf(f.ui().shaComPort), buttonFace());
    QCOMPARE(f.ui().lblConnect->text(), "unchanged");
    QVERIFY(!status.isEmpty());
}

void tst_MainWindow::pttButtonKeysThroughAutomation()
{
    QVERIFY(m_rigsim.start());
    Fixture f("MACROTX=\"  TX;  \"\n");
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus RigCommands")));
    m_rigsim.takeCommands();

    f.ui().cmdPTT->click();
    QTRY_VERIFY(f.window->keyer().isKeyed());
    QVERIFY(f.window->footswitch().isOverridden());
    QCOMPARE(fillOf(f.ui().shaPTT), QColor(Qt::red));
    // The port is closed: its indicator stays as it was.
    QCOMPARE(fillOf(f.ui().shaComPort), buttonFace());
    f.ui().cmdPTT->click();
    QTRY_VERIFY(!f.window->keyer().isKeyed());
    QCOMPARE(fillOf(f.ui().shaPTT), buttonFace());

    f.ui().chkAUTOPTT->setChecked(true);
    f.ui().cmdPTT->click();
    f.ui().cmdPTT->click();
    QVERIFY(m_rigsim.waitForCommandCount(4));
    QCOMPARE(m_rigsim.commands(), QStringList({"dbus SendRigCommand 43 0 0 0 \"TX;\"",
                                               "dbus SendRigCommand 43 0 0 0 \"RX;\"",
                                               "dbus SetRigPTT 1", "dbus SetRigPTT 0"}));
    QVERIFY(f.boxes.criticals.isEmpty());
}

void tst_MainWindow::linkChangeSendsReceive()
{
    QVERIFY(m_rigsim.start());
    Fixture f;
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus RigCommands")));
    m_rigsim.takeCommands();
    // Keyed by hand: the button's override outlives the move.
    f.ui().cmdPTT->click();
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\"")));

    // Released where it was keyed first; the TCP link without a connection has nobody to
    // tell, so it is sent nothing.
    f.ui().optTRX_1->click();
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus SendRigCommand 43 0 0 0 \"RX;\"")));
    QTRY_COMPARE(f.window->keyer().link(), LinkMode::Tcp);
    QVERIFY(!f.window->keyer().isKeyed());
    QVERIFY(f.window->footswitch().isOverridden());
    m_rigsim.takeCommands();

    // Back on the automation link, it hears receive too, so both ends agree.
    f.ui().optTRX_0->click();
    QCOMPARE(f.window->keyer().link(), LinkMode::Automation);
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus SendRigCommand 43 0 0 0 \"RX;\"")));
    f.ui().optTRX_1->click();
    QCOMPARE(f.window->keyer().link(), LinkMode::Tcp);
    QCOMPARE(f.ui().lblConnect->text(), "TCP Disconnected - PORT1: CLOSED");
    QVERIFY(f.ui().txtIP->isEnabled());
    QVERIFY(f.boxes.criticals.isEmpty());
}

void tst_MainWindow::linkErrorIsShownAndStateKept()
{
    QVERIFY(m_rigsim.start({QStringLiteral("--fail")}));
    Fixture f;
    f.ui().cmdPTT->click();
    QTRY_COMPARE(f.boxes.criticals, QStringList({"rig not responding"}));
    QVERIFY(!f.window->keyer().isKeyed());
    QCOMPARE(fillOf(f.ui().shaPTT), buttonFace());

    // On a TCP link without a connection nothing can be keyed: a failure, never a success.
    // Back on the automation link, its receive is refused in turn.
    f.ui().optTRX_1->click();
    withKeyer(*f.window, [](Keyer &keyer) { keyer.setPtt(true); });
    QTRY_COMPARE(f.boxes.criticals.size(), 2);
    QVERIFY2(f.boxes.criticals.last().contains("is not connected"),
             qPrintable(f.boxes.criticals.last()));
    QVERIFY(!f.window->keyer().isKeyed());
    f.ui().optTRX_0->click();
    QTRY_COMPARE(f.boxes.criticals.size(), 3);
    QVERIFY(!f.window->keyer().isKeyed());
    QCOMPARE(fillOf(f.ui().shaPTT), buttonFace());
    QCOMPARE(f.window->keyer().link(), LinkMode::Automation);

    // Keyed on the automation link, which then fails: the move to TCP waits until it is
    // released, and the indicator says that receive has not reached the rig.
    m_rigsim.stop();
    QVERIFY(m_rigsim.start());
    withKeyer(*f.window, [](Keyer &keyer) { keyer.setPtt(true); });
    QTRY_VERIFY(f.window->keyer().isKeyed());
    m_rigsim.stop();
    QVERIFY(m_rigsim.start({QStringLiteral("--fail")}));
    f.ui().optTRX_1->click();
    QTRY_COMPARE(f.boxes.criticals.size(), 4);
    QVERIFY(f.window->keyer().isKeyed());
    QCOMPARE(f.window->keyer().pttState(), PttState::ReceiveNotDelivered);
    QCOMPARE(fillOf(f.ui().shaPTT), QColor(Colours::Magenta));
    QCOMPARE(f.ui().shaPTT->stateText(), "Receive not delivered");
    QCOMPARE(f.window->keyer().link(), LinkMode::Automation);
    QVERIFY(f.ui().optTRX_0->isChecked());
    QVERIFY(!f.ui().optTRX_1->isChecked());
}

void tst_MainWindow::keyedTransmitterIsReleasedAtExit()
{
    QVERIFY(m_rigsim.start());
    Fixture f;
    f.ui().cmdPTT->click();
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\"")));
    m_rigsim.takeCommands();
    f.window->close();
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus SendRigCommand 43 0 0 0 \"RX;\"")));
    QCOMPARE(f.stored("COMPORT"), "1");

    // A failing link does not hold the exit up.
    Fixture g;
    g.ui().cmdPTT->click();
    QTRY_VERIFY(g.window->keyer().isKeyed());
    m_rigsim.stop();
    g.window->close();
    QVERIFY(!g.window->isVisible());
    QCOMPARE(g.stored("COMPORT"), "1");
}

void tst_MainWindow::autoPttAndLinkEnables()
{
    Fixture f;
    f.ui().chkAUTOPTT->setChecked(true);
    QVERIFY(!f.ui().txtMacro_0->isEnabled());
    QVERIFY(!f.ui().txtMacro_1->isEnabled());
    f.ui().optTRX_1->click();
    QVERIFY(!f.ui().chkAUTOPTT->isEnabled());
    QVERIFY(f.ui().chkAUTOPTT->isChecked());
    QVERIFY(f.ui().txtMacro_0->isEnabled());
    QVERIFY(f.ui().txtMacro_1->isEnabled());
    QVERIFY(f.ui().txtIP->isEnabled());
    QVERIFY(f.ui().txtPort->isEnabled());
    f.ui().optTRX_0->click();
    QVERIFY(f.ui().chkAUTOPTT->isEnabled());
    QVERIFY(f.ui().chkAUTOPTT->isChecked());
    QVERIFY(!f.ui().txtMacro_0->isEnabled());
    QVERIFY(!f.ui().txtIP->isEnabled());
}

void tst_MainWindow::portNumberShowsAtNextRefresh()
{
    Fixture f;
    f.ui().txtComPort->setText(QStringLiteral("-2"));
    QCOMPARE(f.window->comPortNumber(), -2);
    QCOMPARE(f.ui().lblConnect->text(), "OLE Link - PORT1: CLOSED");
    f.ui().chkAUTOPTT->click();
    QCOMPARE(f.ui().lblConnect->text(), "OLE Link - PORT-2: CLOSED");
}

void tst_MainWindow::textBoxesUpdateSharedState_data()
{
    QTest::addColumn<QString>("comPort");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("trimmedHost");

    // clang-format off
    QTest::newRow("plain") << "3" << 3 << "rig" << "rig";
    QTest::newRow("half to even") << "2.5" << 2 << "  rig  " << "rig";
    QTest::newRow("half up to even") << "3.5" << 4 << "\trig " << "\trig";
    QTest::newRow("letters first") << "COM3" << 0 << "" << "";
    QTest::newRow("empty") << "" << 0 << " " << "";
    // clang-format on
    // Beyond 16 bits the last port number stands.
    // clang-format off
    QTest::newRow("beyond 16 bits") << "99999" << 1 << "r i g" << "r i g";
    // clang-format on
}

void tst_MainWindow::textBoxesUpdateSharedState()
{
    Fixture f;
    QFETCH(QString, comPort);
    QFETCH(QString, host);
    f.ui().txtComPort->setText(comPort);
    QTEST(int(f.window->comPortNumber()), "number");
    f.ui().txtIP->setText(host);
    QTEST(f.window->keyer().host(), "trimmedHost");
    f.ui().txtPort->setText(host);
    QTEST(f.window->keyer().port(), "trimmedHost");
}

void tst_MainWindow::secondInstanceStaysEmptyAndSavesNothing()
{
    TestEnvironment env;
    env.writeSettings("COMPORT=5\nLINK=1\nAUTO=1\n");
    const QByteArray before = env.readConfigFile(QStringLiteral("GORVIK.ini"));
    InstanceLock first;
    QVERIFY(first.tryAcquire());

    RecordingMessageBoxes boxes;
    frmGORVIK second;
    second.setMessageBoxes(&boxes);
    second.Form_Load();
    second.show();
    QCOMPARE(second.form().txtComPort->text(), "");
    QVERIFY(!second.form().optTRX_0->isChecked());
    QVERIFY(!second.form().optTRX_1->isChecked());
    QCOMPARE(second.form().lblConnect->text(), "");
    // With no option selected the focus skips the group.
    QCOMPARE(second.focusWidget(), second.form().txtIP);
    second.close();
    QCOMPARE(env.readConfigFile(QStringLiteral("GORVIK.ini")), before);
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
