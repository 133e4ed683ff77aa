// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "TestEnvironment.h"
#include "core/SettingsStore.h"
#include "core/StoredSettings.h"

#include <QDir>
#include <QTest>

class tst_StoredSettings : public QObject
{
    Q_OBJECT

private slots:
    void firstStart();
    void numbers_data();
    void numbers();
    void unusablePortKeepsItsText_data();
    void unusablePortKeepsItsText();
    void emptyTextsStayEmpty();
    void textsAreReadAsStored();
    void writesInOrderAndForm();
    void roundTrip();
    void footswitchKeysKeepTheirText_data();
    void footswitchKeysKeepTheirText();
    void footswitchTextsNameTheirFile();
    void unchangedSaveKeepsAHandWrittenFile();

private:
    StoredSettings load(const QByteArray &setup);
};

StoredSettings tst_StoredSettings::load(const QByteArray &setup)
{
    TestEnvironment env;
    env.writeConfigFile(QStringLiteral("GORVIK.ini"), "[Setup]\n" + setup);
    SettingsStore store(env.configFolder());
    return readStoredSettings(store);
}

void tst_StoredSettings::firstStart()
{
    TestEnvironment env;
    SettingsStore store(env.configFolder());
    const StoredSettings s = readStoredSettings(store);
    QCOMPARE(s.ComPortNum, 1);
    QCOMPARE(s.Link, LinkMode::Automation);
    QCOMPARE(s.TCPPort, "9200");
    QCOMPARE(s.TCPHost, "127.0.0.1");
    QCOMPARE(s.AutoOpen, 0);
    QCOMPARE(s.MacroRx, "RX;");
    QCOMPARE(s.MacroTx, "TX;");
    QCOMPARE(s.AutoPtt, false);
    QCOMPARE(s.StaysOnTop, false);
    QCOMPARE(s.Top, 0.0f);
    QCOMPARE(s.Left, 0.0f);
    QCOMPARE(s.Footswitch.inputLine, "DSR");
    QCOMPARE(s.Footswitch.sourceLine, "DTR");
    QCOMPARE(s.Footswitch.inputActive, "HIGH");
    QCOMPARE(s.Footswitch.txTimeout, "0");
    QCOMPARE(s.Footswitch.inputDevice, "");
    QCOMPARE(s.Footswitch.inputKey, "");
}

void tst_StoredSettings::numbers_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<int>("comPort");
    QTest::addColumn<int>("link");
    QTest::addColumn<int>("autoOpen");
    QTest::addColumn<bool>("autoPtt");
    QTest::addColumn<bool>("onTop");
    QTest::addColumn<float>("top");

    // clang-format off
    QTest::newRow("halves go to even") << QByteArray("COMPORT=2.5\nTOP=-150\n") << 2 << 0 << 0 << false << false << -150.0f;
    QTest::newRow("3.5 rounds up") << QByteArray("COMPORT=3.5\n") << 4 << 0 << 0 << false << false << 0.0f;
    QTest::newRow("blanks around a port") << QByteArray("COMPORT=\" 7 \"\n") << 7 << 0 << 0 << false << false << 0.0f;
    QTest::newRow("port with letters") << QByteArray("COMPORT=4x\n") << 4 << 0 << 0 << false << false << 0.0f;
    QTest::newRow("AUTO is rounded, AUTOPTT is not")
        << QByteArray("AUTO=0.6\nAUTOPTT=0.6\nONTOP=0.6\n") << 1 << 0 << 1 << false << false << 0.0f;
    QTest::newRow("AUTO 2 opens nothing") << QByteArray("AUTO=2\n") << 1 << 0 << 2 << false << false << 0.0f;
    QTest::newRow("1.0 equals one") << QByteArray("AUTOPTT=1.0\nONTOP=1\n") << 1 << 0 << 0 << true << true << 0.0f;
    QTest::newRow("1.2 does not") << QByteArray("AUTOPTT=1.2\nONTOP=0.9\nAUTO=1.2\n") << 1 << 0 << 1 << false << false << 0.0f;
    QTest::newRow("TCP link") << QByteArray("LINK=1\nTOP=1440.5\n") << 1 << 1 << 0 << false << false << 1440.5f;
    // clang-format on
    // Values the window cannot hold fall back to the key's default.
    // clang-format off
    QTest::newRow("link names no option") << QByteArray("LINK=2\n") << 1 << 0 << 0 << false << false << 0.0f;
    QTest::newRow("negative link") << QByteArray("LINK=-1\n") << 1 << 0 << 0 << false << false << 0.0f;
    QTest::newRow("port beyond 16 bits") << QByteArray("COMPORT=40000\nAUTO=99999\n") << 1 << 0 << 0 << false << false << 0.0f;
    QTest::newRow("overflowing numbers")
        << QByteArray("COMPORT=1e400\nLINK=1e400\nAUTO=-1e400\nTOP=1e400\nLEFT=1e39\n") << 1 << 0 << 0 << false << false << 0.0f;
    QTest::newRow("widest port") << QByteArray("COMPORT=-32768\n") << -32768 << 0 << 0 << false << false << 0.0f;
    QTest::newRow("hexadecimal") << QByteArray("COMPORT=&H1F\n") << 31 << 0 << 0 << false << false << 0.0f;
    // clang-format on
}

