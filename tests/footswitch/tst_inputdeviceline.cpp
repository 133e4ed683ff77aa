// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "VirtualPedal.h"
#include "core/InputKeys.h"
#include "footswitch/InputDeviceLine.h"
#include "footswitch/UdevRule.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <linux/input-event-codes.h>
#include <unistd.h>

namespace {

int key(const char *name)
{
    return InputKeys::codeOf(QString::fromLatin1(name)).value_or(-1);
}

// The line on a pedal, with every edge's position and every hang-up counted.
struct Bench
{
    QTemporaryDir folder;
    VirtualPedal pedal;
    InputDeviceLine line;
    QList<bool> edges;
    int hangUps = 0;

    bool plugIn(const VirtualPedal::Description &description, QString *error)
    {
        line.setEdgeHandler([this] {
            bool pressed = false;
            QString ignored;
            QVERIFY(line.readPressed(pressed, ignored));
            edges << pressed;
        });
        line.setHangUpHandler([this] { ++hangUps; });
        return pedal.create(folder.path(), description, error);
    }
};

VirtualPedal::Description footSwitch()
{
    VirtualPedal::Description description;
    description.stableName = QStringLiteral("usb-Virtual_FootSwitch-event-kbd");
    return description;
}

} // namespace

class tst_InputDeviceLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keyPositions_data();
    void keyPositions();
    void grabHeldWhileOpen();
    void pressedAtOpen();
    void unplugWhilePressedHangsUp();
    void handlerMayCloseTheLine();
    void openErrors_data();
    void openErrors();
    void noPermissionNamesBothRemedies();
};

void tst_InputDeviceLine::initTestCase()
{
    QVERIFY2(VirtualPedal::preloadActive(), "the test runs without the virtual pedal preloaded");
}

void tst_InputDeviceLine::keyPositions_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<int>("pedalKey");
    // "press KEY_B", "release KEY_B", "repeat KEY_B", "drop KEY_B 1" (the key moves while
    // the kernel drops events).
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QList<bool>>("edges");

    const int b = key("KEY_B");
    // clang-format off
    QTest::newRow("press and release") << true << b << QStringList{"press KEY_B", "release KEY_B"} << QList<bool>{true, false};
    QTest::newRow("auto-repeat changes nothing") << true << b << QStringList{"press KEY_B", "repeat KEY_B", "repeat KEY_B", "repeat KEY_B"} << QList<bool>{true};
    QTest::newRow("auto-repeat, then release") << true << b << QStringList{"press KEY_B", "repeat KEY_B", "release KEY_B"} << QList<bool>{true, false};
    QTest::newRow("another key changes nothing") << true << b << QStringList{"press KEY_A", "repeat KEY_A", "release KEY_A"} << QList<bool>{};
    QTest::newRow("another key while held") << true << b << QStringList{"press KEY_B", "press KEY_C", "release KEY_C"} << QList<bool>{true};
    QTest::newRow("quick taps, each seen") << true << b << QStringList{"press KEY_B", "release KEY_B", "press KEY_B", "release KEY_B"} << QList<bool>{true, false, true, false};
    QTest::newRow("pressed while events were dropped") << true << b << QStringList{"drop KEY_B 1"} << QList<bool>{true};
    QTest::newRow("released while events were dropped") << true << b << QStringList{"press KEY_B", "drop KEY_B 0"} << QList<bool>{true, false};
    QTest::newRow("another key while events were dropped") << true << b << QStringList{"drop KEY_A 1"} << QList<bool>{};
    QTest::newRow("joystick button") << false << key("BTN_0") << QStringList{"press BTN_0", "release BTN_0"} << QList<bool>{true, false};
    // clang-format on
}

void tst_InputDeviceLine::keyPositions()
{
    QFETCH(bool, keyboard);
    QFETCH(int, pedalKey);
    QFETCH(QStringList, actions);
    QFETCH(QList<bool>, edges);

    Bench bench;
    VirtualPedal::Description description = footSwitch();
    description.keyboard = keyboard;
    description.keys = {key("KEY_A"), key("KEY_B"), key("KEY_C"), key("BTN_0")};
    QString error;
    QVERIFY2(bench.plugIn(description, &error), qPrintable(error));
    QVERIFY2(bench.line.open(bench.pedal.stablePath(), pedalKey, error), qPrintable(error));
    QCOMPARE(bench.line.deviceName(), description.name);

    for (const QString &action : std::as_const(actions)) {
        const QStringList words = action.split(u' ');
        const int code = key(words.at(1).toLatin1().constData());
        if (words.at(0) == u"press")
            bench.pedal.press(code);
        else if (words.at(0) == u"release")
            bench.pedal.release(code);
        else if (words.at(0) == u"repeat")
            bench.pedal.autoRepeat(code);
        else
            bench.pedal.dropEventsWhile(code, words.at(2) == u"1");
    }
    // Once every record is read, the line has acted on all of them.
    QTRY_COMPARE(bench.pedal.unreadBytes(), 0);
    QCOMPARE(bench.edges, edges);
    bool pressed = true;
    QVERIFY2(bench.line.readPressed(pressed, error), qPrintable(error));
    QCOMPARE(pressed, !edges.isEmpty() && edges.last());
    QCOMPARE(bench.hangUps, 0);
}

