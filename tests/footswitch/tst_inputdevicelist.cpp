// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "VirtualPedal.h"
#include "core/InputKeys.h"
#include "footswitch/InputDeviceIdentity.h"
#include "footswitch/InputDeviceList.h"
#include "footswitch/UdevRule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

int key(const char *name)
{
    return InputKeys::codeOf(QString::fromLatin1(name)).value_or(-1);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// sysfs as the kernel lays it out for an input device whose event node is /dev/null's
// number (1:3): any test may stat /dev/null, and nothing is ever opened there.
QString fakeSystemFolder(const QTemporaryDir &folder)
{
    const QString input = folder.filePath(QStringLiteral("sys/dev/char/1:3/device"));
    writeFile(input + QStringLiteral("/name"), "PCsensor FootSwitch\n");
    writeFile(input + QStringLiteral("/id/vendor"), "3553\n");
    writeFile(input + QStringLiteral("/id/product"), "b001\n");
    return folder.filePath(QStringLiteral("sys"));
}

} // namespace

class tst_InputDeviceList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsWithoutGrabbing();
    void nothingToList_data();
    void nothingToList();
    void identityFromSystem();
    void udevRule();
};

void tst_InputDeviceList::initTestCase()
{
    QVERIFY2(VirtualPedal::preloadActive(), "the test runs without the virtual pedal preloaded");
}

void tst_InputDeviceList::listsWithoutGrabbing()
{
    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("input"));
    QString error;

    VirtualPedal joystick;
    VirtualPedal::Description buttons;
    buttons.name = QStringLiteral("Foot Joystick");
    buttons.vendor = 0x0079;
    buttons.product = 0x0006;
    buttons.keyboard = false;
    buttons.keys = {key("BTN_TRIGGER"), key("BTN_THUMB")};
    QVERIFY2(joystick.create(input, buttons, &error), qPrintable(error));

    VirtualPedal pedal;
    VirtualPedal::Description footSwitch;
    footSwitch.keys = {key("KEY_B")};
    footSwitch.stableName = QStringLiteral("usb-PCsensor_FootSwitch-event-kbd");
    QVERIFY2(pedal.create(input, footSwitch, &error), qPrintable(error));

    VirtualPedal keyboard;
    VirtualPedal::Description keys;
    keys.name = QStringLiteral("Keyboard");
    keys.vendor = 0x046d;
    keys.product = 0xc31c;
    keys.keys.clear();
    for (int code = key("KEY_1"); code <= key("KEY_0") + 10; ++code)
        keys.keys << code;
    QVERIFY2(keyboard.create(input, keys, &error), qPrintable(error));

    VirtualPedal locked;
    QVERIFY2(locked.create(input, VirtualPedal::Description(), &error), qPrintable(error));
    locked.setOpenRefused(true);
    QVERIFY(writeFile(input + QStringLiteral("/event10"), "not a device"));

    const QList<ListedInputDevice> devices =
        InputDeviceList::devices(input, folder.filePath(QStringLiteral("no-sys")));
    const QString expected =
        QStringLiteral(
            "Input devices found (none was grabbed):\n"
            "\n%1/event1\n"
            "  stable name:    %1/by-id/usb-PCsensor_FootSwitch-event-kbd\n"
            "  name:           Virtual FootSwitch\n"
            "  vendor:product: 3553:b001\n"
            "  keys:           KEY_B\n"
            "\n%1/event0\n"
            "  name:           Foot Joystick\n"
            "  vendor:product: 0079:0006\n"
            "  keys:           BTN_TRIGGER, BTN_THUMB\n"
            "\n%1/event2\n"
            "  name:           Keyboard\n"
            "  vendor:product: 046d:c31c\n"
            "  keys:           KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9, "
            "KEY_0, KEY_MINUS, KEY_EQUAL, KEY_BACKSPACE, KEY_TAB, KEY_Q, KEY_W and 4 more\n"
            "\n%1/event3\n"
            "  cannot be read: no permission to read it (gorvik --udev-rule DEVICE prints the "
            "udev rule that allows it)\n"
            "\n%1/event10\n"
            "  cannot be read: not an input device\n")
            .arg(QDir(input).absolutePath());
    const QString text = InputDeviceList::format(devices);
    QVERIFY2(text.startsWith(expected), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("INPUTDEVICE=")));
    QVERIFY(text.contains(QStringLiteral("INPUTKEY=")));

    // Each was opened once for its queries, none was grabbed, and none is held open.
    for (const VirtualPedal *device : {&joystick, &pedal, &keyboard}) {
        QCOMPARE(device->opens(), 1);
        QCOMPARE(device->grabs(), 0);
    }
}

