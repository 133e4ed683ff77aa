// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "core/SettingsStore.h"

#include "TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const QString App = QStringLiteral("GORVIK");
const QString OtherApp = QStringLiteral("Ostrel");
const QString Setup = QStringLiteral("Setup");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QStringList brokenCopies(const QString &folder, const QString &application = App)
{
    return QDir(folder).entryList({application + QStringLiteral(".ini.broken-*")}, QDir::Files,
                                  QDir::Name);
}

ino_t inodeOf(const QString &path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Reads a copy in a folder of its own: QSettings shares what it parsed among the objects
// of one process that open the same path, and this must read the bytes on disk.
QString freshRead(const QString &filePath, const QString &application, const QString &section,
                  const QString &key, const QString &defaultText = QStringLiteral("<default>"))
{
    QTemporaryDir dir;
    QFile::copy(filePath, dir.filePath(application + QStringLiteral(".ini")));
    SettingsStore store(dir.path());
    return store.read(application, section, key, defaultText);
}

// Makes file permissions bind the calling thread even for the superuser, by dropping the
// capabilities that bypass them while it lives; CI runs the tests as root.
class PermissionsBind
{
public:
    PermissionsBind()
    {
        if (::geteuid() != 0) {
            m_binding = true;
            return;
        }
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            reduced[capability / 32].effective &= ~(1u << (capability % 32));
        m_dropped = ::syscall(SYS_capset, &m_header, reduced) == 0;
        m_binding = m_dropped;
    }
    ~PermissionsBind()
    {
        if (m_dropped)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    PermissionsBind(const PermissionsBind &) = delete;
    PermissionsBind &operator=(const PermissionsBind &) = delete;

    bool binding() const { return m_binding; }

private:
    __user_cap_header_struct m_header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_dropped = false;
    bool m_binding = false;
};

} // namespace

class tst_SettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void fileLivesInTheConfigurationFolder();
    void absentGivesDefault_data();
    void absentGivesDefault();
    void readsHandWrittenValues_data();
    void readsHandWrittenValues();
    void writesWaitForSync();
    void readsCommandTexts_data();
    void readsCommandTexts();
    void commandTextsRoundTrip_data();
    void commandTextsRoundTrip();
    void writtenTextWinsOverTheFile();
    void untouchedLinesKeepTheirBytes_data();
    void untouchedLinesKeepTheirBytes();
    void unchangedTextIsNotWritten();
    void handEditWhileRunningSurvives_data();
    void handEditWhileRunningSurvives();
    void readsTheFileAsItIsNow();
    void roundTripsTexts_data();
    void roundTripsTexts();
    void roundTripsSections_data();
    void roundTripsSections();
    void unknownContentSurvivesAWrite();
    void brokenFileIsKeptAside_data();
    void brokenFileIsKeptAside();
    void cleanFileIsNotCopied_data();
    void cleanFileIsNotCopied();
    void brokenFileWithoutWritesIsLeftAlone();
    void copiesAsideNeverReplaceEarlierCopies();
    void replacesTheFileAsAWhole();
    void unwritableFolderKeepsTheOldFile();
    void failedReplaceKeepsTheOldFile();
    void folderThatIsAFileReportsFailure();
    void applicationsDoNotMix();
    void pendingWritesReachDiskWhenTheStoreGoes();
};

void tst_SettingsStore::fileLivesInTheConfigurationFolder()
{
    TestEnvironment env;
    SettingsStore store;
    QCOMPARE(store.fileName(App), QDir(env.configFolder()).filePath("GORVIK.ini"));
    QCOMPARE(store.fileName(OtherApp), QDir(env.configFolder()).filePath("Ostrel.ini"));
    QCOMPARE(SettingsStore(env.path("elsewhere")).fileName(App),
             QDir(env.path("elsewhere")).filePath("GORVIK.ini"));

    store.write(App, Setup, "Port", "COM3");
    QString error = "untouched";
    QVERIFY(store.sync(&error));
    QCOMPARE(error, QString());
    QCOMPARE(env.readConfigFile("GORVIK.ini"), QByteArray("[Setup]\nPort=COM3\n"));
}

void tst_SettingsStore::absentGivesDefault_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("otherFile");

    // clang-format off
    QTest::newRow("no file") << QByteArray() << QByteArray();
    QTest::newRow("empty file") << QByteArray("") << QByteArray();
    QTest::newRow("other section") << QByteArray("[Other]\nPort=COM3\n") << QByteArray();
    QTest::newRow("other key") << QByteArray("[Setup]\nBaud=9600\n") << QByteArray();
    QTest::newRow("key outside every section")
        << QByteArray("Port=COM3\n[Setup]\n") << QByteArray();
    QTest::newRow("commented out") << QByteArray("[Setup]\n;Port=COM3\n") << QByteArray();
    QTest::newRow("only in the other application")
        << QByteArray() << QByteArray("[Setup]\nPort=COM3\n");
    QTest::newRow("invalid variant") << QByteArray("[Setup]\nPort=@Invalid()\n") << QByteArray();
    QTest::newRow("variant without text")
        << QByteArray("[Setup]\nPort=@Size(1 2)\n") << QByteArray();
    // clang-format on
}

