// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "help/WineRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What Wine writes above the first key of a user.reg.
const QByteArray Head = "WINE REGISTRY Version 2\n"
                        ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n"
                        "#arch=win64\n\n";
const QString Setup = QStringLiteral("Software\\VB and VBA Program Settings\\Ostrel\\Setup");
const QByteArray SetupLine = R"([Software\\VB and VBA Program Settings\\Ostrel\\Setup] 1700000000)"
                             "\n#time=1da1b2c3d4e5f60\n";
// Stands for a value that holds no text.
const QString Absent = QStringLiteral("<absent>");

} // namespace

class tst_WineRegistry : public QObject
{
    Q_OBJECT

private slots:
    void stringValues_data();
    void stringValues();
    void names_data();
    void names();
    void files_data();
    void files();
};

void tst_WineRegistry::stringValues_data()
{
    QTest::addColumn<QByteArray>("valueLines");
    QTest::addColumn<QString>("text");

    const QString absent = Absent;
    // clang-format off
    QTest::newRow("plain text") << QByteArray(R"("V"="C:\\Program Files\\Corvane")")
                                << "C:\\Program Files\\Corvane";
    QTest::newRow("empty text is a text") << QByteArray(R"("V"="")") << "";
    QTest::newRow("quote, line feed, tab") << QByteArray(R"("V"="a \"b\"\nc\td")")
                                           << "a \"b\"\nc\td";
    QTest::newRow("other control escapes") << QByteArray(R"("V"="\a\b\e\f\r\v")")
                                           << "\a\b\x1b\f\r\v";
    QTest::newRow("hex escapes of one to four digits") << QByteArray(R"("V"="caf\xe9 \x263a!")")
                                                       << QString::fromUtf8("café ☺!");
    QTest::newRow("four hex digits, then a digit") << QByteArray(R"("V"="\x00e9f")") << "éf";
    QTest::newRow("surrogate pair") << QByteArray(R"("V"="\xd83d\xde00")")
                                    << QString::fromUtf8("😀");
    QTest::newRow("x without a hex digit") << QByteArray(R"("V"="\xg")") << "xg";
    QTest::newRow("octal escapes") << QByteArray(R"("V"="\101\1012")") << "AA2";
    QTest::newRow("NUL ends the text") << QByteArray(R"("V"="ab\0cd")") << "ab";
    QTest::newRow("other escaped characters") << QByteArray(R"("V"="\q\[\]\\")") << "q[]\\";
    QTest::newRow("UTF-8 typed by hand") << QByteArray("\"V\"=\"Fran\xc3\xa7" "ais\"") << "Français";
    QTest::newRow("anything after the closing quote")
        << QByteArray(R"("V"="x" ; note)") << "x";
    QTest::newRow("blanks around the equals sign") << QByteArray("  \"V\" =\t\"x\"") << "x";
    QTest::newRow("str:") << QByteArray(R"("V"=str:"x\\y")") << "x\\y";
    QTest::newRow("str(2) as written")
        << QByteArray(R"("V"=str(2):"%ProgramFiles%\\Corvane")") << "%ProgramFiles%\\Corvane";
    QTest::newRow("hex(1) as UTF-16LE") << QByteArray("\"V\"=hex(1):43,00,3a,00,5c,00,e9,00,00,00")
                                        << "C:\\é";
    QTest::newRow("hex(2) over three lines")
        << QByteArray("\"V\"=hex(2):25,00,41,00,\\\n  42,00,25,00,\\\n  00,00") << "%AB%";
    QTest::newRow("hex(2) without a NUL") << QByteArray("\"V\"=hex(2):41,00,42,00") << "AB";
    QTest::newRow("hex(1) of an odd length") << QByteArray("\"V\"=hex(1):41,00,42") << "A";
    QTest::newRow("hex(1) empty") << QByteArray("\"V\"=hex(1):") << "";
    QTest::newRow("hex(1) with a value beyond a byte")
        << QByteArray("\"V\"=hex(1):141,00") << absent;
    QTest::newRow("hex(1) broken off at the file's end")
        << QByteArray("\"V\"=hex(1):41,00,\\") << absent;
    QTest::newRow("number") << QByteArray("\"V\"=dword:00000001") << absent;
    QTest::newRow("bytes") << QByteArray("\"V\"=hex:41,00") << absent;
    QTest::newRow("list of texts") << QByteArray(R"("V"=str(7):"a\0b\0")") << absent;
    QTest::newRow("hex(7) list") << QByteArray("\"V\"=hex(7):61,00,00,00,00,00") << absent;
    QTest::newRow("unknown type") << QByteArray("\"V\"=text:\"x\"") << absent;
    QTest::newRow("no equals sign") << QByteArray(R"("V" "x")") << absent;
    QTest::newRow("text without its closing quote") << QByteArray(R"("V"="abc)") << absent;
    QTest::newRow("backslash at the line's end") << QByteArray(R"("V"="abc\)") << absent;
    QTest::newRow("the last of two lines counts")
        << QByteArray("\"V\"=\"old\"\n\"V\"=\"new\"") << "new";
    QTest::newRow("a broken line after a good one") << QByteArray("\"V\"=\"x\"\n\"V\"=\"y") << "x";
    QTest::newRow("a number after a text") << QByteArray("\"V\"=\"x\"\n\"V\"=dword:1") << absent;
    QTest::newRow("carriage returns") << QByteArray("\"A\"=\"1\"\r\n\"V\"=\"x\"\r\n") << "x";
    QTest::newRow("options and comments between values")
        << QByteArray("#class=\"c\"\n;; a comment\n\"V\"=\"x\"") << "x";
    QTest::newRow("a line Wine does not know") << QByteArray("V=x\n\"V\"=\"y\"") << "y";
    // clang-format on
}