void tst_InputDeviceLine::grabHeldWhileOpen()
{
    Bench bench;
    QString error;
    QVERIFY2(bench.plugIn(footSwitch(), &error), qPrintable(error));
    QVERIFY(!bench.pedal.isGrabbed());
    QVERIFY2(bench.line.open(bench.pedal.stablePath(), key("KEY_B"), error), qPrintable(error));
    QVERIFY(bench.line.isOpen());
    QCOMPARE(bench.pedal.grabbedBy(), qint64(::getpid()));
    QVERIFY(bench.line.close(error));
    QVERIFY(!bench.line.isOpen());
    QVERIFY(!bench.pedal.isGrabbed());
    bool pressed = false;
    QVERIFY(!bench.line.readPressed(pressed, error));
    QVERIFY2(error.contains(bench.pedal.stablePath()), qPrintable(error));

    // Open again, and gone with the line.
    {
        InputDeviceLine line;
        QVERIFY2(line.open(bench.pedal.devicePath(), key("KEY_B"), error), qPrintable(error));
        QVERIFY(bench.pedal.isGrabbed());
    }
    QVERIFY(!bench.pedal.isGrabbed());
    QCOMPARE(bench.pedal.grabs(), 2);
}

// A pedal already held when OPEN is pressed reads as held, with no edge of its own.
void tst_InputDeviceLine::pressedAtOpen()
{
    Bench bench;
    QString error;
    QVERIFY2(bench.plugIn(footSwitch(), &error), qPrintable(error));
    bench.pedal.press(key("KEY_B"));
    QVERIFY2(bench.line.open(bench.pedal.devicePath(), key("KEY_B"), error), qPrintable(error));
    bool pressed = false;
    QVERIFY(bench.line.readPressed(pressed, error));
    QVERIFY(pressed);
    bench.pedal.release(key("KEY_B"));
    QTRY_COMPARE(bench.edges, QList<bool>{false});
}

void tst_InputDeviceLine::unplugWhilePressedHangsUp()
{
    Bench bench;
    QString error;
    QVERIFY2(bench.plugIn(footSwitch(), &error), qPrintable(error));
    const QString stable = bench.pedal.stablePath();
    QVERIFY2(bench.line.open(stable, key("KEY_B"), error), qPrintable(error));
    bench.pedal.press(key("KEY_B"));
    QTRY_COMPARE(bench.edges, QList<bool>{true});

    bench.pedal.unplug();
    QTRY_COMPARE(bench.hangUps, 1);
    QVERIFY(!bench.line.isOpen());
    QCOMPARE(bench.line.device(), stable);
    bool pressed = true;
    QVERIFY(!bench.line.readPressed(pressed, error));
    QTest::qWait(50);
    QCOMPARE(bench.hangUps, 1);

    // Gone: OPEN says so; back: OPEN takes it again.
    QVERIFY(!bench.line.open(stable, key("KEY_B"), error));
    QVERIFY(bench.line.deviceWasMissing());
    VirtualPedal back;
    QVERIFY2(back.create(bench.folder.path(), footSwitch(), &error), qPrintable(error));
    QVERIFY2(bench.line.open(stable, key("KEY_B"), error), qPrintable(error));
    QVERIFY(!bench.line.deviceWasMissing());
    QVERIFY(back.isGrabbed());
    back.press(key("KEY_B"));
    QTRY_COMPARE(bench.edges, (QList<bool>{true, true}));
}

void tst_InputDeviceLine::handlerMayCloseTheLine()
{
    Bench bench;
    QString error;
    QVERIFY2(bench.plugIn(footSwitch(), &error), qPrintable(error));
    QVERIFY2(bench.line.open(bench.pedal.devicePath(), key("KEY_B"), error), qPrintable(error));
    int edges = 0;
    bench.line.setEdgeHandler([&] {
        ++edges;
        QString ignored;
        bench.line.close(ignored);
    });
    bench.pedal.press(key("KEY_B"));
    bench.pedal.release(key("KEY_B"));
    QTRY_VERIFY(!bench.line.isOpen());
    QTest::qWait(50);
    QCOMPARE(edges, 1);
    QVERIFY(!bench.pedal.isGrabbed());
}

