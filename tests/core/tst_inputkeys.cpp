// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "core/InputKeys.h"

#include <QTest>

class tst_InputKeys : public QObject
{
    Q_OBJECT

private slots:
    void codes_data();
    void codes();
    void names_data();
    void names();
};

void tst_InputKeys::codes_data()
{
    QTest::addColumn<QString>("text");
    // 0: refused.
    QTest::addColumn<int>("code");

    // clang-format off
    QTest::newRow("key name") << "KEY_B" << 48;
    QTest::newRow("button name") << "BTN_0" << 256;
    QTest::newRow("joystick button") << "BTN_TRIGGER" << 288;
    QTest::newRow("lower case and blanks") << "  key_leftctrl " << 29;
    QTest::newRow("number") << "48" << 48;
    QTest::newRow("leading zeros") << "0048" << 48;
    QTest::newRow("highest number") << "767" << 767;
    QTest::newRow("number without a name") << "84" << 84;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("beyond the highest") << "768" << 0;
    QTest::newRow("many digits") << "00000000000000000048" << 0;
    QTest::newRow("negative") << "-1" << 0;
    QTest::newRow("hexadecimal") << "0x30" << 0;
    QTest::newRow("letter alone") << "B" << 0;
    QTest::newRow("unknown name") << "KEY_PEDAL" << 0;
    QTest::newRow("another type's name") << "ABS_X" << 0;
    QTest::newRow("prefix alone") << "KEY_" << 0;
    QTest::newRow("two keys") << "KEY_A,KEY_B" << 0;
    QTest::newRow("empty") << "" << 0;
    // clang-format on
}

void tst_InputKeys::codes()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    const std::optional<int> parsed = InputKeys::codeOf(text);
    if (code == 0)
        QVERIFY2(!parsed, qPrintable(QString::number(parsed.value_or(-1))));
    else
        QCOMPARE(parsed.value_or(-1), code);
}

void tst_InputKeys::names_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("key") << 48 << "KEY_B";
    QTest::newRow("button") << 256 << "BTN_0";
    QTest::newRow("no name") << 84 << "84";
}

// A name given back is one the parser takes.
void tst_InputKeys::names()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(InputKeys::nameOf(code), name);
    QCOMPARE(InputKeys::codeOf(name).value_or(-1), code);
}

QTEST_GUILESS_MAIN(tst_InputKeys)
#include "tst_inputkeys.moc"