void tst_WineRegistry::stringValues()
{
    QFETCH(QByteArray, valueLines);
    QFETCH(QString, text);
    WineRegistry registry;
    QString error;
    QVERIFY2(registry.parse(Head + SetupLine + valueLines, &error), qPrintable(error));
    QCOMPARE(registry.text(Setup, QStringLiteral("V")).value_or(Absent), text);
}

void tst_WineRegistry::names_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    const QString absent = Absent;
    const QByteArray app = R"("AppPath"="D:\\Corvane")";
    // clang-format off
    QTest::newRow("as written") << SetupLine + app << Setup << "AppPath" << "D:\\Corvane";
    QTest::newRow("names in other letter cases")
        << SetupLine + app << "SOFTWARE\\vb and vba program settings\\OSTREL\\setup"
        << "APPPATH" << "D:\\Corvane";
    QTest::newRow("key in another letter case in the file")
        << R"([software\\vb AND vba PROGRAM settings\\ostrel\\SETUP] 1)" "\n" + app
        << Setup << "apppath" << "D:\\Corvane";
    QTest::newRow("without time after the key")
        << R"([Software\\VB and VBA Program Settings\\Ostrel\\Setup])" "\n" + app
        << Setup << "AppPath" << "D:\\Corvane";
    QTest::newRow("indented key") << "  " + SetupLine + app << Setup << "AppPath" << "D:\\Corvane";
    QTest::newRow("default value") << SetupLine + "@=\"x\"" << Setup << "" << "x";
    QTest::newRow("escaped quote in the name")
        << SetupLine + R"("a\"b"="x")" << Setup << "a\"b" << "x";
    QTest::newRow("escaped bracket in the key")
        << QByteArray("[Software\\\\A\\]B] 1\n\"V\"=\"x\"") << "Software\\A]B" << "V" << "x";
    QTest::newRow("key written in two places")
        << SetupLine + app + "\n[Software\\\\Other] 1\n\"X\"=\"1\"\n" + SetupLine + "\"B\"=\"2\""
        << Setup << "AppPath" << "D:\\Corvane";
    QTest::newRow("value of another key")
        << R"([Software\\VB and VBA Program Settings\\Ostrel\\Preferences] 1)" "\n" + app
        << Setup << "AppPath" << absent;
    QTest::newRow("value of a subkey")
        << R"([Software\\VB and VBA Program Settings\\Ostrel\\Setup\\More] 1)" "\n" + app
        << Setup << "AppPath" << absent;
    QTest::newRow("key with single backslashes")
        << R"([Software\VB and VBA Program Settings\Ostrel\Setup] 1)" "\n" + app
        << Setup << "AppPath" << absent;
    QTest::newRow("value before any key") << app + "\n" + SetupLine << Setup << "AppPath" << absent;
    QTest::newRow("key line without its bracket")
        << SetupLine + "[Software\\\\Other 1\n" + app << Setup << "AppPath" << absent;
    QTest::newRow("value of the next key") << SetupLine + "[Software\\\\Other] 1\n" + app
                                           << Setup << "AppPath" << absent;
    // clang-format on
}