void tst_StoredSettings::unusablePortKeepsItsText_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<QString>("unusable");

    // clang-format off
    QTest::newRow("five digits") << QByteArray("COMPORT=40000\n") << "40000";
    QTest::newRow("overflowing") << QByteArray("COMPORT=1e400\n") << "1e400";
    QTest::newRow("one below 16 bits") << QByteArray("COMPORT=-32769\n") << "-32769";
    QTest::newRow("widest port is a port") << QByteArray("COMPORT=-32768\n") << "";
    QTest::newRow("letters read as 0") << QByteArray("COMPORT=abc\n") << "";
    QTest::newRow("absent") << QByteArray() << "";
    // clang-format on
}

// A port number no box can hold is no reason to open the default port instead.
void tst_StoredSettings::unusablePortKeepsItsText()
{
    QFETCH(QByteArray, setup);
    QFETCH(QString, unusable);
    const StoredSettings s = load(setup);
    QCOMPARE(s.UnusableComPort.value_or(QString()), unusable);
}

void tst_StoredSettings::numbers()
{
    QFETCH(QByteArray, setup);
    const StoredSettings s = load(setup);
    QTEST(int(s.ComPortNum), "comPort");
    QTEST(int(s.Link), "link");
    QTEST(int(s.AutoOpen), "autoOpen");
    QTEST(s.AutoPtt, "autoPtt");
    QTEST(s.StaysOnTop, "onTop");
    QTEST(s.Top, "top");
    QCOMPARE(s.Left, 0.0f);
}

void tst_StoredSettings::emptyTextsStayEmpty()
{
    const StoredSettings s = load("COMPORT=\nLINK=\nTCPPORT=\nTCPIP=\nAUTO=\nMACRORX=\nMACROTX=\n"
                                  "AUTOPTT=\nONTOP=\nTOP=\nLEFT=\n");
    QCOMPARE(s.ComPortNum, 0);
    QCOMPARE(s.Link, LinkMode::Automation);
    QCOMPARE(s.TCPPort, "");
    QCOMPARE(s.TCPHost, "");
    QCOMPARE(s.AutoOpen, 0);
    QCOMPARE(s.MacroRx, "");
    QCOMPARE(s.MacroTx, "");
    QCOMPARE(s.AutoPtt, false);
    QCOMPARE(s.StaysOnTop, false);
}

void tst_StoredSettings::textsAreReadAsStored()
{
    const StoredSettings s =
        load("MACRORX=\"  RX;  \"\nMACROTX=\" TX; \"\nTCPIP=\" 10.0.0.2 \"\nTCPPORT=\"4532 \"\n");
    QCOMPARE(s.MacroRx, "  RX;  ");
    QCOMPARE(s.MacroTx, " TX; ");
    QCOMPARE(s.TCPHost, " 10.0.0.2 ");
    QCOMPARE(s.TCPPort, "4532 ");
}

