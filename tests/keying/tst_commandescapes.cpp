// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "keying/CommandEscapes.h"

#include <QTest>

// What the TCP link puts on the wire for what the operator typed.
class tst_CommandEscapes : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
};

void tst_CommandEscapes::decode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("sent");

    QTest::newRow("no backslash") << "TX;" << QByteArray("TX;");
    QTest::newRow("empty") << "" << QByteArray();
    QTest::newRow("blanks and controls kept") << " RX; \t" << QByteArray(" RX; \t");
    QTest::newRow("non-ASCII as UTF-8")
        << "TX;é€😀" << QByteArray("TX;\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80");
    QTest::newRow("line feed") << "T 1\\n" << QByteArray("T 1\n");
    QTest::newRow("carriage return") << "T 0\\r" << QByteArray("T 0\r");
    QTest::newRow("tab") << "a\\tb" << QByteArray("a\tb");
    QTest::newRow("backslash") << "a\\\\b" << QByteArray("a\\b");
    QTest::newRow("hex, capitals") << "\\x41\\xFD" << QByteArray("A\xfd");
    QTest::newRow("hex, small letters") << "\\xfe\\xAb" << QByteArray("\xfe\xab");
    QTest::newRow("hex takes two digits only") << "\\x414" << QByteArray("A4");
    QTest::newRow("hex zero") << "\\x00" << QByteArray(1, '\0');
    QTest::newRow("hex, one digit then end") << "\\x4" << QByteArray("\\x4");
    QTest::newRow("hex, one digit then text") << "\\x4;" << QByteArray("\\x4;");
    QTest::newRow("hex, no digit") << "\\x" << QByteArray("\\x");
    QTest::newRow("hex, not digits") << "\\xZZ" << QByteArray("\\xZZ");
    QTest::newRow("hex, non-ASCII digits") << "\\x٤١" << QByteArray("\\x\xd9\xa4\xd9\xa1");
    QTest::newRow("escaped backslash before x") << "\\\\x41" << QByteArray("\\x41");
    QTest::newRow("backslash at the end") << "TX;\\" << QByteArray("TX;\\");
    QTest::newRow("only a backslash") << "\\" << QByteArray("\\");
    QTest::newRow("other letter kept") << "\\set_ptt 1\\n" << QByteArray("\\set_ptt 1\n");
    QTest::newRow("capital N is no escape") << "\\N" << QByteArray("\\N");
    QTest::newRow("backslash before non-ASCII") << "\\é" << QByteArray("\\\xc3\xa9");
    QTest::newRow("escape after non-ASCII") << "é\\n" << QByteArray("\xc3\xa9\n");
    QTest::newRow("three backslashes then n") << "\\\\\\n" << QByteArray("\\\n");
    QTest::newRow("CI-V key frame") << "\\xFE\\xFE\\x94\\xE0\\x1C\\x00\\x01\\xFD"
                                    << QByteArray("\xfe\xfe\x94\xe0\x1c\x00\x01\xfd", 8);
    QTest::newRow("CI-V unkey frame") << "\\xFE\\xFE\\x94\\xE0\\x1C\\x00\\x00\\xFD"
                                      << QByteArray("\xfe\xfe\x94\xe0\x1c\x00\x00\xfd", 8);
}

void tst_CommandEscapes::decode()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, sent);
    QCOMPARE(CommandEscapes::decode(typed), sent);
}

QTEST_APPLESS_MAIN(tst_CommandEscapes)
#include "tst_commandescapes.moc"
