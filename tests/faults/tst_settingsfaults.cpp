// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ProgramProcess.h"
#include "RigsimProcess.h"
#include "TestEnvironment.h"
#include "VirtualFootswitch.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>

namespace {

const QString SettingsFile = QStringLiteral("GORVIK.ini");
// Generous: an exit that takes longer than this is no prompt exit.
constexpr int ExitBoundMs = 10000;
constexpr int StartBoundMs = 20000;
constexpr int FootswitchWaitMs = 10000;

// The frames of the README's table for an IC-7300, as rigsim logs what it receives.
const QString KeyedFrame = QStringLiteral("tcp \"\\xfe\\xfe\\x94\\xe0\\x1c\\x00\\x01\\xfd\"");
const QString UnkeyedFrame = QStringLiteral("tcp \"\\xfe\\xfe\\x94\\xe0\\x1c\\x00\\x00\\xfd\"");

ino_t inodeOf(const QString &path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QStringList brokenCopiesIn(const QString &folder)
{
    return QDir(folder).entryList({SettingsFile + QStringLiteral(".broken-*")}, QDir::Files,
                                  QDir::Name);
}

// A stored value as a fresh start reads it: from a copy in a folder of its own, so that
// nothing this process parsed before stands in for the bytes on disk.
QString storedValue(const TestEnvironment &env, const QString &key)
{
    QTemporaryDir dir;
    QFile::copy(QDir(env.configFolder()).filePath(SettingsFile), dir.filePath(SettingsFile));
    SettingsStore store(dir.path());
    return store.read(QStringLiteral("GORVIK"), QStringLiteral("Setup"), key,
                      QStringLiteral("<absent>"));
}

// Makes file permissions bind the program even when the tests run as the superuser: the
// capabilities that bypass them leave the child's bounding set before it becomes the
// program.
void dropPermissionOverrides()
{
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
}

// Whether a read-only folder stops a child set up as the program will be.
bool readOnlyFolderBinds(const QString &folder)
{
    QProcess probe;
    probe.setChildProcessModifier(dropPermissionOverrides);
    probe.start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral(": > \"$1/probe\""), QStringLiteral("sh"), folder});
    probe.waitForFinished(10000);
    const bool written = QFile::exists(QDir(folder).filePath(QStringLiteral("probe")));
    QFile::remove(QDir(folder).filePath(QStringLiteral("probe")));
    return !written;
}

quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// The program on the environment's folders, with no session bus; its footswitch, when given,
// the virtual one.
class Program : public ProgramProcess
{
public:
    explicit Program(const TestEnvironment &env, const VirtualFootswitch *footswitch = nullptr)
        : ProgramProcess(QStringLiteral(GORVIK_PATH))
    {
        setConfigFolder(env.configFolder());
        setRuntimeFolder(env.runtimeFolder());
        if (footswitch)
            setEnvironmentSetup([footswitch](QProcessEnvironment &environment) {
                environment.remove(QStringLiteral("LD_PRELOAD"));
                footswitch->addTo(environment);
            });
    }
};

// The lines of one text that stand in the other, in the same order.
bool keepsEveryLine(const QByteArray &before, const QByteArray &after)
{
    qsizetype from = 0;
    for (const QByteArray &line : before.split('\n')) {
        from = after.indexOf(line, from);
        if (from < 0)
            return false;
        from += line.size();
    }
    return true;
}

} // namespace

#define START_PROGRAM(program)                                                                     \
    do {                                                                                           \
        QString startError;                                                                        \
        QVERIFY2((program).start(&startError), qPrintable(startError));                            \
        QVERIFY2((program).waitUntilCatchingSignals(StartBoundMs),                                 \
                 (program).errorOutput().constData());                                             \
    } while (false)

#define END_PROGRAM_WITH(program, signal)                                                          \
    do {                                                                                           \
        QVERIFY((program).sendSignal(signal));                                                     \
        QVERIFY2((program).waitForExit(ExitBoundMs), "the program did not end");                   \
        QCOMPARE((program).exitStatus(), QProcess::NormalExit);                                    \
        QCOMPARE((program).exitCode(), 0);                                                         \
    } while (false)

