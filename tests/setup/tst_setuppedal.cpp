// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "RigsimProcess.h"
#include "VirtualPedal.h"
#include "WindowStation.h"
#include "core/InputKeys.h"
#include "footswitch/Footswitch.h"
#include "keying/Keyer.h"
#include "setup/SetupDialog.h"
#include "ui_SetupDialog.h"

#include <QPushButton>
#include <QTest>

namespace {

const QString PedalName = QStringLiteral("usb-Virtual_FootSwitch-event-kbd");

int key(const QString &name)
{
    return InputKeys::codeOf(name).value_or(-1);
}

// The window with a mouse and a pedal plugged in, and no serial port at all.
class Station : public WindowStation
{
public:
    // pedalSet: INPUTDEVICE names the pedal, with INPUTKEY=KEY_B.
    Station(quint16 tcpPort, bool pedalSet, const VirtualPedal::Description &pedalDescription)
        : WindowStation(QByteArray(), LoadLater)
    {
        VirtualPedal::Description mouseDescription;
        mouseDescription.name = QStringLiteral("Virtual Mouse");
        mouseDescription.keys = {key(QStringLiteral("BTN_LEFT")), key(QStringLiteral("BTN_RIGHT"))};
        mouseDescription.keyboard = false;
        mouseDescription.stableName = QStringLiteral("usb-Virtual_Mouse-event-mouse");
        QString error;
        if (!mouse.create(inputFolder(), mouseDescription, &error) ||
            !pedal.create(inputFolder(), pedalDescription, &error))
            qWarning("no input devices: %s", qPrintable(error));
        QByteArray setup =
            "COMPORT=3\nLINK=1\nTCPIP=127.0.0.1\nTCPPORT=" + QByteArray::number(tcpPort) + "\n";
        if (pedalSet)
            setup += "INPUTDEVICE=" + QFile::encodeName(pedal.stablePath()) + "\nINPUTKEY=KEY_B\n";
        env.writeSettings(setup);
        load();
    }
    ~Station() override { window.reset(); }

    QString inputFolder() const { return env.path(QStringLiteral("input")); }
    bool openSetup()
    {
        window->openSetup();
        if (!window->setupDialog())
            return false;
        window->setupDialog()->setInputFolder(inputFolder());
        return true;
    }
    Ui::SetupDialog &setup() { return window->setupDialog()->form(); }
    QString light() { return setup().switchLight->text(); }
    QString status() { return setup().portStatus->text(); }
    void choosePedal(bool pedalKind) { setup().switchKind->setCurrentIndex(pedalKind ? 1 : 0); }
    bool finish(QDialogButtonBox::StandardButton button)
    {
        setup().buttons->button(button)->click();
        return QTest::qWaitFor([this] { return !window->setupDialog(); }, 5000);
    }
    bool portOpen() { return window->footswitch().isPortOpen(); }
    bool keyed() { return window->keyer().isKeyed(); }

    VirtualPedal mouse;
    VirtualPedal pedal;
};

VirtualPedal::Description footSwitch()
{
    VirtualPedal::Description description;
    description.stableName = PedalName;
    return description;
}

// What the rig heard over TCP, in order: the server may read several commands at once.
QString tcpHeard(const QStringList &commands)
{
    QString heard;
    for (const QString &line : commands) {
        if (line.startsWith(u"tcp \"") && line.endsWith(u'"'))
            heard += line.mid(5, line.size() - 6);
    }
    return heard;
}

// "mouse press BTN_LEFT", "pedal release KEY_B".
void act(Station &s, const QString &action)
{
    const QStringList words = action.split(u' ');
    VirtualPedal &device = words.at(0) == u"mouse" ? s.mouse : s.pedal;
    const int code = key(words.at(2));
    if (words.at(1) == u"press")
        device.press(code);
    else
        device.release(code);
}

} // namespace

class tst_SetupPedal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void pressYourPedalNow_data();
    void pressYourPedalNow();
    void serialPortAgainClearsThePedal();
    void openPedalIsReadThroughTheFootswitch();
    void noPedalPressedIsNotSaved();

private:
    RigsimProcess m_rigsim;
};

void tst_SetupPedal::initTestCase()
{
    QVERIFY2(VirtualPedal::preloadActive(), "the test runs without the virtual pedal preloaded");
    QString error;
    QVERIFY2(m_rigsim.start({QStringLiteral("--no-dbus")}, &error), qPrintable(error));
}