void tst_InputDeviceLine::openErrors_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("pedalKey");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QString>("message");

    // %1: the path opened, %2: the settings file, by its full path.
    QTest::newRow("no such device")
        << "missing" << key("KEY_B") << true
        << "%1 does not exist: is the pedal plugged in? gorvik --list-inputs lists the input "
           "devices; INPUTDEVICE in [Setup] of %2 names the one to use.";
    QTest::newRow("a key the pedal lacks")
        << "pedal" << key("KEY_Z") << false
        << "%1 (Virtual FootSwitch) has no key KEY_Z. Its keys: KEY_A, KEY_C, KEY_B. Set INPUTKEY "
           "in [Setup] of %2 to the key your pedal sends; gorvik --list-inputs lists the "
           "keys of every input device.";
    QTest::newRow("a code beyond every key")
        << "pedal" << 9999 << false
        << "%1 (Virtual FootSwitch) has no key 9999. Its keys: KEY_A, KEY_C, KEY_B. Set INPUTKEY "
           "in [Setup] of %2 to the key your pedal sends; gorvik --list-inputs lists the "
           "keys of every input device.";
    QTest::newRow("not an input device")
        << "file" << key("KEY_B") << false
        << "%1 is not an input device (Inappropriate ioctl for device). INPUTDEVICE in [Setup] of "
           "%2 must name one; gorvik --list-inputs lists them.";
    QTest::newRow("held by another program")
        << "grabbed" << key("KEY_B") << false
        << "%1 (Virtual FootSwitch) is held by another program, which takes all of its keys. Close "
           "that program, then press OPEN again.";
    QTest::newRow("no permission") << "unreadable" << key("KEY_B") << false
                                   << InputDeviceLine::noPermissionText("%1", std::nullopt);
}

void tst_InputDeviceLine::openErrors()
{
    QFETCH(QString, kind);
    QFETCH(int, pedalKey);
    QFETCH(bool, missing);
    QFETCH(QString, message);

    Bench bench;
    QString error;
    QVERIFY2(bench.plugIn(footSwitch(), &error), qPrintable(error));
    QString path = bench.pedal.stablePath();
    InputDeviceLine other;
    if (kind == u"missing") {
        path = bench.folder.filePath(QStringLiteral("by-id/usb-Not_Plugged_In-event-kbd"));
    } else if (kind == u"file") {
        path = bench.folder.filePath(QStringLiteral("notes.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind == u"grabbed") {
        QVERIFY2(other.open(bench.pedal.devicePath(), key("KEY_A"), error), qPrintable(error));
    } else if (kind == u"unreadable") {
        QVERIFY(QFile::setPermissions(bench.pedal.devicePath(), QFileDevice::Permissions()));
        // Root reads whatever the mode says; the device then refuses as the kernel would.
        if (::geteuid() == 0)
            bench.pedal.setOpenRefused(true);
    }
    const bool grabbedBefore = bench.pedal.isGrabbed();

    const QString settingsFile = bench.folder.filePath(QStringLiteral("config/GORVIK.ini"));
    bench.line.setSettingsFile(settingsFile);
    error.clear();
    QVERIFY(!bench.line.open(path, pedalKey, error));
    QCOMPARE(error, message.contains(u"%2") ? message.arg(path, settingsFile) : message.arg(path));
    QCOMPARE(bench.line.deviceWasMissing(), missing);
    QCOMPARE(bench.line.device(), path);
    QVERIFY(!bench.line.isOpen());
    // Nothing is left held, and another program's grab stays its own.
    QCOMPARE(bench.pedal.isGrabbed(), grabbedBefore);
}

void tst_InputDeviceLine::noPermissionNamesBothRemedies()
{
    const QString device = QStringLiteral("/dev/input/by-id/usb-Foot_Switch-event-kbd");
    const QString text = InputDeviceLine::noPermissionText(
        device, InputDeviceIdentity{"Foot Switch", 0x3553, 0xb001});
    QVERIFY2(text.startsWith(QStringLiteral("No permission to read %1.").arg(device)),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\nSUBSYSTEM==\"input\", KERNEL==\"event*\", "
                                          "ATTRS{id/vendor}==\"3553\", "
                                          "ATTRS{id/product}==\"b001\", TAG+=\"uaccess\"\n")),
             qPrintable(text));
    QVERIFY(text.contains(UdevRule::RulesFile));
    QVERIFY(text.contains(QStringLiteral("gorvik --udev-rule %1").arg(device)));
    QVERIFY(text.contains(QStringLiteral("sudo adduser $USER input")));
    QVERIFY(text.contains(QStringLiteral("read every keyboard")));

    // Without vendor and product, the command that finds them.
    const QString unknown = InputDeviceLine::noPermissionText(device, std::nullopt);
    QVERIFY(!unknown.contains(QStringLiteral("SUBSYSTEM")));
    QVERIFY(
        unknown.contains(QStringLiteral("the line that gorvik --udev-rule %1 prints").arg(device)));
    QVERIFY(unknown.contains(QStringLiteral("read every keyboard")));
}

QTEST_GUILESS_MAIN(tst_InputDeviceLine)
#include "tst_inputdeviceline.moc"