void tst_SettingsStore::absentGivesDefault()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, otherFile);
    TestEnvironment env;
    if (!file.isNull())
        env.writeConfigFile("GORVIK.ini", file);
    if (!otherFile.isNull())
        env.writeConfigFile("Ostrel.ini", otherFile);

    SettingsStore store;
    QCOMPARE(store.read(App, Setup, "Port", "fallback"), QStringLiteral("fallback"));
    QCOMPARE(store.read(App, Setup, "Port", QString()), QString());
}

void tst_SettingsStore::readsHandWrittenValues_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("plain") << QByteArray("[Setup]\nPort=COM3\n") << Setup << "COM3";
    QTest::newRow("empty value") << QByteArray("[Setup]\nPort=\n") << Setup << "";
    QTest::newRow("blanks only") << QByteArray("[Setup]\nPort=  \t\n") << Setup << "";
    QTest::newRow("blanks around") << QByteArray("[Setup]\n Port =  COM3 \t\n") << Setup << "COM3";
    QTest::newRow("inner blanks") << QByteArray("[Setup]\nPort=COM 3\n") << Setup << "COM 3";
    QTest::newRow("comma list") << QByteArray("[Setup]\nPort=a, b,c\n") << Setup << "a, b,c";
    QTest::newRow("comma list with blanks around")
        << QByteArray("[Setup]\nPort=  x y , z  \n") << Setup << "x y , z";
    QTest::newRow("trailing comma") << QByteArray("[Setup]\nPort=a,\n") << Setup << "a,";
    QTest::newRow("comma only") << QByteArray("[Setup]\nPort=,\n") << Setup << ",";
    QTest::newRow("comma list before a comment")
        << QByteArray("[Setup]\nPort=a, b ; note\n") << Setup << "a, b";
    QTest::newRow("semicolon starts a comment")
        << QByteArray("[Setup]\nPort=FA 14;\n") << Setup << "FA 14";
    QTest::newRow("quoted semicolon")
        << QByteArray("[Setup]\nPort=\"FA 14;\"\n") << Setup << "FA 14;";
    QTest::newRow("quoted part of a list")
        << QByteArray("[Setup]\nPort=\"a, b\",c\n") << Setup << "a, b, c";
    QTest::newRow("escape in a list")
        << QByteArray("[Setup]\nPort=a\\tb,c\n") << Setup << "a\tb, c";
    QTest::newRow("last of repeated keys")
        << QByteArray("[Setup]\nPort=a,b\nPort=c, d\n") << Setup << "c, d";
    QTest::newRow("list in a repeated section")
        << QByteArray("[Setup]\nPort=1,2\n[Other]\nPort=x,y\n[Setup]\nBaud=3\n") << Setup << "1,2";
    QTest::newRow("list with CRLF line ends")
        << QByteArray("[Setup]\r\nPort=a, b\r\n") << Setup << "a, b";
    QTest::newRow("byte array") << QByteArray("[Setup]\nPort=@ByteArray(xyz)\n") << Setup << "xyz";
    QTest::newRow("variant number")
        << QByteArray("[Setup]\nPort=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n") << Setup << "5";
    QTest::newRow("UTF-8 text") << QByteArray("[Setup]\nPort=\xc3\xa9\xe6\x97\xa5\xe6\x9c\xac\n")
                                << Setup << QString::fromUtf8("\u00e9\u65e5\u672c");
    QTest::newRow("list in General") << QByteArray("[General]\nPort=a, b\n") << "General"
                                     << "a, b";
    QTest::newRow("General in lower case") << QByteArray("[general]\nPort=x\n") << "General"
                                           << "x";
    QTest::newRow("outside every section is General")
        << QByteArray("Port=x,y\n[Setup]\n") << "General"
        << "x,y";
    // clang-format on
}

void tst_SettingsStore::readsHandWrittenValues()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, expected);
    TestEnvironment env;
    env.writeConfigFile("GORVIK.ini", file);

    SettingsStore store;
    QCOMPARE(store.read(App, section, "Port", "fallback"), expected);
}

void tst_SettingsStore::writesWaitForSync()
{
    TestEnvironment env;
    const QByteArray old("[Setup]\nPort=COM1\n");
    env.writeConfigFile("GORVIK.ini", old);

    SettingsStore store;
    store.write(App, Setup, "Port", "COM2");
    store.write(OtherApp, Setup, "Port", "COM7");
    QCOMPARE(store.read(App, Setup, "Port", QString()), QStringLiteral("COM2"));
    QCOMPARE(env.readConfigFile("GORVIK.ini"), old);
    QVERIFY(!QFile::exists(store.fileName(OtherApp)));

    QVERIFY(store.sync());
    QCOMPARE(freshRead(store.fileName(App), App, Setup, "Port"), QStringLiteral("COM2"));
    QCOMPARE(freshRead(store.fileName(OtherApp), OtherApp, Setup, "Port"), QStringLiteral("COM7"));
}