void tst_SetupPedal::init()
{
    m_rigsim.takeCommands();
}

void tst_SetupPedal::pressYourPedalNow_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<QList<int>>("keys");
    // Before the pedal's own press and release of the key taken.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("taken");

    const QList<int> keyboardKeys{key("KEY_A"), key("KEY_B"), key("KEY_C")};
    // clang-format off
    QTest::newRow("a keyboard's key") << true << keyboardKeys << QStringList{} << "KEY_B";
    QTest::newRow("a joystick's button") << false << QList<int>{key("BTN_0"), key("BTN_1")} << QStringList{} << "BTN_1";
    QTest::newRow("a mouse's click passed over")
        << true << keyboardKeys << QStringList{"mouse press BTN_LEFT", "mouse release BTN_LEFT"} << "KEY_C";
    // clang-format on
}

// The pedal chosen, the first key pressed anywhere is taken, the light follows it, nothing
// is keyed; accepted, the footswitch keys the rig from it.
void tst_SetupPedal::pressYourPedalNow()
{
    QFETCH(bool, keyboard);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, before);
    QFETCH(QString, taken);

    VirtualPedal::Description description = footSwitch();
    description.keyboard = keyboard;
    description.keys = keys;
    Station s(m_rigsim.tcpPort(), false, description);
    QVERIFY(s.openSetup());
    QCOMPARE(s.setup().switchKind->currentIndex(), 0);
    s.choosePedal(true);
    QCOMPARE(s.light(), QStringLiteral("Press your pedal now"));
    QVERIFY2(s.status().startsWith(QStringLiteral("Press your pedal now: the first key pressed on "
                                                  "any input device Gorvik can read is taken.")),
             qPrintable(s.status()));
    QVERIFY2(s.status().endsWith(QStringLiteral("Input devices watched: 2.")),
             qPrintable(s.status()));
    QVERIFY(!s.setup().inputLine->isEnabled());
    QVERIFY(!s.setup().detectBox->isEnabled());
    // Watched, and held by nobody.
    QVERIFY(s.pedal.opens() > 0);
    QVERIFY(!s.pedal.isGrabbed());
    QVERIFY(!s.mouse.isGrabbed());

    for (const QString &action : std::as_const(before))
        act(s, action);
    QTRY_COMPARE(s.mouse.unreadBytes(), 0);
    QCOMPARE(s.light(), QStringLiteral("Press your pedal now"));

    s.pedal.press(key(taken));
    QTRY_COMPARE(s.light(), QStringLiteral("Pressed"));
    QCOMPARE(s.status(), QStringLiteral("Pedal: %1 (Virtual FootSwitch), key %2. The light "
                                        "follows it; nothing is keyed. Choose \"Pedal\" again to "
                                        "take another key.")
                             .arg(s.pedal.stablePath(), taken));
    s.pedal.release(key(taken));
    QTRY_COMPARE(s.light(), QStringLiteral("Released"));
    // Another key of the pedal, or the mouse, no longer counts.
    const int other = keys.first() == key(taken) ? keys.last() : keys.first();
    s.pedal.press(other);
    s.mouse.press(key("BTN_LEFT"));
    // The mouse is no longer read at all.
    QTRY_COMPARE(s.pedal.unreadBytes(), 0);
    QTest::qWait(50);
    QCOMPARE(s.light(), QStringLiteral("Released"));
    s.pedal.release(other);
    s.mouse.release(key("BTN_LEFT"));
    QVERIFY(!s.keyed());
    QVERIFY(!tcpHeard(m_rigsim.commands()).contains(u"TX;"));

    QVERIFY(s.finish(QDialogButtonBox::Ok));
    QCOMPARE(s.stored(QStringLiteral("INPUTDEVICE")), s.pedal.stablePath());
    QCOMPARE(s.stored(QStringLiteral("INPUTKEY")), taken);
    QVERIFY(!s.pedal.isGrabbed());
    QCOMPARE(s.ui().lblConnect->text(), "TCP Disconnected - PEDAL Virtual_FootSwitch: CLOSED");

    s.ui().chkOpen->click();
    QTRY_VERIFY(s.portOpen());
    QTRY_VERIFY(!m_rigsim.commands().isEmpty());
    m_rigsim.takeCommands();
    QVERIFY(s.pedal.isGrabbed());
    s.pedal.press(key(taken));
    QTRY_VERIFY(s.keyed());
    s.pedal.release(key(taken));
    QTRY_VERIFY(!s.keyed());
    QTRY_COMPARE(tcpHeard(m_rigsim.commands()), QStringLiteral("TX;RX;"));
    QVERIFY2(s.boxes.criticals.isEmpty(), qPrintable(s.boxes.criticals.join(u'\n')));
}