void tst_StoredSettings::writesInOrderAndForm()
{
    SettingsSnapshot snap;
    snap.comPortText = QStringLiteral("  4x ");
    snap.oleSelected = false;
    snap.portText = QStringLiteral(" 9200 ");
    snap.ipText = QStringLiteral("  192.168.1.20\t ");
    snap.autoChecked = true;
    snap.autoPttChecked = true;
    snap.rxText = QStringLiteral("  RX;  ");
    snap.txText = QString();
    snap.onTopChecked = false;
    snap.windowTop = -150.0f;
    snap.windowLeft = 1687.5f;
    snap.footswitch.inputLine = QStringLiteral(" cts ");
    snap.footswitch.txTimeout = QStringLiteral("");
    snap.footswitch.inputDevice = QStringLiteral("/dev/input/by-id/usb-pedal-event-kbd");
    snap.footswitch.inputKey = QStringLiteral(" key_b");

    QStringList written;
    for (const SettingWrite &write : settingsToWrite(snap))
        written << write.key + QLatin1Char('=') + write.text;
    const QStringList expected = {
        "COMPORT=4x", "LINK=1",    "TCPPORT=9200", "TCPIP=192.168.1.20\t",
        "AUTO=1",     "AUTOPTT=1", "MACRORX=RX;",  "MACROTX=",
        "ONTOP=0",    "TOP=-150",  "LEFT=1687.5",
    };
    // The footswitch's keys after the first eleven, as they were read.
    const QStringList footswitch = {"INPUTLINE= cts ",
                                    "SOURCELINE=DTR",
                                    "INPUTACTIVE=HIGH",
                                    "TXTIMEOUT=",
                                    "INPUTDEVICE=/dev/input/by-id/usb-pedal-event-kbd",
                                    "INPUTKEY= key_b"};
    QCOMPARE(written, expected + footswitch);

    snap.oleSelected = true;
    snap.autoChecked = false;
    snap.autoPttChecked = false;
    snap.onTopChecked = true;
    const QList<SettingWrite> second = settingsToWrite(snap);
    QCOMPARE(second[1].text, "0");
    QCOMPARE(second[4].text, "0");
    QCOMPARE(second[5].text, "0");
    QCOMPARE(second[8].text, "1");
}

void tst_StoredSettings::roundTrip()
{
    TestEnvironment env;
    SettingsSnapshot snap;
    snap.comPortText = QStringLiteral("3");
    snap.oleSelected = false;
    snap.portText = QStringLiteral("4532");
    snap.ipText = QStringLiteral("rig.local");
    snap.autoChecked = true;
    snap.rxText = QStringLiteral("FR0;RX;");
    snap.txText = QStringLiteral("TX1, now;");
    snap.windowTop = 300.0f;
    snap.windowLeft = -45.0f;
    {
        SettingsStore store(env.configFolder());
        writeStoredSettings(store, snap);
        QVERIFY(store.sync());
    }
    SettingsStore store(env.configFolder());
    const StoredSettings s = readStoredSettings(store);
    QCOMPARE(s.ComPortNum, 3);
    QCOMPARE(s.Link, LinkMode::Tcp);
    QCOMPARE(s.TCPPort, "4532");
    QCOMPARE(s.TCPHost, "rig.local");
    QCOMPARE(s.AutoOpen, 1);
    QCOMPARE(s.MacroRx, "FR0;RX;");
    QCOMPARE(s.MacroTx, "TX1, now;");
    QCOMPARE(s.Top, 300.0f);
    QCOMPARE(s.Left, -45.0f);
    QCOMPARE(s.Footswitch.inputLine, "DSR");
    QCOMPARE(s.Footswitch.sourceLine, "DTR");
    QCOMPARE(s.Footswitch.inputActive, "HIGH");
    QCOMPARE(s.Footswitch.txTimeout, "0");
}

void tst_StoredSettings::footswitchKeysKeepTheirText_data()
{
    QTest::addColumn<QString>("inputLine");
    QTest::addColumn<QString>("sourceLine");
    QTest::addColumn<QString>("inputActive");
    QTest::addColumn<QString>("txTimeout");
    QTest::addColumn<QString>("inputDevice");
    QTest::addColumn<QString>("inputKey");

    const QString pedal = QStringLiteral("/dev/input/by-id/usb-Foot_Switch-event-kbd");
    // clang-format off
    QTest::newRow("known values") << "CTS" << "RTS" << "LOW" << "2" << pedal << "KEY_B";
    QTest::newRow("other known values") << "RI" << "DTR" << "HIGH" << "3600" << "" << "";
    QTest::newRow("case and blanks") << " dcd " << "rts" << "Low " << " 0" << " " + pedal << " btn_0 ";
    QTest::newRow("unknown values") << "RTS" << "DSR" << "1" << "1.5" << "event3" << "KEY_NONE";
    QTest::newRow("separators") << "DSR;CTS" << "DTR, RTS" << "\"HIGH\"" << "=10" << "/dev/input/a b;c" << "KEY_A, KEY_B";
    QTest::newRow("empty") << "" << "" << "" << "" << "" << "";
    // clang-format on
}