void tst_SettingsStore::roundTripsTexts_data()
{
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("empty") << "";
    QTest::newRow("semicolon") << ";";
    QTest::newRow("semicolon inside") << "FA 14;";
    QTest::newRow("commas") << "a, b,c";
    QTest::newRow("comma only") << ",";
    QTest::newRow("leading blank") << " lead";
    QTest::newRow("trailing blanks") << "trail  ";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("quoted") << "\"quoted\"";
    QTest::newRow("one quote") << "q\"uote";
    QTest::newRow("backslashes") << "C:\\Radio\\";
    QTest::newRow("escape look-alike") << "\\n\\x41";
    QTest::newRow("equals") << "a=b";
    QTest::newRow("hash") << "#1";
    QTest::newRow("tabs") << "\ta\tb\t";
    QTest::newRow("line breaks") << "one\ntwo\r\nthree";
    QTest::newRow("section look-alike") << "[Setup]";
    QTest::newRow("at sign") << "@Invalid()";
    QTest::newRow("byte array look-alike") << "@ByteArray(x)";
    QTest::newRow("percent") << "%41%U0041";
    QTest::newRow("accented") << QString::fromUtf8("\u00e9t\u00e9");
    QTest::newRow("Japanese") << QString::fromUtf8("\u65e5\u672c");
    QTest::newRow("everything") << QString::fromUtf8(" a;b, c=d #e \"f\" \\g\t\u00e9\u65e5 ");
    // clang-format on
}

void tst_SettingsStore::readsCommandTexts_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("hand-written semicolon kept") << QByteArray("[Setup]\nPort=FA 14;\n") << Setup << "FA 14;";
    QTest::newRow("several commands, blanks trimmed") << QByteArray("[Setup]\nPort=  RX;FA00014200000; \t\n") << Setup << "RX;FA00014200000;";
    QTest::newRow("comma list and a semicolon") << QByteArray("[Setup]\nPort=a, b ; note\n") << Setup << "a, b ; note";
    QTest::newRow("semicolon with a backslash") << QByteArray("[Setup]\nPort=T 1\\n;\n") << Setup << "T 1\\n;";
    QTest::newRow("typed value with a semicolon") << QByteArray("[Setup]\nPort=@Variant(\\0x;\n") << Setup << "@Variant(\\0x;";
    QTest::newRow("semicolon in General") << QByteArray("Port=TX1;\n[Setup]\nPort=x\n") << "General" << "TX1;";
    QTest::newRow("only the last line counts") << QByteArray("[Setup]\nPort=TX1;\nPort=TX0\n") << Setup << "TX0";
    QTest::newRow("quoted as the program writes it") << QByteArray("[Setup]\nPort=\"FA 14;\"\n") << Setup << "FA 14;";
    QTest::newRow("no semicolon: as read() gives it") << QByteArray("[Setup]\nPort=a, b,c\n") << Setup << "a, b,c";
    QTest::newRow("a line of another section") << QByteArray("[Other]\nPort=TX1;\n") << Setup << "<default>";
    QTest::newRow("hand-written frame") << QByteArray("[Setup]\nPort=\\xFE\\xFE\\x94\\xE0\\x1C\\x00\\x01\\xFD\n") << Setup << "\\xFE\\xFE\\x94\\xE0\\x1C\\x00\\x01\\xFD";
    QTest::newRow("the program's own frame") << QByteArray("[Setup]\nPort=\\\\xFE\\\\xfd\n") << Setup << "\\xFE\\xfd";
    QTest::newRow("hand-written frame in quotes") << QByteArray("[Setup]\nPort=\" \\xFE\\x01 \" ; IC-7300\n") << Setup << " \\xFE\\x01 ";
    QTest::newRow("line end as rigctld wants it") << QByteArray("[Setup]\nPort=T 1\\n\n") << Setup << "T 1\\n";
    QTest::newRow("the program's line end") << QByteArray("[Setup]\nPort=T 1\\\\n\n") << Setup << "T 1\\n";
    QTest::newRow("more hex digits than two") << QByteArray("[Setup]\nPort=\\x1C5\n") << Setup << "\\x1C5";
    QTest::newRow("no hex digits") << QByteArray("[Setup]\nPort=a\\xyz\n") << Setup << "a\\xyz";
    QTest::newRow("an escape QSettings drops") << QByteArray("[Setup]\nPort=a\\sb\n") << Setup << "a\\sb";
    QTest::newRow("one hex digit: an older save") << QByteArray("[Setup]\nPort=a\\x1g\n") << Setup << "a\x01" "g";
    QTest::newRow("octal escape") << QByteArray("[Setup]\nPort=\\33[2J\\0\n") << Setup << QStringLiteral("\x1b[2J") + QChar(0);
    QTest::newRow("quote and backslash escaped") << QByteArray("[Setup]\nPort=say \\\"hi\\\" \\\\\n") << Setup << "say \"hi\" \\";
    QTest::newRow("doubled at sign") << QByteArray("[Setup]\nPort=@@home\n") << Setup << "@home";
    QTest::newRow("typed value: as read() gives it") << QByteArray("[Setup]\nPort=@ByteArray(TX)\n") << Setup << "TX";
    QTest::newRow("absent") << QByteArray("[Setup]\nOther=TX\n") << Setup << "<default>";
    // clang-format on
}

