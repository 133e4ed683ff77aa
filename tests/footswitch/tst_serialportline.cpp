// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "TestEnvironment.h"
#include "VirtualFootswitch.h"
#include "footswitch/SerialPortLine.h"

#include <QDir>
#include <QTest>

using Input = VirtualFootswitch::Input;
using Output = VirtualFootswitch::Output;

// The footswitch's port as the setup uses it, besides the keying: its lines one by one, and
// another wiring on the open port.
class tst_SerialPortLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void linesOneByOne();
    void rewiredWhileOpen();
    void closedPortRefuses();
    void missingDeviceNamesTheSettingsFile();
};

void tst_SerialPortLine::initTestCase()
{
    QVERIFY2(VirtualFootswitch::preloadActive(), "the fake modem library is not preloaded");
}

void tst_SerialPortLine::linesOneByOne()
{
    VirtualFootswitch footswitch;
    QString error;
    QVERIFY2(footswitch.create(&error), qPrintable(error));
    footswitch.setWiring(Input::Cts, Output::Rts, false);
    SerialPortLine line([&footswitch](qint16) { return footswitch.devicePath(); });
    QVERIFY2(line.open(4, LineWiring(), error), qPrintable(error));
    footswitch.press();

    for (const bool dtr : {true, false}) {
        for (const bool rts : {true, false}) {
            QVERIFY2(line.driveOutputs(dtr, rts, error), qPrintable(error));
            QCOMPARE(footswitch.dtr(), dtr);
            QCOMPARE(footswitch.rts(), rts);
            ModemInputs inputs;
            inputs.dsr = inputs.dcd = inputs.ri = true;
            QVERIFY2(line.readInputs(inputs, error), qPrintable(error));
            // Pressed, the switch joins CTS to RTS; nothing drives the others.
            QCOMPARE(inputs, (ModemInputs{false, rts, false, false}));
        }
    }
    QVERIFY(line.close(error));
}

// The live test changes the wiring on the port the keying has open: the outputs follow, and
// the new input's changes wake the line at once.
void tst_SerialPortLine::rewiredWhileOpen()
{
    VirtualFootswitch footswitch;
    QString error;
    QVERIFY2(footswitch.create(&error), qPrintable(error));
    SerialPortLine line([&footswitch](qint16) { return footswitch.devicePath(); });
    int edges = 0;
    line.setEdgeHandler([&edges] { ++edges; });
    QVERIFY2(line.open(4, LineWiring(), error), qPrintable(error));
    QVERIFY(footswitch.dtr() && !footswitch.rts());

    const LineWiring dcdFromRtsLow{InputLine::Dcd, SourceLine::Rts, true};
    footswitch.setWiring(Input::Dcd, Output::Rts, true);
    QVERIFY2(line.setWiring(dcdFromRtsLow, error), qPrintable(error));
    QCOMPARE(line.wiring().input, InputLine::Dcd);
    QVERIFY(!footswitch.dtr() && footswitch.rts());
    QTRY_COMPARE(footswitch.edgeWaiters(), 1);
    const auto readsPressed = [&line] {
        bool pressed = false;
        QString ignored;
        return line.readPressed(pressed, ignored) && pressed;
    };
    QVERIFY(!readsPressed());
    footswitch.press();
    QTRY_VERIFY(edges > 0);
    QTRY_VERIFY(readsPressed());
    footswitch.release();
    QTRY_VERIFY(!readsPressed());
    QVERIFY(line.close(error));
    QCOMPARE(footswitch.edgeWaiters(), 0);
}

void tst_SerialPortLine::closedPortRefuses()
{
    SerialPortLine line([](qint16) { return QStringLiteral("/nonexistent/ttyUSB9"); });
    QString error;
    ModemInputs inputs;
    QVERIFY(!line.driveOutputs(true, false, error));
    QCOMPARE(error, "The footswitch's port is closed.");
    error.clear();
    QVERIFY(!line.readInputs(inputs, error));
    QCOMPARE(error, "The footswitch's port is closed.");
    // A wiring for a closed port waits for its open.
    QVERIFY(line.setWiring({InputLine::Ri, SourceLine::Rts, false}, error));
    QCOMPARE(line.wiring().input, InputLine::Ri);
}

// The box about a missing device says where to name another: the settings file, by its
// full path.
void tst_SerialPortLine::missingDeviceNamesTheSettingsFile()
{
    TestEnvironment env;
    SerialPortLine line([&env](qint16) { return env.path("ttyUSB9"); });
    QString error;
    QVERIFY(!line.open(7, LineWiring(), error));
    QCOMPARE(error, QStringLiteral("COM7: %1 does not exist. Check the port number, or name the "
                                   "device for it in %2 ([Ports] COM7=/dev/ttyUSB0).")
                        .arg(env.path("ttyUSB9"), QDir(env.configFolder()).filePath("GORVIK.ini")));
    line.setSettingsFile(env.path("elsewhere/GORVIK.ini"));
    QVERIFY(!line.open(7, LineWiring(), error));
    QVERIFY2(error.contains(" in " + env.path("elsewhere/GORVIK.ini") + " ("), qPrintable(error));
}

QTEST_GUILESS_MAIN(tst_SerialPortLine)
#include "tst_serialportline.moc"
