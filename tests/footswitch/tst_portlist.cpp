// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "TestEnvironment.h"
#include "core/SettingsStore.h"
#include "footswitch/PortList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(ListedPort)
Q_DECLARE_METATYPE(MappedPort)

namespace {

const QString AdapterA = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1-if00-port0");
const QString AdapterB = QStringLiteral("/dev/serial/by-id/usb-Prolific_PL2303-if00-port0");

ListedPort port(const QString &device, const QString &stableName = QString())
{
    ListedPort listed;
    listed.device = device;
    listed.stableName = stableName;
    return listed;
}

MappedPort mapping(int number, const QString &text, const QString &device = QString())
{
    return MappedPort{number, text, device.isEmpty() ? text : device};
}

// "suggested COM2=/dev/...", "mapped COM3=...", "default 1"
QStringList describe(const QList<PortChoice> &choices)
{
    QStringList texts;
    for (const PortChoice &choice : choices) {
        switch (choice.kind) {
        case PortChoice::Kind::Mapped:
            texts << QStringLiteral("mapped ") + choice.line;
            break;
        case PortChoice::Kind::Default:
            texts << QStringLiteral("default %1").arg(choice.number);
            break;
        case PortChoice::Kind::Suggested:
            texts << QStringLiteral("suggested ") + choice.line;
            break;
        }
    }
    return texts;
}

bool makeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

class tst_PortList : public QObject
{
    Q_OBJECT

private slots:
    void choosePortNumbers_data();
    void choosePortNumbers();
    void format_data();
    void format();
    void stableNamesFollowTheLinks();
    void stableNamesOfMissingFolder();
    void mappedPortsReadThePortsSection();
};

void tst_PortList::choosePortNumbers_data()
{
    QTest::addColumn<QList<ListedPort>>("ports");
    QTest::addColumn<QList<MappedPort>>("mapped");
    QTest::addColumn<QStringList>("choices");

    const QString usb0 = QStringLiteral("/dev/ttyUSB0");
    const QString usb1 = QStringLiteral("/dev/ttyUSB1");
    const QString s0 = QStringLiteral("/dev/ttyS0");
    const QString s1 = QStringLiteral("/dev/ttyS1");

    QTest::newRow("adapter alone, by its stable name")
        << QList<ListedPort>{port(usb0, AdapterA)} << QList<MappedPort>{}
        << QStringList{QStringLiteral("suggested COM1=") + AdapterA};
    QTest::newRow("adapter without a stable name, by its device")
        << QList<ListedPort>{port(usb0)} << QList<MappedPort>{}
        << QStringList{QStringLiteral("suggested COM1=/dev/ttyUSB0")};
    QTest::newRow("built-in port keeps its default number")
        << QList<ListedPort>{port(s0)} << QList<MappedPort>{}
        << QStringList{QStringLiteral("default 1")};
    QTest::newRow("adapter skips the number of a built-in port listed after it")
        << QList<ListedPort>{port(usb0, AdapterA), port(s0)} << QList<MappedPort>{}
        << QStringList{QStringLiteral("suggested COM2=") + AdapterA, QStringLiteral("default 1")};
    QTest::newRow("two adapters, two numbers")
        << QList<ListedPort>{port(usb0, AdapterA), port(usb1, AdapterB)} << QList<MappedPort>{}
        << QStringList{QStringLiteral("suggested COM1=") + AdapterA,
                       QStringLiteral("suggested COM2=") + AdapterB};
    QTest::newRow("numbers used in [Ports] are skipped")
        << QList<ListedPort>{port(usb0, AdapterA)}
        << QList<MappedPort>{mapping(1, QStringLiteral("/dev/ttyUSB7")),
                             mapping(2, QStringLiteral("/dev/rfcomm0"))}
        << QStringList{QStringLiteral("suggested COM3=") + AdapterA};
    QTest::newRow("mapped by its stable name")
        << QList<ListedPort>{port(usb0, AdapterA)} << QList<MappedPort>{mapping(3, AdapterA, usb0)}
        << QStringList{QStringLiteral("mapped COM3=") + AdapterA};
    QTest::newRow("mapped by its device")
        << QList<ListedPort>{port(usb0, AdapterA)} << QList<MappedPort>{mapping(4, usb0)}
        << QStringList{QStringLiteral("mapped COM4=/dev/ttyUSB0")};
    QTest::newRow("mapped through another link to the device")
        << QList<ListedPort>{port(usb0, AdapterA)}
        << QList<MappedPort>{mapping(5, QStringLiteral("/dev/serial/by-path/pci-usb-0:1:1.0"),
                                     usb0)}
        << QStringList{QStringLiteral("mapped COM5=/dev/serial/by-path/pci-usb-0:1:1.0")};
    QTest::newRow("mapped twice, the lower number")
        << QList<ListedPort>{port(usb0)} << QList<MappedPort>{mapping(6, usb0), mapping(2, usb0)}
        << QStringList{QStringLiteral("mapped COM2=/dev/ttyUSB0")};
    QTest::newRow("built-in port whose number [Ports] gives away")
        << QList<ListedPort>{port(s1)} << QList<MappedPort>{mapping(2, usb0)}
        << QStringList{QStringLiteral("suggested COM1=/dev/ttyS1")};
    QTest::newRow("built-in port mapped under another number")
        << QList<ListedPort>{port(s0), port(usb0)} << QList<MappedPort>{mapping(7, s0)}
        << QStringList{QStringLiteral("mapped COM7=/dev/ttyS0"),
                       QStringLiteral("suggested COM1=/dev/ttyUSB0")};
}

void tst_PortList::choosePortNumbers()
{
    QFETCH(QList<ListedPort>, ports);
    QFETCH(QList<MappedPort>, mapped);
    QFETCH(QStringList, choices);
    QCOMPARE(describe(PortList::choosePortNumbers(ports, mapped)), choices);
}

void tst_PortList::format_data()
{
    QTest::addColumn<QList<ListedPort>>("ports");
    QTest::addColumn<QList<MappedPort>>("mapped");
    QTest::addColumn<QString>("text");

    ListedPort adapter = port(QStringLiteral("/dev/ttyUSB0"), AdapterA);
    adapter.description = QStringLiteral("FT232R USB UART");
    adapter.manufacturer = QStringLiteral("FTDI");
    adapter.serialNumber = QStringLiteral("A1");

    QTest::newRow("no ports") << QList<ListedPort>{} << QList<MappedPort>{}
                              << QStringLiteral("No serial ports found. A USB serial adapter "
                                                "shows up here once it is plugged in.\n");
    QTest::newRow("an adapter to add and a built-in port")
        << QList<ListedPort>{adapter, port(QStringLiteral("/dev/ttyS0"))} << QList<MappedPort>{}
        << QStringLiteral("Serial ports found (none was opened):\n"
                          "\n"
                          "/dev/ttyUSB0\n"
                          "  stable name:  %1\n"
                          "  description:  FT232R USB UART (FTDI, serial number A1)\n"
                          "  [Ports] line: COM2=%1  (suggested)\n"
                          "\n"
                          "/dev/ttyS0\n"
                          "  description:  no description\n"
                          "  [Ports] line: none needed, it is port number 1 by default\n"
                          "\n"
                          "To use a port, add its line to section [Ports] of\n"
                          "  /home/op/.config/GORVIK.ini\n"
                          "and type its number in the box \"Com Port (1-32)\". A suggested "
                          "number is\n"
                          "the lowest one that [Ports] does not use yet and that no listed "
                          "/dev/ttyS\n"
                          "port has by default; any other free number works as well. The line "
                          "uses\n"
                          "the stable name where there is one, so that the number stays with "
                          "its\n"
                          "adapter whatever the order the adapters are plugged in.\n")
               .arg(AdapterA);
    QTest::newRow("an adapter already mapped")
        << QList<ListedPort>{adapter}
        << QList<MappedPort>{mapping(3, AdapterA, QStringLiteral("/dev/ttyUSB0"))}
        << QStringLiteral("Serial ports found (none was opened):\n"
                          "\n"
                          "/dev/ttyUSB0\n"
                          "  stable name:  %1\n"
                          "  description:  FT232R USB UART (FTDI, serial number A1)\n"
                          "  [Ports] line: COM3=%1  (already there: port number 3)\n")
               .arg(AdapterA);
}

void tst_PortList::format()
{
    QFETCH(QList<ListedPort>, ports);
    QFETCH(QList<MappedPort>, mapped);
    QFETCH(QString, text);
    QCOMPARE(PortList::format(ports, mapped, QStringLiteral("/home/op/.config/GORVIK.ini")), text);
}

// Regular files stand in for the devices: resolving a link only reads the file system.
void tst_PortList::stableNamesFollowTheLinks()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    QVERIFY(root.mkpath(QStringLiteral("by-id")));
    QVERIFY(makeFile(root.filePath(QStringLiteral("ttyUSB0"))));
    QVERIFY(makeFile(root.filePath(QStringLiteral("ttyUSB1"))));
    const QString byId = root.filePath(QStringLiteral("by-id"));
    // udev writes relative links; a device with two keeps the first by name.
    QVERIFY(QFile::link(QStringLiteral("../ttyUSB0"), byId + QStringLiteral("/usb-B")));
    QVERIFY(QFile::link(QStringLiteral("../ttyUSB0"), byId + QStringLiteral("/usb-A")));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("ttyUSB1")), byId + QStringLiteral("/usb-C")));
    QVERIFY(QFile::link(QStringLiteral("../unplugged"), byId + QStringLiteral("/usb-D")));
    QVERIFY(makeFile(byId + QStringLiteral("/not-a-link")));

    const QMap<QString, QString> names = PortList::stableNames(byId);
    const QString usb0 = QFileInfo(root.filePath(QStringLiteral("ttyUSB0"))).canonicalFilePath();
    const QString usb1 = QFileInfo(root.filePath(QStringLiteral("ttyUSB1"))).canonicalFilePath();
    QCOMPARE(names.size(), 2);
    QCOMPARE(names.value(usb0), byId + QStringLiteral("/usb-A"));
    QCOMPARE(names.value(usb1), byId + QStringLiteral("/usb-C"));
}