class tst_SettingsFaults : public QObject
{
    Q_OBJECT

private slots:
    void unreadableFileIsKeptAside_data();
    void unreadableFileIsKeptAside();
    void unwritableFolderAtExit();
    void killedProgramLeavesTheLastSavedFile();
    void secondInstanceNeverWrites_data();
    void secondInstanceNeverWrites();
    void terminationSignalSavesLikeAClose_data();
    void terminationSignalSavesLikeAClose();
    void terminationWhileAModalWindowIsOpen_data();
    void terminationWhileAModalWindowIsOpen();
    void handWrittenFrameReachesTheRigAndTheFileStays();
};

void tst_SettingsFaults::unreadableFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("keptAside");
    QTest::addColumn<QString>("comPort");
    QTest::addColumn<QString>("macroTx");
    QTest::addColumn<QString>("host");

    // "<ports>" stands for the section that maps every port number to a path that does not
    // exist. No port is opened in these runs anyway: AUTO is off and nothing clicks OPEN.
    const QByteArray ports("<ports>");

    QByteArray binary =
        QByteArrayLiteral("\x7f"
                          "ELF\x02\x01\x01\x00\x00\x00\x89PNG\r\n\x1a\n\x00\xff\xfe");
    QRandomGenerator bytes(20240607);
    for (int i = 0; i < 4096; ++i)
        binary.append(char(bytes.bounded(256)));
    // clang-format off
    QTest::newRow("empty file") << QByteArray() << false << "1"
                                << "TX;"
                                << "127.0.0.1";
    QTest::newRow("binary file") << binary + "\n" + ports << true << "1"
                                 << "TX;"
                                 << "127.0.0.1";
    QTest::newRow("malformed lines")
        << ports + "[Setup]\nCOMPORT=7\nthis line is no setting\nMACROTX=\"FA;TX1;\"\n"
                   // clang-format on
                   "=a value without a name\nTCPIP=10.0.0.9\n"
        << true << "7"
        << "FA;TX1;"
        << "10.0.0.9";
    // clang-format off
    QTest::newRow("invalid UTF-8 in one value")
        << ports + "[Setup]\nCOMPORT=9\nMACRORX=\xff\xfe RX\nMACROTX=T\xc3X;\nTCPIP=rig.local\n"
        << true << "9"
        << "<any>"
        << "rig.local";
    QTest::newRow("quote left open")
        << ports + "[Setup]\nCOMPORT=6\nTCPIP=\"10.1.1.1\nMACROTX=\"TX;\"\n"
        << true << "6"
        << "<any>"
        << "<any>";
    // clang-format on
}

// A settings file the program cannot fully read: it starts with what it can, and the
// file is kept aside byte for byte before the exit writes a clean one.
void tst_SettingsFaults::unreadableFileIsKeptAside()
{
    QFETCH(QByteArray, bytes);
    TestEnvironment env;
    bytes.replace("<ports>", env.safePortsSection());
    env.writeConfigFile(SettingsFile, bytes);
    Program program(env);
    START_PROGRAM(program);
    END_PROGRAM_WITH(program, SIGTERM);

    const QStringList copies = brokenCopiesIn(env.configFolder());
    QFETCH(bool, keptAside);
    QCOMPARE(copies.size(), keptAside ? 1 : 0);
    if (keptAside)
        QCOMPARE(env.readConfigFile(copies.first()), bytes);
    QCOMPARE(filesIn(env.configFolder()), QStringList(SettingsFile) + copies);

    QTEST(storedValue(env, QStringLiteral("COMPORT")), "comPort");
    QFETCH(QString, macroTx);
    if (macroTx != QLatin1String("<any>"))
        QCOMPARE(storedValue(env, QStringLiteral("MACROTX")), macroTx);
    QFETCH(QString, host);
    if (host != QLatin1String("<any>"))
        QCOMPARE(storedValue(env, QStringLiteral("TCPIP")), host);
    QCOMPARE(storedValue(env, QStringLiteral("LINK")), "0");

    // The file written at the exit reads cleanly: the next exit keeps nothing aside.
    Program next(env);
    START_PROGRAM(next);
    END_PROGRAM_WITH(next, SIGTERM);
    QCOMPARE(brokenCopiesIn(env.configFolder()), copies);
}