void tst_SettingsStore::commandTextsRoundTrip_data()
{
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("CI-V frame") << "\\xFE\\xFE\\x94\\xE0\\x1C\\x00\\x01\\xFD";
    QTest::newRow("rigctld") << "T 1\\n";
    QTest::newRow("several commands") << "RX;FA00014200000;";
    QTest::newRow("escaped backslash") << "\\\\xFE";
    QTest::newRow("lone backslash at the end") << "TX\\";
    QTest::newRow("quotes") << "\"TX\"";
    QTest::newRow("leading at sign") << "@TX;";
    QTest::newRow("blanks around") << "  TX;  ";
    QTest::newRow("control characters and digits after them")
        << QStringLiteral("a") + QChar(1) + QStringLiteral("7") + QChar(0) + QStringLiteral("0\t\r\n") + QChar(0x1b) + QStringLiteral("[");
    QTest::newRow("non-ASCII") << QString::fromUtf8("\u00fe \u65e5\u672c \U0001F4FB");
    // clang-format on
}

// A text typed into a box reads back unchanged from the file the store wrote, whatever its
// escapes, and QSettings (every earlier Gorvik) reads the same text from it.
void tst_SettingsStore::commandTextsRoundTrip()
{
    QFETCH(QString, text);
    TestEnvironment env;
    {
        SettingsStore store;
        store.write(App, Setup, "Macro", text);
        QVERIFY(store.sync());
    }
    SettingsStore store;
    QCOMPARE(store.readCommandText(App, Setup, "Macro", "<default>"), text);
    QCOMPARE(freshRead(store.fileName(App), App, Setup, "Macro"), text);
}

// Command texts: a ';' typed into the file belongs to the text, not to a comment, and an
// escape of the command escapes stays as written.
void tst_SettingsStore::readsCommandTexts()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    TestEnvironment env;
    env.writeConfigFile("GORVIK.ini", file);
    SettingsStore store;
    QTEST(store.readCommandText(App, section, "Port", "<default>"), "expected");
}

// A text the store was given is read back as given, whatever the file still says.
void tst_SettingsStore::writtenTextWinsOverTheFile()
{
    TestEnvironment env;
    env.writeConfigFile("GORVIK.ini", "[Setup]\nMacro=TX1;\n");
    SettingsStore store;
    QCOMPARE(store.readCommandText(App, Setup, "Macro", "fallback"), QStringLiteral("TX1;"));
    store.write(App, Setup, "Macro", "TX0");
    QCOMPARE(store.readCommandText(App, Setup, "Macro", "fallback"), QStringLiteral("TX0"));
    QVERIFY(store.sync());
    QCOMPARE(freshRead(store.fileName(App), App, Setup, "Macro"), QStringLiteral("TX0"));
    store.write(App, Setup, "Macro", "TX1;");
    QVERIFY(store.sync());
    QCOMPARE(freshRead(store.fileName(App), App, Setup, "Macro"), QStringLiteral("TX1;"));
}

void tst_SettingsStore::untouchedLinesKeepTheirBytes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray handWritten("; my station\r\n[Ports]\r\nCOM3 = /dev/ttyUSB0 ; FTDI\r\n\r\n"
                                 "[Setup]\r\nMACROTX=\\xFE\\xFE\\x94\\xE0\\x1C\\x00\\x01\\xFD\r\n"
                                 "MACRORX=RX;FA00014200000;\r\nList=a,b ,c\r\n  COMPORT =  3\r\n"
                                 "; below: the wiring\r\n");
    // clang-format off
    QTest::newRow("a key replaced in place") << handWritten << Setup << "COMPORT"
        << QByteArray(handWritten).replace("COMPORT =  3", "COMPORT =  7");
    QTest::newRow("a key added after its section's last") << handWritten << Setup << "LINK"
        << QByteArray(handWritten).replace("COMPORT =  3\r\n", "COMPORT =  3\r\nLINK=7\r\n");
    QTest::newRow("a section added at the end") << handWritten << "Other" << "LINK"
        << handWritten + "\r\n[Other]\r\nLINK=7\r\n";
    QTest::newRow("General added at the start") << handWritten << "General" << "LINK"
        << "[General]\r\nLINK=7\r\n\r\n" + handWritten;
    QTest::newRow("the last of repeated lines") << QByteArray("[Setup]\nLINK=1\n[Ports]\nX=1\n[Setup]\nLINK=2 ; later\nY=3")
        << Setup << "LINK" << QByteArray("[Setup]\nLINK=1\n[Ports]\nX=1\n[Setup]\nLINK=7\nY=3");
    QTest::newRow("after a last line without its end") << QByteArray("[Setup]\nY=3") << Setup << "LINK"
        << QByteArray("[Setup]\nY=3\nLINK=7\n");
    QTest::newRow("a header without keys") << QByteArray("[Setup]\n\n[Ports]\nX=1\n") << Setup << "LINK"
        << QByteArray("[Setup]\nLINK=7\n\n[Ports]\nX=1\n");
    // clang-format on
}

// The file stays the operator's: a write changes its key's line and nothing else.
void tst_SettingsStore::untouchedLinesKeepTheirBytes()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    TestEnvironment env;
    env.writeConfigFile("GORVIK.ini", file);
    SettingsStore store;
    store.write(App, section, key, "7");
    QVERIFY(store.sync());
    QTEST(env.readConfigFile("GORVIK.ini"), "expected");
    QCOMPARE(brokenCopies(env.configFolder()), QStringList());
    QCOMPARE(store.read(App, section, key, "<default>"), "7");
}