void tst_WineRegistry::names()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, text);
    WineRegistry registry;
    QVERIFY(registry.parse(Head + body));
    QCOMPARE(registry.text(key, name).value_or(Absent), text);
}

void tst_WineRegistry::files_data()
{
    QTest::addColumn<QByteArray>("content");
    // A file of this size in place of the content, when not 0.
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("reason");

    const QByteArray value = SetupLine + "\"V\"=\"x\"\n";
    // clang-format off
    QTest::newRow("Wine's file") << Head + value << qint64(0) << true << "";
    QTest::newRow("byte-order mark") << "\xef\xbb\xbf" + Head + value << qint64(0) << true << "";
    QTest::newRow("header with a carriage return")
        << "WINE REGISTRY Version 2\r\n" + value << qint64(0) << true << "";
    QTest::newRow("header only") << QByteArray("WINE REGISTRY Version 2") << qint64(0) << true
                                 << "";
    QTest::newRow("empty file") << QByteArray() << qint64(0) << false << "not a Wine registry file";
    QTest::newRow("an INI file") << "[Setup]\nAppPath=C:\\Corvane\n" + value << qint64(0) << false
                                 << "not a Wine registry file";
    QTest::newRow("an older header") << "WINE REGISTRY Version 1\n" + value << qint64(0) << false
                                     << "not a Wine registry file";
    QTest::newRow("a Windows export")
        << "Windows Registry Editor Version 5.00\n\n" + value << qint64(0) << false
        << "not a Wine registry file";
    QTest::newRow("bytes that are no text")
        << QByteArray("\x00\xff\xfe\x01\x80garbage\n\x00", 15) + value << qint64(0) << false
        << "not a Wine registry file";
    QTest::newRow("larger than 64 MiB") << QByteArray() << qint64(64 * 1024 * 1024 + 1) << false
                                        << "larger than 64 MiB";
    QTest::newRow("a folder") << QByteArray() << qint64(-1) << false << "";
    // clang-format on
}

void tst_WineRegistry::files()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(bool, loads);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("user.reg"));
    if (size < 0) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("user.reg")));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
        // Sparse: no disk space taken.
        if (size > 0)
            QVERIFY(file.resize(size));
    }
    const QByteArray before = size < 0 ? QByteArray() : [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.read(1024) : QByteArray();
    }();

    WineRegistry registry;
    QString error;
    QCOMPARE(registry.load(path, &error), loads);
    if (loads) {
        QVERIFY(error.isEmpty());
        if (content.contains("\"V\""))
            QCOMPARE(registry.text(Setup, QStringLiteral("V")).value_or(Absent), "x");
    } else {
        QVERIFY2(error.startsWith(path + QStringLiteral(": ")), qPrintable(error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY(!registry.text(Setup, QStringLiteral("V")).has_value());
    }
    // Read, never written.
    if (size >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(1024), before);
        QCOMPARE(file.size(), size > 0 ? size : content.size());
    }

    // A file that is missing loads nothing either.
    QVERIFY(!registry.load(dir.filePath(QStringLiteral("missing.reg")), &error));
    QVERIFY(!registry.text(Setup, QStringLiteral("V")).has_value());
}

QTEST_GUILESS_MAIN(tst_WineRegistry)
#include "tst_wineregistry.moc"