// The configuration folder cannot be written when the program ends: it still ends at
// once and normally, and the file it started from is left as it was, with no half-
// written file beside it.
void tst_SettingsFaults::unwritableFolderAtExit()
{
    TestEnvironment env;
    env.writeSettings("COMPORT=3\nMACROTX=\"  TX;  \"\n");
    const QString folder = env.configFolder();
    const QByteArray before = env.readConfigFile(SettingsFile);
    const QFile::Permissions permissions = QFile::permissions(folder);
    auto restore = qScopeGuard([&] { QFile::setPermissions(folder, permissions); });

    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const bool binds = readOnlyFolderBinds(folder);
    QVERIFY(QFile::setPermissions(folder, permissions));
    if (!binds)
        QSKIP("A read-only folder does not stop the program here.");

    Program program(env);
    program.setChildSetup(dropPermissionOverrides);
    START_PROGRAM(program);
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    END_PROGRAM_WITH(program, SIGTERM);

    QCOMPARE(env.readConfigFile(SettingsFile), before);
    QCOMPARE(filesIn(folder), QStringList(SettingsFile));
    QVERIFY2(program.errorOutput().contains(QFile::encodeName(QDir(folder).filePath(SettingsFile))),
             program.errorOutput().constData());
}

// A program killed outright before any change saves nothing, so the file of the last clean
// exit stands untouched; the next start is not mistaken for a second instance and saves again.
void tst_SettingsFaults::killedProgramLeavesTheLastSavedFile()
{
    TestEnvironment env;
    env.writeSettings("COMPORT=4\nMACROTX=\"  TX;  \"\n");
    const QString path = QDir(env.configFolder()).filePath(SettingsFile);
    {
        Program program(env);
        START_PROGRAM(program);
        END_PROGRAM_WITH(program, SIGTERM);
    }
    const QByteArray saved = env.readConfigFile(SettingsFile);
    const ino_t savedInode = inodeOf(path);
    QCOMPARE(storedValue(env, QStringLiteral("MACROTX")), "TX;");

    {
        Program program(env);
        START_PROGRAM(program);
        QTRY_VERIFY(
            QFile::exists(QDir(env.runtimeFolder()).filePath(QStringLiteral("gorvik.lock"))));
        QTest::qWait(300);
        QVERIFY(program.sendSignal(SIGKILL));
        QVERIFY(program.waitForExit(ExitBoundMs));
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    }
    QCOMPARE(env.readConfigFile(SettingsFile), saved);
    QCOMPARE(inodeOf(path), savedInode);
    QCOMPARE(filesIn(env.configFolder()), QStringList(SettingsFile));

    // A key gone from the file gives the next exit something to save: it is written back.
    QVERIFY(saved.contains("ONTOP=0\n"));
    env.writeConfigFile(SettingsFile, QByteArray(saved).replace("ONTOP=0\n", ""));
    const ino_t editedInode = inodeOf(path);
    Program next(env);
    START_PROGRAM(next);
    END_PROGRAM_WITH(next, SIGTERM);
    QVERIFY2(!next.errorOutput().contains("already running"), next.errorOutput().constData());
    QVERIFY(inodeOf(path) != editedInode);
    QCOMPARE(storedValue(env, QStringLiteral("ONTOP")), "0");
    QCOMPARE(storedValue(env, QStringLiteral("COMPORT")), "4");
    QCOMPARE(storedValue(env, QStringLiteral("MACROTX")), "TX;");
}

void tst_SettingsFaults::secondInstanceNeverWrites_data()
{
    QTest::addColumn<bool>("firstHangs");
    // clang-format off
    QTest::newRow("first instance answers") << false;
    QTest::newRow("first instance hangs") << true;
    // clang-format on
}