// Writing back what was read, as the exit does for every key, touches nothing; a key the
// file lacked is filled in with the text the program used.
void tst_SettingsStore::unchangedTextIsNotWritten()
{
    TestEnvironment env;
    const QByteArray file("[Setup]\nPort = COM3 ; the FTDI cable\nMacro=\\xFE\\xFD\n"
                          "Semi=TX1;\nList=a,b\n");
    env.writeConfigFile("GORVIK.ini", file);
    SettingsStore store;
    for (const char *key : {"Port", "List", "Absent"})
        store.write(App, Setup, key, store.read(App, Setup, key, "fallback"));
    for (const char *key : {"Macro", "Semi"})
        store.write(App, Setup, key, store.readCommandText(App, Setup, key, "fallback"));
    QVERIFY(store.sync());
    QCOMPARE(env.readConfigFile("GORVIK.ini"), file + "Absent=fallback\n");

    // Written once, a text is the file's: writing it again changes nothing either.
    store.write(App, Setup, "Port", "COM4");
    QVERIFY(store.sync());
    const QByteArray saved = env.readConfigFile("GORVIK.ini");
    QCOMPARE(saved,
             QByteArray(file).replace("COM3 ; the FTDI cable", "COM4") + "Absent=fallback\n");
    env.writeConfigFile("GORVIK.ini", file);
    store.write(App, Setup, "Port", "COM4");
    store.write(App, Setup, "Absent", "fallback");
    QVERIFY(store.sync());
    QCOMPARE(env.readConfigFile("GORVIK.ini"), file);
}

void tst_SettingsStore::handEditWhileRunningSurvives_data()
{
    QTest::addColumn<QByteArray>("edited");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray start("[Setup]\nPort=COM3\nMacro=TX;\n");
    const QByteArray saved("[Setup]\nPort=COM9\nMacro=TX;\n");
    // clang-format off
    QTest::newRow("a value changed") << QByteArray("[Setup]\nPort=COM3\nMacro=\\xFE\\xFE\\x94;\n")
        << QByteArray("[Setup]\nPort=COM9\nMacro=\\xFE\\xFE\\x94;\n");
    QTest::newRow("a key added") << start + "Timeout=30 ; seconds\n" << saved + "Timeout=30 ; seconds\n";
    QTest::newRow("a comment added") << "; mine\n" + start << "; mine\n" + saved;
    QTest::newRow("the key the program writes removed") << QByteArray("[Setup]\nMacro=TX;\n")
        << QByteArray("[Setup]\nMacro=TX;\nPort=COM9\n");
    // clang-format on
}

// The operator edits the file while the program runs; at its exit the program writes what
// it holds. Only what it changed itself replaces the file's text ("Port" here).
void tst_SettingsStore::handEditWhileRunningSurvives()
{
    QFETCH(QByteArray, edited);
    TestEnvironment env;
    env.writeConfigFile("GORVIK.ini", "[Setup]\nPort=COM3\nMacro=TX;\n");
    SettingsStore store;
    const QString macro = store.readCommandText(App, Setup, "Macro", "RX;");
    const QString timeout = store.read(App, Setup, "Timeout", "0");
    QCOMPARE(store.read(App, Setup, "Port", QString()), "COM3");

    env.writeConfigFile("GORVIK.ini", edited);
    store.write(App, Setup, "Port", "COM9");
    store.write(App, Setup, "Macro", macro);
    store.write(App, Setup, "Timeout", timeout);
    QVERIFY(store.sync());
    QFETCH(QByteArray, expected);
    if (!expected.contains("Timeout"))
        expected += "Timeout=0\n";
    QCOMPARE(env.readConfigFile("GORVIK.ini"), expected);
}

// What another store (or a person) wrote meanwhile is what a later read gives.
void tst_SettingsStore::readsTheFileAsItIsNow()
{
    TestEnvironment env;
    env.writeConfigFile("GORVIK.ini", "[Ports]\nCOM5=/dev/nothing\n");
    SettingsStore window;
    QCOMPARE(window.read(App, "Ports", "COM5", QString()), "/dev/nothing");
    {
        SettingsStore other;
        other.write(App, "Ports", "COM5", "/dev/ttyUSB0");
        QVERIFY(other.sync());
    }
    QCOMPARE(window.read(App, "Ports", "COM5", QString()), "/dev/ttyUSB0");
    env.writeConfigFile("GORVIK.ini", "[Ports]\nCOM5=/dev/ttyACM10\n");
    QCOMPARE(window.read(App, "Ports", "COM5", QString()), "/dev/ttyACM10");
}

void tst_SettingsStore::roundTripsTexts()
{
    QFETCH(QString, text);
    TestEnvironment env;
    SettingsStore store;
    store.write(App, Setup, "Text", text);
    QCOMPARE(store.read(App, Setup, "Text", "fallback"), text);
    QVERIFY(store.sync());
    QCOMPARE(freshRead(store.fileName(App), App, Setup, "Text"), text);

    // What the store writes, it can read cleanly again: no copy aside on the next sync.
    store.write(App, Setup, "Other", "x");
    QVERIFY(store.sync());
    QCOMPARE(brokenCopies(env.configFolder()), QStringList());
    QCOMPARE(freshRead(store.fileName(App), App, Setup, "Text"), text);
}

