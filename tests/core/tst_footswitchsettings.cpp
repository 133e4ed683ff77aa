// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "core/FootswitchSettings.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QTest>

Q_DECLARE_METATYPE(InputLine)
Q_DECLARE_METATYPE(SourceLine)
Q_DECLARE_METATYPE(FootswitchSettingTexts)

class tst_FootswitchSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAreTodaysWiring();
    void knownValues_data();
    void knownValues();
    void pedal_data();
    void pedal();
    void unknownValuesNameTheKey_data();
    void unknownValuesNameTheKey();
    void everyRefusedKeyIsNamed();
    void refusalNamesTheUsersFileByDefault();
};

void tst_FootswitchSettings::defaultsAreTodaysWiring()
{
    FootswitchSettings settings;
    settings.txTimeout = std::chrono::seconds(99);
    QString error;
    QVERIFY(parseFootswitchSettings(FootswitchSettingTexts(), settings, error));
    QCOMPARE(settings.wiring.input, InputLine::Dsr);
    QCOMPARE(settings.wiring.source, SourceLine::Dtr);
    QCOMPARE(settings.wiring.activeLow, false);
    QCOMPARE(settings.txTimeout.count(), 0);
    QVERIFY(error.isEmpty());
}

void tst_FootswitchSettings::knownValues_data()
{
    QTest::addColumn<FootswitchSettingTexts>("texts");
    QTest::addColumn<InputLine>("input");
    QTest::addColumn<SourceLine>("source");
    QTest::addColumn<bool>("activeLow");
    QTest::addColumn<int>("seconds");

    // clang-format off
    QTest::newRow("CTS from RTS") << FootswitchSettingTexts{"CTS", "RTS", "HIGH", "0"} << InputLine::Cts << SourceLine::Rts << false << 0;
    QTest::newRow("DCD active low") << FootswitchSettingTexts{"DCD", "DTR", "LOW", "2"} << InputLine::Dcd << SourceLine::Dtr << true << 2;
    QTest::newRow("RI, longest time-out") << FootswitchSettingTexts{"RI", "RTS", "LOW", "3600"} << InputLine::Ri << SourceLine::Rts << true << 3600;
    QTest::newRow("case and blanks") << FootswitchSettingTexts{" cts", "rts ", " Low ", " 30 "} << InputLine::Cts << SourceLine::Rts << true << 30;
    QTest::newRow("leading zeros") << FootswitchSettingTexts{"DSR", "DTR", "HIGH", "0060"} << InputLine::Dsr << SourceLine::Dtr << false << 60;
    // clang-format on
}

void tst_FootswitchSettings::knownValues()
{
    QFETCH(FootswitchSettingTexts, texts);
    FootswitchSettings settings;
    QString error;
    QVERIFY2(parseFootswitchSettings(texts, settings, error), qPrintable(error));
    QTEST(settings.wiring.input, "input");
    QTEST(settings.wiring.source, "source");
    QTEST(settings.wiring.activeLow, "activeLow");
    QTEST(int(settings.txTimeout.count()), "seconds");
}

void tst_FootswitchSettings::pedal_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("parsedDevice");
    QTest::addColumn<int>("parsedKey");

    const QString pedal = QStringLiteral("/dev/input/by-id/usb-Foot_Switch-event-kbd");
    // clang-format off
    QTest::newRow("serial footswitch") << "" << "" << "" << 0;
    QTest::newRow("key name") << pedal << "KEY_B" << pedal << 48;
    QTest::newRow("button name, case and blanks") << " " + pedal + " " << " btn_0 " << pedal << 256;
    QTest::newRow("number") << pedal << "48" << pedal << 48;
    QTest::newRow("key without a device is unused") << "" << "KEY_B" << "" << 0;
    // clang-format on
}

void tst_FootswitchSettings::pedal()
{
    QFETCH(QString, device);
    QFETCH(QString, key);
    FootswitchSettingTexts texts;
    texts.inputDevice = device;
    texts.inputKey = key;
    FootswitchSettings settings;
    QString error;
    QVERIFY2(parseFootswitchSettings(texts, settings, error), qPrintable(error));
    QTEST(settings.inputDevice, "parsedDevice");
    QTEST(settings.inputKey, "parsedKey");
    // The wiring is read as ever: the serial line may come back once the device is gone.
    QCOMPARE(settings.wiring.input, InputLine::Dsr);
}