void tst_InputDeviceList::nothingToList_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("empty folder") << QString();
    QTest::newRow("no folder") << QStringLiteral("missing");
}

void tst_InputDeviceList::nothingToList()
{
    QFETCH(QString, folder);
    QTemporaryDir root;
    const QList<ListedInputDevice> devices = InputDeviceList::devices(root.filePath(folder));
    QVERIFY(devices.isEmpty());
    QCOMPARE(InputDeviceList::format(devices),
             "No input devices found. A USB pedal shows up here once it is plugged in.\n");
}

void tst_InputDeviceList::identityFromSystem()
{
    QTemporaryDir folder;
    const QString system = fakeSystemFolder(folder);
    const std::optional<InputDeviceIdentity> identity =
        InputDeviceIdentities::fromSystem(QStringLiteral("/dev/null"), system);
    QVERIFY(identity);
    QCOMPARE(identity->name, "PCsensor FootSwitch");
    QCOMPARE(identity->vendorProduct(), "3553:b001");

    // Only a device node's number leads into sysfs.
    QVERIFY(!InputDeviceIdentities::fromSystem(folder.path(), system));
    QVERIFY(!InputDeviceIdentities::fromSystem(QStringLiteral("/dev/zero"), system));
    QVERIFY(!InputDeviceIdentities::fromSystem(folder.filePath(QStringLiteral("gone")), system));
}

void tst_InputDeviceList::udevRule()
{
    QTemporaryDir folder;
    const QString noSystem = folder.filePath(QStringLiteral("no-sys"));
    const QString rule =
        QStringLiteral("SUBSYSTEM==\"input\", KERNEL==\"event*\", ATTRS{id/vendor}==\"3553\", "
                       "ATTRS{id/product}==\"b001\", TAG+=\"uaccess\"\n");
    QString error;

    // From sysfs, which needs no permission on the device.
    QCOMPARE(UdevRule::forDevice(QStringLiteral("/dev/null"), error, fakeSystemFolder(folder)),
             "# Lets the user at the screen read PCsensor FootSwitch (3553:b001) for Gorvik.\n"
             "# Save this as /etc/udev/rules.d/70-gorvik-pedal.rules, then unplug the device and "
             "plug it in again.\n" +
                 rule);

    // From the device itself, where sysfs does not tell; never grabbed.
    VirtualPedal pedal;
    VirtualPedal::Description description;
    description.stableName = QStringLiteral("usb-Virtual-event-kbd");
    QVERIFY2(pedal.create(folder.filePath(QStringLiteral("input")), description, &error),
             qPrintable(error));
    const QString text = UdevRule::forDevice(pedal.stablePath(), error, noSystem);
    QVERIFY2(text.startsWith("# Lets the user at the screen read Virtual FootSwitch (3553:b001)"),
             qPrintable(text + error));
    QVERIFY(text.endsWith(QLatin1Char('\n') + rule));
    QCOMPARE(pedal.grabs(), 0);

    const QString missing = folder.filePath(QStringLiteral("input/event9"));
    QCOMPARE(UdevRule::forDevice(missing, error, noSystem), QString());
    QCOMPARE(error, QStringLiteral("%1 cannot be read: No such file or directory.").arg(missing));
    QCOMPARE(UdevRule::forDevice(QStringLiteral("/dev/null"), error, noSystem), QString());
    QCOMPARE(error, "/dev/null is not an input device.");
}

QTEST_GUILESS_MAIN(tst_InputDeviceList)
#include "tst_inputdevicelist.moc"