void tst_SettingsStore::roundTripsSections_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QByteArray>("header");

    // clang-format off
    QTest::newRow("Setup") << "Setup" << QByteArray("[Setup]\n");
    QTest::newRow("General") << "General" << QByteArray("[General]\n");
    QTest::newRow("general in lower case") << "general" << QByteArray("[General]\n");
    // clang-format on
}

void tst_SettingsStore::roundTripsSections()
{
    QFETCH(QString, section);
    QFETCH(QByteArray, header);
    TestEnvironment env;
    SettingsStore store;
    store.write(App, section, "Key", "value");
    QVERIFY(store.sync());
    QVERIFY2(env.readConfigFile("GORVIK.ini").startsWith(header),
             env.readConfigFile("GORVIK.ini").constData());
    QCOMPARE(freshRead(store.fileName(App), App, section, "Key"), QStringLiteral("value"));
}

void tst_SettingsStore::unknownContentSurvivesAWrite()
{
    TestEnvironment env;
    env.writeConfigFile("GORVIK.ini", "[Other]\nX=1\n[Setup]\nUnknown=2\nPort=COM1\n"
                                      "List=a, b,c\n[Tail]\nY=@ByteArray(zz)\n");
    SettingsStore store;
    store.write(App, Setup, "Port", "COM2");
    QVERIFY(store.sync());

    const QString file = store.fileName(App);
    QCOMPARE(freshRead(file, App, "Other", "X"), QStringLiteral("1"));
    QCOMPARE(freshRead(file, App, Setup, "Unknown"), QStringLiteral("2"));
    QCOMPARE(freshRead(file, App, Setup, "Port"), QStringLiteral("COM2"));
    // Untouched: the line keeps the operator's spacing.
    QCOMPARE(freshRead(file, App, Setup, "List"), QStringLiteral("a, b,c"));
    QCOMPARE(freshRead(file, App, "Tail", "Y"), QStringLiteral("zz"));
    QCOMPARE(brokenCopies(env.configFolder()), QStringList());
}

void tst_SettingsStore::brokenFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // clang-format off
    QTest::newRow("binary bytes") << QByteArrayLiteral("\x00\x01\x02\xff\xfe[Setup]\nPort=1\n");
    QTest::newRow("NUL in a value") << QByteArrayLiteral("[Setup]\nPort=CO\x00M3\n");
    QTest::newRow("line without equals") << QByteArray("[Setup]\nnot a setting\nPort=COM3\n");
    QTest::newRow("empty key") << QByteArray("[Setup]\n=COM3\nPort=COM3\n");
    QTest::newRow("unclosed section header") << QByteArray("[Setup\nPort=COM3\n");
    QTest::newRow("empty section header") << QByteArray("[]\nPort=COM3\n");
    QTest::newRow("text after section header") << QByteArray("[Setup] extra\nPort=COM3\n");
    QTest::newRow("invalid UTF-8") << QByteArray("[Setup]\nName=\xff\xfe\nPort=COM3\n");
    QTest::newRow("overlong UTF-8") << QByteArray("[Setup]\nName=\xc0\xaf\n");
    QTest::newRow("truncated UTF-8") << QByteArray("[Setup]\nName=\xe6\x97\n");
    QTest::newRow("UTF-16 surrogate in UTF-8") << QByteArray("[Setup]\nName=\xed\xa0\x80\n");
    QTest::newRow("unterminated quote") << QByteArray("[Setup]\nName=\"abc\nPort=COM3\n");
    QTest::newRow("line runs on") << QByteArray("[Setup]\nDir=C:\\Radio\\\nPort=COM3\n");
    // QSettings reads a quote in a name as opening a quoted text that swallows the lines after.
    QTest::newRow("quote in a section name") << QByteArray("[Set\"up]\nPort=COM3\n");
    QTest::newRow("semicolon in a key") << QByteArray("[Setup]\nTCP;IP=1\nPort=COM3\n");
    // clang-format on
    // A '#' line is a comment to a person, and a byte order mark is allowed UTF-8, but
    // QSettings reports both as format errors.
    // clang-format off
    QTest::newRow("hash line QSettings cannot read") << QByteArray("# note\n[Setup]\nPort=COM3\n");
    QTest::newRow("byte order mark QSettings cannot read")
        << QByteArray("\xef\xbb\xbf[Setup]\nPort=COM1\n");
    // clang-format on
}

void tst_SettingsStore::brokenFileIsKeptAside()
{
    QFETCH(QByteArray, bytes);
    TestEnvironment env;
    env.writeConfigFile("GORVIK.ini", bytes);

    SettingsStore store;
    store.write(App, Setup, "Port", "COM4");
    QString error;
    QVERIFY2(store.sync(&error), qPrintable(error));
    QCOMPARE(error, QString());

    const QStringList copies = brokenCopies(env.configFolder());
    QCOMPARE(copies.size(), 1);
    static const QRegularExpression name(R"(^GORVIK\.ini\.broken-\d{8}-\d{6}$)");
    QVERIFY2(name.match(copies.first()).hasMatch(), qPrintable(copies.first()));
    QCOMPARE(env.readConfigFile(copies.first()), bytes);
    QCOMPARE(freshRead(store.fileName(App), App, Setup, "Port"), QStringLiteral("COM4"));
    const QByteArray rewritten = env.readConfigFile("GORVIK.ini");

    // With nothing left to write, a file broken again is none of the store's business.
    env.writeConfigFile("GORVIK.ini", bytes);
    QVERIFY2(store.sync(&error), qPrintable(error));
    QCOMPARE(env.readConfigFile("GORVIK.ini"), bytes);
    QCOMPARE(brokenCopies(env.configFolder()), copies);

    // The file the store wrote is clean, so it is not copied.
    env.writeConfigFile("GORVIK.ini", rewritten);
    store.write(App, Setup, "Port", "COM5");
    QVERIFY2(store.sync(&error), qPrintable(error));
    QCOMPARE(brokenCopies(env.configFolder()), copies);
    QCOMPARE(freshRead(store.fileName(App), App, Setup, "Port"), QStringLiteral("COM5"));
}