void tst_FootswitchSettings::unknownValuesNameTheKey_data()
{
    QTest::addColumn<FootswitchSettingTexts>("texts");
    QTest::addColumn<QString>("message");

    const QString timeout =
        QStringLiteral("TXTIMEOUT=\"%1\" in [Setup] of /home/op/.config/GORVIK.ini: TXTIMEOUT "
                       "must be a whole number of seconds from 0 to 3600 "
                       "(0: no time-out).");
    // clang-format off
    QTest::newRow("an output as input") << FootswitchSettingTexts{"RTS", "DTR", "HIGH", "0"}
        << "INPUTLINE=\"RTS\" in [Setup] of /home/op/.config/GORVIK.ini: INPUTLINE must be DSR, CTS, DCD or RI.";
    QTest::newRow("empty input") << FootswitchSettingTexts{"", "DTR", "HIGH", "0"}
        << "INPUTLINE=\"\" in [Setup] of /home/op/.config/GORVIK.ini: INPUTLINE must be DSR, CTS, DCD or RI.";
    QTest::newRow("an input as source") << FootswitchSettingTexts{"DSR", "DSR", "HIGH", "0"}
        << "SOURCELINE=\"DSR\" in [Setup] of /home/op/.config/GORVIK.ini: SOURCELINE must be DTR or RTS.";
    QTest::newRow("a number as level") << FootswitchSettingTexts{"DSR", "DTR", "1", "0"}
        << "INPUTACTIVE=\"1\" in [Setup] of /home/op/.config/GORVIK.ini: INPUTACTIVE must be HIGH or LOW.";
    QTest::newRow("one second too long") << FootswitchSettingTexts{"DSR", "DTR", "HIGH", "3601"} << timeout.arg("3601");
    QTest::newRow("fraction") << FootswitchSettingTexts{"DSR", "DTR", "HIGH", "1.5"} << timeout.arg("1.5");
    QTest::newRow("negative") << FootswitchSettingTexts{"DSR", "DTR", "HIGH", "-1"} << timeout.arg("-1");
    QTest::newRow("plus sign") << FootswitchSettingTexts{"DSR", "DTR", "HIGH", "+5"} << timeout.arg("+5");
    QTest::newRow("unit") << FootswitchSettingTexts{"DSR", "DTR", "HIGH", "2s"} << timeout.arg("2s");
    QTest::newRow("empty time-out") << FootswitchSettingTexts{"DSR", "DTR", "HIGH", ""} << timeout.arg("");
    QTest::newRow("huge") << FootswitchSettingTexts{"DSR", "DTR", "HIGH", "99999999999999999999"} << timeout.arg("99999999999999999999");
    const QString pedal = QStringLiteral("/dev/input/by-id/usb-Foot_Switch-event-kbd");
    const QString key = QStringLiteral("INPUTKEY=\"%1\" in [Setup] of /home/op/.config/GORVIK.ini: INPUTKEY must be "
                                       "a key or button name such as KEY_B or BTN_0, or its "
                                       "number from 1 to 767.");
    QTest::newRow("unknown key name") << FootswitchSettingTexts{"DSR", "DTR", "HIGH", "0", pedal, "KEY_PEDAL"} << key.arg("KEY_PEDAL");
    QTest::newRow("device without a key") << FootswitchSettingTexts{"DSR", "DTR", "HIGH", "0", pedal, ""} << key.arg("");
    QTest::newRow("key number too high") << FootswitchSettingTexts{"DSR", "DTR", "HIGH", "0", pedal, "768"} << key.arg("768");
    QTest::newRow("bad key, no device yet") << FootswitchSettingTexts{"DSR", "DTR", "HIGH", "0", "", "B"} << key.arg("B");
    QTest::newRow("device not a path") << FootswitchSettingTexts{"DSR", "DTR", "HIGH", "0", "event3", "KEY_B"}
        << "INPUTDEVICE=\"event3\" in [Setup] of /home/op/.config/GORVIK.ini: INPUTDEVICE must be the path of an "
           "input device, such as /dev/input/by-id/usb-...-event-kbd (empty: the footswitch on "
           "the serial port).";
    // clang-format on
}

void tst_FootswitchSettings::unknownValuesNameTheKey()
{
    QFETCH(FootswitchSettingTexts, texts);
    QFETCH(QString, message);
    texts.settingsFile = QStringLiteral("/home/op/.config/GORVIK.ini");
    FootswitchSettings settings;
    settings.txTimeout = std::chrono::seconds(7);
    QString error;
    QVERIFY(!parseFootswitchSettings(texts, settings, error));
    QCOMPARE(error, message + QStringLiteral("\nNothing was opened."));
    // Nothing half-taken.
    QCOMPARE(settings.txTimeout.count(), 7);
}

void tst_FootswitchSettings::everyRefusedKeyIsNamed()
{
    FootswitchSettings settings;
    QString error;
    QVERIFY(!parseFootswitchSettings({"X", "Y", "Z", QString(100, u'9')}, settings, error));
    const QStringList lines = error.split(u'\n');
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[0].startsWith("INPUTLINE=\"X\""));
    QVERIFY(lines[1].startsWith("SOURCELINE=\"Y\""));
    QVERIFY(lines[2].startsWith("INPUTACTIVE=\"Z\""));
    // A pasted page stays a line.
    QVERIFY2(lines[3].startsWith("TXTIMEOUT=\"" + QString(40, u'9') + QChar(0x2026) + "\""),
             qPrintable(lines[3]));
}

// Texts that were never read from a file stand for the operator's own.
void tst_FootswitchSettings::refusalNamesTheUsersFileByDefault()
{
    TestEnvironment env;
    FootswitchSettings settings;
    QString error;
    QVERIFY(!parseFootswitchSettings({"DSR", "DTR", "up", "0"}, settings, error));
    QCOMPARE(error, QStringLiteral("INPUTACTIVE=\"up\" in [Setup] of %1: INPUTACTIVE must be "
                                   "HIGH or LOW.\nNothing was opened.")
                        .arg(QDir(env.configFolder()).filePath("GORVIK.ini")));
}

QTEST_GUILESS_MAIN(tst_FootswitchSettings)
#include "tst_footswitchsettings.moc"