// Whatever the operator wrote for the footswitch, known or not, the exit writes back.
void tst_StoredSettings::footswitchKeysKeepTheirText()
{
    QFETCH(QString, inputLine);
    QFETCH(QString, sourceLine);
    QFETCH(QString, inputActive);
    QFETCH(QString, txTimeout);
    QFETCH(QString, inputDevice);
    QFETCH(QString, inputKey);
    TestEnvironment env;
    SettingsSnapshot snap;
    snap.footswitch = {inputLine, sourceLine, inputActive, txTimeout, inputDevice, inputKey};
    for (int round = 0; round < 2; ++round) {
        {
            SettingsStore store(env.configFolder());
            writeStoredSettings(store, snap);
            QVERIFY(store.sync());
        }
        SettingsStore store(env.configFolder());
        const StoredSettings s = readStoredSettings(store);
        QCOMPARE(s.Footswitch.inputLine, inputLine);
        QCOMPARE(s.Footswitch.sourceLine, sourceLine);
        QCOMPARE(s.Footswitch.inputActive, inputActive);
        QCOMPARE(s.Footswitch.txTimeout, txTimeout);
        QCOMPARE(s.Footswitch.inputDevice, inputDevice);
        QCOMPARE(s.Footswitch.inputKey, inputKey);
        snap.footswitch = s.Footswitch;
    }
}

void tst_StoredSettings::footswitchTextsNameTheirFile()
{
    TestEnvironment env;
    SettingsStore store(env.path("elsewhere"));
    QCOMPARE(readStoredSettings(store).Footswitch.settingsFile,
             QDir(env.path("elsewhere")).filePath("GORVIK.ini"));
    QCOMPARE(settingsFilePath(store), QDir(env.path("elsewhere")).filePath("GORVIK.ini"));
    QCOMPARE(defaultSettingsFilePath(), QDir(env.configFolder()).filePath("GORVIK.ini"));
}

// A file written by hand, saved by a program that changed nothing, keeps every byte; only
// the keys it lacked are added. Its CI-V frame reads as typed in the box.
void tst_StoredSettings::unchangedSaveKeepsAHandWrittenFile()
{
    TestEnvironment env;
    const QByteArray file("; IC-7300 through ser2net\n[Setup]\nCOMPORT = 3\nLINK=1\n"
                          "TCPIP=127.0.0.1\nTCPPORT=4532\nAUTO=0\nAUTOPTT=0\n"
                          "MACROTX=\\xFE\\xFE\\x94\\xE0\\x1C\\x00\\x01\\xFD\n"
                          "MACRORX=\\xFE\\xFE\\x94\\xE0\\x1C\\x00\\x00\\xFD\n"
                          "ONTOP=0\nTOP=1500\nLEFT=3000\nINPUTLINE=cts\n");
    env.writeConfigFile(QStringLiteral("GORVIK.ini"), file);
    SettingsStore store(env.configFolder());
    const StoredSettings s = readStoredSettings(store);
    QCOMPARE(s.MacroTx, "\\xFE\\xFE\\x94\\xE0\\x1C\\x00\\x01\\xFD");
    QCOMPARE(s.MacroRx, "\\xFE\\xFE\\x94\\xE0\\x1C\\x00\\x00\\xFD");

    // The controls hold what was loaded, as the window's exit hands them over.
    const SettingsSnapshot snap = snapshotOf(s);
    writeStoredSettings(store, snap);
    QVERIFY(store.sync());
    QCOMPARE(env.readConfigFile(QStringLiteral("GORVIK.ini")),
             file + "INPUTACTIVE=HIGH\nINPUTDEVICE=\nINPUTKEY=\nSOURCELINE=DTR\nTXTIMEOUT=0\n");
}

QTEST_GUILESS_MAIN(tst_StoredSettings)
#include "tst_storedsettings.moc"