void tst_SettingsStore::cleanFileIsNotCopied_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // clang-format off
    QTest::newRow("empty file") << QByteArray("");
    QTest::newRow("blank lines and comments")
        << QByteArray("; first\n\n[Setup]\n  ; indented\n#hash=comment\nPort=COM1\n\n");
    QTest::newRow("CRLF line ends") << QByteArray("[Setup]\r\nPort=COM1\r\n");
    QTest::newRow("comment after header") << QByteArray("[Setup] ; main\nPort=COM1\n");
    QTest::newRow("comment after value") << QByteArray("[Setup]\nPort=COM1 ; usual\n");
    QTest::newRow("quoted semicolon") << QByteArray("[Setup]\nMacro=\"FA 14;\"\n");
    QTest::newRow("escaped quote and backslash") << QByteArray("[Setup]\nName=a\\\"b\\\\\n");
    QTest::newRow("UTF-8 text") << QByteArray("[Setup]\nName=\xc3\xa9\xe6\x97\xa5\n");
    QTest::newRow("comma list") << QByteArray("[Setup]\nList=a, b,c\n");
    QTest::newRow("indented") << QByteArray("  [Setup]\n\tPort = COM1\n");
    // clang-format on
}

void tst_SettingsStore::cleanFileIsNotCopied()
{
    QFETCH(QByteArray, bytes);
    TestEnvironment env;
    env.writeConfigFile("GORVIK.ini", bytes);

    SettingsStore store;
    store.write(App, Setup, "Port", "COM4");
    QString error;
    QVERIFY2(store.sync(&error), qPrintable(error));
    QCOMPARE(brokenCopies(env.configFolder()), QStringList());
    QCOMPARE(freshRead(store.fileName(App), App, Setup, "Port"), QStringLiteral("COM4"));
}

void tst_SettingsStore::brokenFileWithoutWritesIsLeftAlone()
{
    TestEnvironment env;
    const QByteArray bytes("[Setup\nPort=COM3\n\xff\n");
    env.writeConfigFile("GORVIK.ini", bytes);
    {
        SettingsStore store;
        store.read(App, Setup, "Port", QString());
        store.write(OtherApp, Setup, "Port", "COM4");
        QVERIFY(store.sync());
    }
    QCOMPARE(env.readConfigFile("GORVIK.ini"), bytes);
    QCOMPARE(brokenCopies(env.configFolder()), QStringList());
}

void tst_SettingsStore::copiesAsideNeverReplaceEarlierCopies()
{
    TestEnvironment env;
    const QString folder = env.configFolder();
    // Copies already standing under every name the next minutes could give.
    const QDateTime now = QDateTime::currentDateTime();
    QStringList decoys;
    for (int seconds = -2; seconds <= 120; ++seconds) {
        decoys << "GORVIK.ini.broken-" + now.addSecs(seconds).toString("yyyyMMdd-hhmmss");
        env.writeConfigFile(decoys.last(), "decoy");
    }

    const QByteArray first("[Setup]\nfirst broken file\n");
    const QByteArray second("[Setup]\nsecond broken file, longer\n");
    SettingsStore store;
    env.writeConfigFile("GORVIK.ini", first);
    store.write(App, Setup, "Port", "COM1");
    QVERIFY(store.sync());
    env.writeConfigFile("GORVIK.ini", second);
    store.write(App, Setup, "Port", "COM2");
    QVERIFY(store.sync());

    for (const QString &decoy : std::as_const(decoys))
        QCOMPARE(env.readConfigFile(decoy), QByteArray("decoy"));
    QList<QByteArray> kept;
    for (const QString &copy : brokenCopies(folder)) {
        if (!decoys.contains(copy))
            kept << env.readConfigFile(copy);
    }
    std::sort(kept.begin(), kept.end());
    QCOMPARE(kept, (QList<QByteArray>{first, second}));
    QCOMPARE(freshRead(store.fileName(App), App, Setup, "Port"), QStringLiteral("COM2"));
}