void tst_PortList::stableNamesOfMissingFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(PortList::stableNames(dir.filePath(QStringLiteral("by-id"))).isEmpty());
}

void tst_PortList::mappedPortsReadThePortsSection()
{
    TestEnvironment env;
    const QString link = env.path(QStringLiteral("adapter-link"));
    QVERIFY(makeFile(env.path(QStringLiteral("ttyUSB0"))));
    QVERIFY(QFile::link(env.path(QStringLiteral("ttyUSB0")), link));
    const QByteArray ini = "[Ports]\n"
                           "COM2=\" /dev/ttyUSB3 \"\n"
                           "COM3=\n"
                           "COM5=" +
                           QFile::encodeName(link) +
                           "\n"
                           "OTHER=/dev/ttyUSB4\n"
                           "[Setup]\nCOMPORT=2\n";
    env.writeConfigFile(QStringLiteral("GORVIK.ini"), ini);

    QList<MappedPort> mapped;
    {
        SettingsStore store(env.configFolder());
        mapped = PortList::mappedPorts(store);
    }
    QCOMPARE(mapped.size(), 2);
    QCOMPARE(mapped.at(0).number, 2);
    QCOMPARE(mapped.at(0).text, QStringLiteral("/dev/ttyUSB3"));
    QCOMPARE(mapped.at(0).device, QStringLiteral("/dev/ttyUSB3"));
    QCOMPARE(mapped.at(1).number, 5);
    QCOMPARE(mapped.at(1).text, link);
    QCOMPARE(mapped.at(1).device,
             QFileInfo(env.path(QStringLiteral("ttyUSB0"))).canonicalFilePath());
    // Listing reads the settings and leaves them as they were.
    QCOMPARE(env.readConfigFile(QStringLiteral("GORVIK.ini")), ini);
}

QTEST_GUILESS_MAIN(tst_PortList)
#include "tst_portlist.moc"