// A second start while the first runs holds none of the settings: it hands over to the
// first, or says that it cannot, and the file stays the first instance's, which still
// saves at its own exit.
void tst_SettingsFaults::secondInstanceNeverWrites()
{
    QFETCH(bool, firstHangs);
    TestEnvironment env;
    env.writeSettings("COMPORT=5\nLINK=1\nTCPPORT=4532\nMACROTX=\"  TX;  \"\n");
    const QString path = QDir(env.configFolder()).filePath(SettingsFile);
    const QByteArray original = env.readConfigFile(SettingsFile);
    const ino_t originalInode = inodeOf(path);

    Program first(env);
    START_PROGRAM(first);
    QTRY_VERIFY(QFile::exists(QDir(env.runtimeFolder()).filePath(QStringLiteral("gorvik.lock"))));
    if (firstHangs)
        QVERIFY(first.sendSignal(SIGSTOP));
    Program second(env);
    QString startError;
    QVERIFY2(second.start(&startError), qPrintable(startError));
    if (firstHangs) {
        QTRY_VERIFY_WITH_TIMEOUT(second.errorOutput().contains("does not answer"), 15000);
        END_PROGRAM_WITH(second, SIGTERM);
        QVERIFY(first.sendSignal(SIGCONT));
    } else {
        QVERIFY2(second.waitForExit(ExitBoundMs), "the second start did not end");
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
    }
    QCOMPARE(env.readConfigFile(SettingsFile), original);
    QCOMPARE(inodeOf(path), originalInode);
    END_PROGRAM_WITH(first, SIGTERM);
    QVERIFY(inodeOf(path) != originalInode);
    QCOMPARE(storedValue(env, QStringLiteral("COMPORT")), "5");
    QCOMPARE(storedValue(env, QStringLiteral("LINK")), "1");
    QCOMPARE(storedValue(env, QStringLiteral("TCPPORT")), "4532");
    // Trimmed: the first instance's own save.
    QCOMPARE(storedValue(env, QStringLiteral("MACROTX")), "TX;");
    QCOMPARE(filesIn(env.configFolder()), QStringList(SettingsFile));
}

void tst_SettingsFaults::terminationSignalSavesLikeAClose_data()
{
    QTest::addColumn<int>("signal");
    // clang-format off
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    // clang-format on
}

void tst_SettingsFaults::terminationSignalSavesLikeAClose()
{
    QFETCH(int, signal);
    TestEnvironment env;
    env.writeSettings("COMPORT=2.5\nMACROTX=\"  TX;  \"\nTCPIP=\" rig.local \"\n");
    const QString path = QDir(env.configFolder()).filePath(SettingsFile);
    const ino_t before = inodeOf(path);
    Program program(env);
    START_PROGRAM(program);
    END_PROGRAM_WITH(program, signal);

    QVERIFY(inodeOf(path) != before);
    QCOMPARE(storedValue(env, QStringLiteral("COMPORT")), "2");
    QCOMPARE(storedValue(env, QStringLiteral("MACROTX")), "TX;");
    QCOMPARE(storedValue(env, QStringLiteral("TCPIP")), "rig.local");
    QCOMPARE(storedValue(env, QStringLiteral("MACRORX")), "RX;");
    QCOMPARE(filesIn(env.configFolder()), QStringList(SettingsFile));
}

void tst_SettingsFaults::terminationWhileAModalWindowIsOpen_data()
{
    QTest::addColumn<QByteArray>("setup");
    // clang-format off
    QTest::newRow("connection dialog: nothing listens on the TCP port")
        << QByteArray("LINK=1\nAUTO=1\nTCPIP=127.0.0.1\nTCPPORT=") +
               // clang-format on
               QByteArray::number(closedPort()) + "\n";
    // clang-format off
    QTest::newRow("error box: the footswitch port is missing") << QByteArray("LINK=0\nAUTO=1\n");
    // clang-format on
}

// AUTO at start opens a modal window when the connection or the port fails. A logout
// then must still end the program, and save, as it does without the window.
void tst_SettingsFaults::terminationWhileAModalWindowIsOpen()
{
    QFETCH(QByteArray, setup);
    TestEnvironment env;
    env.writeSettings(setup + "COMPORT=3\n");
    const QString path = QDir(env.configFolder()).filePath(SettingsFile);
    const ino_t before = inodeOf(path);
    Program program(env);
    START_PROGRAM(program);
    // Time for the one-second connect to give up and the window to open.
    QTest::qWait(2000);
    END_PROGRAM_WITH(program, SIGTERM);
    QVERIFY(inodeOf(path) != before);
    QCOMPARE(storedValue(env, QStringLiteral("COMPORT")), "3");
}