void tst_SetupPedal::serialPortAgainClearsThePedal()
{
    Station s(m_rigsim.tcpPort(), true, footSwitch());
    QCOMPARE(s.ui().lblConnect->text(), "TCP Disconnected - PEDAL Virtual_FootSwitch: CLOSED");
    QVERIFY(s.openSetup());
    QCOMPARE(s.setup().switchKind->currentIndex(), 1);
    QVERIFY(!s.setup().portChoice->isEnabled());
    // The pedal set is watched from the start, and named.
    QTRY_VERIFY2(
        s.status().endsWith(QStringLiteral("Set now: %1, key KEY_B.").arg(s.pedal.stablePath())),
        qPrintable(s.status()));

    s.choosePedal(false);
    QVERIFY(s.setup().portChoice->isEnabled());
    QVERIFY(s.setup().inputLine->isEnabled());
    QCOMPARE(s.light(), QStringLiteral("No port"));
    QVERIFY(s.finish(QDialogButtonBox::Ok));
    QCOMPARE(s.stored(QStringLiteral("INPUTDEVICE")), QString());
    QCOMPARE(s.stored(QStringLiteral("INPUTKEY")), QStringLiteral("KEY_B"));
    QCOMPARE(s.ui().lblConnect->text(), "TCP Disconnected - PORT3: CLOSED");
    QVERIFY(!s.pedal.isGrabbed());
}

// OPEN holds the pedal for itself: the setup reads it through the footswitch, and nothing
// is keyed until the setup closes.
void tst_SetupPedal::openPedalIsReadThroughTheFootswitch()
{
    Station s(m_rigsim.tcpPort(), true, footSwitch());
    s.ui().chkOpen->click();
    QTRY_VERIFY(s.portOpen());
    QTRY_VERIFY(!m_rigsim.commands().isEmpty());
    m_rigsim.takeCommands();
    QVERIFY(s.openSetup());
    QTRY_VERIFY2(s.status().startsWith(QStringLiteral("Reading the pedal %1, key KEY_B, through "
                                                      "the open footswitch")
                                           .arg(s.pedal.stablePath())),
                 qPrintable(s.status()));
    QVERIFY(s.pedal.isGrabbed());

    s.pedal.press(key("KEY_B"));
    QTRY_COMPARE(s.light(), QStringLiteral("Pressed"));
    s.pedal.release(key("KEY_B"));
    QTRY_COMPARE(s.light(), QStringLiteral("Released"));
    QVERIFY(!s.keyed());

    QVERIFY(s.finish(QDialogButtonBox::Cancel));
    QVERIFY(s.pedal.isGrabbed());
    s.pedal.press(key("KEY_B"));
    QTRY_VERIFY(s.keyed());
    s.pedal.release(key("KEY_B"));
    QTRY_VERIFY(!s.keyed());
    QTRY_COMPARE(tcpHeard(m_rigsim.commands()), QStringLiteral("TX;RX;"));
}

void tst_SetupPedal::noPedalPressedIsNotSaved()
{
    Station s(m_rigsim.tcpPort(), false, footSwitch());
    QVERIFY(s.openSetup());
    s.choosePedal(true);
    s.setup().buttons->button(QDialogButtonBox::Ok)->click();
    QVERIFY(s.window->setupDialog());
    QCOMPARE(s.setup().saveError->text(),
             QStringLiteral("Press your pedal first: Gorvik takes the device and the key that "
                            "moved."));
    QCOMPARE(s.stored(QStringLiteral("INPUTDEVICE")), QStringLiteral("<absent>"));
    QVERIFY(s.finish(QDialogButtonBox::Cancel));
}

QTEST_MAIN(tst_SetupPedal)
#include "tst_setuppedal.moc"