void tst_SettingsStore::replacesTheFileAsAWhole()
{
    TestEnvironment env;
    const QByteArray old("[Setup]\nPort=COM1\nBaud=9600\n");
    env.writeConfigFile("GORVIK.ini", old);
    SettingsStore store;
    const QString path = store.fileName(App);
    const ino_t before = inodeOf(path);
    QFile reader(path);
    QVERIFY(reader.open(QIODevice::ReadOnly));

    store.write(App, Setup, "Port", "COM2");
    QVERIFY(store.sync());

    // A program that had the file open still reads the old one whole.
    QCOMPARE(reader.readAll(), old);
    QVERIFY(inodeOf(path) != before);
    QCOMPARE(freshRead(path, App, Setup, "Port"), QStringLiteral("COM2"));
    QCOMPARE(QDir(env.configFolder()).entryList(QDir::Files), QStringList{"GORVIK.ini"});
}

void tst_SettingsStore::unwritableFolderKeepsTheOldFile()
{
    TestEnvironment env;
    const QByteArray old("[Setup]\nPort=COM1\n");
    env.writeConfigFile("GORVIK.ini", old);
    const QString folder = env.configFolder();
    const QFile::Permissions permissions = QFile::permissions(folder);
    SettingsStore store;
    store.write(App, Setup, "Port", "COM2");
    QString error;
    {
        PermissionsBind bind;
        if (!bind.binding())
            QSKIP("Folder permissions do not stop the superuser here.");
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        auto restore = qScopeGuard([&] { QFile::setPermissions(folder, permissions); });
        QVERIFY(!store.sync(&error));
    }
    QVERIFY2(error.contains(store.fileName(App)), qPrintable(error));
    QCOMPARE(env.readConfigFile("GORVIK.ini"), old);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"GORVIK.ini"});

    // The write is still pending and goes through once the folder can be written.
    QVERIFY2(store.sync(&error), qPrintable(error));
    QCOMPARE(freshRead(store.fileName(App), App, Setup, "Port"), QStringLiteral("COM2"));
}

// No file system takes a name longer than 255 bytes, so the temporary file that the
// atomic write needs next to "<application>.ini" cannot be made, for any user.
void tst_SettingsStore::failedReplaceKeepsTheOldFile()
{
    TestEnvironment env;
    const QString longApp(251, u'G');
    const QByteArray old("[Setup]\nPort=COM1\n");
    env.writeConfigFile(longApp + ".ini", old);

    SettingsStore store;
    QCOMPARE(store.read(longApp, Setup, "Port", QString()), QStringLiteral("COM1"));
    store.write(longApp, Setup, "Port", "COM2");
    QString error;
    QVERIFY(!store.sync(&error));
    QVERIFY2(error.contains(store.fileName(longApp)), qPrintable(error));
    QCOMPARE(env.readConfigFile(longApp + ".ini"), old);
    QCOMPARE(QDir(env.configFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{longApp + ".ini"});
}

void tst_SettingsStore::folderThatIsAFileReportsFailure()
{
    TestEnvironment env;
    const QString folder = env.path("not-a-folder");
    writeFile(folder, "plain file");

    SettingsStore store(folder);
    store.write(App, Setup, "Port", "COM2");
    QString error;
    QVERIFY(!store.sync(&error));
    QVERIFY2(error.contains(store.fileName(App)), qPrintable(error));
    QCOMPARE(readFile(folder), QByteArray("plain file"));

    // The write is still pending and goes through once the folder exists.
    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY2(store.sync(&error), qPrintable(error));
    QCOMPARE(freshRead(store.fileName(App), App, Setup, "Port"), QStringLiteral("COM2"));
}

void tst_SettingsStore::applicationsDoNotMix()
{
    TestEnvironment env;
    SettingsStore first;
    SettingsStore second;
    first.write(App, Setup, "Port", "COM3");
    second.write(OtherApp, Setup, "Port", "COM9");
    second.write(OtherApp, Setup, "Only", "here");
    QVERIFY(first.sync());
    QVERIFY(second.sync());

    QCOMPARE(second.read(App, Setup, "Port", QString()), QStringLiteral("COM3"));
    QCOMPARE(first.read(OtherApp, Setup, "Port", QString()), QStringLiteral("COM9"));
    QCOMPARE(first.read(App, Setup, "Only", "fallback"), QStringLiteral("fallback"));
    QCOMPARE(freshRead(first.fileName(App), App, Setup, "Port"), QStringLiteral("COM3"));
    QCOMPARE(freshRead(first.fileName(OtherApp), OtherApp, Setup, "Port"), QStringLiteral("COM9"));
    QVERIFY(!env.readConfigFile("GORVIK.ini").contains("COM9"));
    QVERIFY(!env.readConfigFile("GORVIK.ini").contains("Only"));
    QVERIFY(!env.readConfigFile("Ostrel.ini").contains("COM3"));
}

void tst_SettingsStore::pendingWritesReachDiskWhenTheStoreGoes()
{
    TestEnvironment env;
    const QByteArray broken("[Setup\nPort=COM1\n");
    env.writeConfigFile("GORVIK.ini", broken);
    {
        SettingsStore store;
        store.write(App, Setup, "Port", "COM2");
    }
    const QString path = QDir(env.configFolder()).filePath("GORVIK.ini");
    QCOMPARE(freshRead(path, App, Setup, "Port"), QStringLiteral("COM2"));
    const QStringList copies = brokenCopies(env.configFolder());
    QCOMPARE(copies.size(), 1);
    QCOMPARE(env.readConfigFile(copies.first()), broken);
}

QTEST_GUILESS_MAIN(tst_SettingsStore)

#include "tst_settingsstore.moc"