// The CI-V frame written by hand goes out as its eight bytes, read back from the rig
// simulator's log; an edit made while the program runs survives its exit, and the program's
// exit changes no line the operator wrote.
void tst_SettingsFaults::handWrittenFrameReachesTheRigAndTheFileStays()
{
    RigsimProcess rigsim;
    QString error;
    QVERIFY2(rigsim.start({QStringLiteral("--no-dbus")}, &error), qPrintable(error));
    TestEnvironment env;
    VirtualFootswitch footswitch;
    QVERIFY2(footswitch.create(&error), qPrintable(error));
    const QByteArray written = "; IC-7300 through the bridge\n[Ports]\nCOM2=" +
                               QFile::encodeName(footswitch.devicePath()) +
                               "\n\n[Setup]\nCOMPORT=2\nAUTO=1\nLINK=1\nTCPIP=127.0.0.1\n"
                               "TCPPORT=" +
                               QByteArray::number(rigsim.tcpPort()) +
                               "\nMACROTX=\\xFE\\xFE\\x94\\xE0\\x1C\\x00\\x01\\xFD\n"
                               "MACRORX=\\xFE\\xFE\\x94\\xE0\\x1C\\x00\\x00\\xFD\n";
    env.writeConfigFile(SettingsFile, written);

    Program program(env, &footswitch);
    START_PROGRAM(program);
    // AUTO opens the port at start and connects; the first reads follow.
    QTRY_VERIFY_WITH_TIMEOUT(footswitch.dsrReads() > 2, FootswitchWaitMs);
    const auto sent = [&rigsim] { return rigsim.commands().filter(QStringLiteral("tcp \"")); };
    for (int round = 1; round <= 2; ++round) {
        footswitch.press();
        QTRY_COMPARE_WITH_TIMEOUT(sent().count(KeyedFrame), round, FootswitchWaitMs);
        footswitch.release();
        QTRY_COMPARE_WITH_TIMEOUT(sent().constLast(), UnkeyedFrame, FootswitchWaitMs);
    }
    // Receive may go first, when the link opens.
    QStringList frames = sent();
    while (!frames.isEmpty() && frames.first() == UnkeyedFrame)
        frames.removeFirst();
    QCOMPARE(frames, QStringList({KeyedFrame, UnkeyedFrame, KeyedFrame, UnkeyedFrame}));

    // The operator edits the file meanwhile: a comment, a time-out, the frame in lower case.
    QByteArray edited = written;
    edited.replace("; IC-7300 through the bridge", "; IC-7300, CI-V address 94h");
    edited.replace("MACRORX=\\xFE", "MACRORX=\\xfe");
    edited += "TXTIMEOUT=120 ; two minutes\n";
    env.writeConfigFile(SettingsFile, edited);
    END_PROGRAM_WITH(program, SIGTERM);

    // Untouched, and only keys the file lacked were added.
    const QByteArray saved = env.readConfigFile(SettingsFile);
    QVERIFY2(keepsEveryLine(edited, saved), saved.constData());
    for (const QByteArray &line : saved.split('\n')) {
        if (!edited.contains(line))
            QVERIFY2(QByteArrayList({"ONTOP=", "AUTOPTT=", "TOP=", "LEFT=", "INPUTLINE=",
                                     "SOURCELINE=", "INPUTACTIVE=", "INPUTDEVICE=", "INPUTKEY="})
                         .contains(line.left(line.indexOf('=') + 1)),
                     line.constData());
    }

    // The next start reads it as the operator wrote it.
    const int readsBefore = footswitch.dsrReads();
    Program next(env, &footswitch);
    START_PROGRAM(next);
    QTRY_VERIFY_WITH_TIMEOUT(footswitch.dsrReads() > readsBefore + 2, FootswitchWaitMs);
    rigsim.takeCommands();
    footswitch.press();
    QVERIFY(rigsim.waitForCommand(KeyedFrame, FootswitchWaitMs));
    footswitch.release();
    QTRY_COMPARE_WITH_TIMEOUT(sent().constLast(), UnkeyedFrame, FootswitchWaitMs);
    END_PROGRAM_WITH(next, SIGTERM);
    QCOMPARE(env.readConfigFile(SettingsFile), saved);
}

QTEST_GUILESS_MAIN(tst_SettingsFaults)
#include "tst_settingsfaults.moc"
