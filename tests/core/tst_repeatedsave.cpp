// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "TestEnvironment.h"
#include "core/SettingsStore.h"
#include "core/StoredSettings.h"

#include <QDir>
#include <QTest>

#include <sys/stat.h>

// The window saves as often as the operator changes something: only what changed goes to
// the file, a file that would not change is not written at all, and a hand edit of
// another key made between two saves stays.
namespace {

const QString File = QStringLiteral("GORVIK.ini");

SettingsSnapshot operatorsSettings()
{
    SettingsSnapshot s;
    s.comPortText = QStringLiteral("3");
    s.oleSelected = false;
    s.portText = QStringLiteral("4532");
    s.ipText = QStringLiteral("127.0.0.1");
    s.autoChecked = true;
    s.rxText = QStringLiteral("RX;");
    s.txText = QStringLiteral("TX;");
    s.windowTop = 1200;
    s.windowLeft = 2400;
    return s;
}

ino_t inodeOf(const QString &path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

QString storedValue(const TestEnvironment &env, const QString &key)
{
    SettingsStore store(env.configFolder());
    return store.read(StoredSettingsKeys::Program, StoredSettingsKeys::SetupSection, key,
                      QStringLiteral("<absent>"));
}

// As the window saves: the whole snapshot, then a sync.
bool save(SettingsStore &store, const SettingsSnapshot &snapshot, QString *error)
{
    writeStoredSettings(store, snapshot);
    return store.sync(error);
}

} // namespace

class tst_RepeatedSave : public QObject
{
    Q_OBJECT

private slots:
    void writesOnlyWhatDiffers_data();
    void writesOnlyWhatDiffers();
    void handEditOfAnotherKeySurvives();
};

void tst_RepeatedSave::writesOnlyWhatDiffers_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("ipText");
    QTest::addColumn<bool>("rewritten");

    // The file as a save of operatorsSettings() leaves it, written by hand.
    const QByteArray saved = "COMPORT=3\nLINK=1\nTCPPORT=4532\nTCPIP=127.0.0.1\nAUTO=1\n"
                             "AUTOPTT=0\nMACRORX=RX;\nMACROTX=TX;\nONTOP=0\nTOP=1200\n"
                             "LEFT=2400\nINPUTLINE=DSR\nSOURCELINE=DTR\nINPUTACTIVE=HIGH\n"
                             "TXTIMEOUT=0\nINPUTDEVICE=\nINPUTKEY=\n";
    // clang-format off
    QTest::newRow("nothing changed") << saved << "127.0.0.1" << false;
    QTest::newRow("a text changed") << saved << "10.0.0.7" << true;
    QTest::newRow("a key the file lacks") << QByteArray(saved).replace("TOP=1200\n", "")
                                          << "127.0.0.1" << true;
    QTest::newRow("no file yet") << QByteArray() << "127.0.0.1" << true;
    // clang-format on
}

void tst_RepeatedSave::writesOnlyWhatDiffers()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, ipText);
    QFETCH(bool, rewritten);
    TestEnvironment env;
    const QString path = QDir(env.configFolder()).filePath(File);
    if (!before.isEmpty())
        env.writeConfigFile(File, "[Setup]\n" + before);
    const ino_t inode = inodeOf(path);

    SettingsStore store(env.configFolder());
    readStoredSettings(store);
    SettingsSnapshot snapshot = operatorsSettings();
    snapshot.ipText = ipText;
    QString error;
    QVERIFY2(save(store, snapshot, &error), qPrintable(error));
    QCOMPARE(inodeOf(path) != inode, rewritten);
    if (!rewritten)
        QCOMPARE(env.readConfigFile(File), "[Setup]\n" + before);
    QCOMPARE(storedValue(env, QStringLiteral("TCPIP")), ipText);
    QCOMPARE(storedValue(env, QStringLiteral("TOP")), QStringLiteral("1200"));

    // Saved once, the same settings are not written again.
    const ino_t savedInode = inodeOf(path);
    QVERIFY2(save(store, snapshot, &error), qPrintable(error));
    QCOMPARE(inodeOf(path), savedInode);
}

void tst_RepeatedSave::handEditOfAnotherKeySurvives()
{
    TestEnvironment env;
    SettingsStore store(env.configFolder());
    readStoredSettings(store);
    SettingsSnapshot snapshot = operatorsSettings();
    QString error;
    QVERIFY2(save(store, snapshot, &error), qPrintable(error));

    // While the program runs, a person rewires the footswitch in the file.
    QByteArray file = env.readConfigFile(File);
    file.replace("INPUTLINE=DSR", "INPUTLINE=CTS");
    env.writeConfigFile(File, file);

    snapshot.txText = QStringLiteral("TX1;");
    QVERIFY2(save(store, snapshot, &error), qPrintable(error));
    QCOMPARE(storedValue(env, QStringLiteral("MACROTX")), QStringLiteral("TX1;"));
    QCOMPARE(storedValue(env, QStringLiteral("INPUTLINE")), QStringLiteral("CTS"));
}

QTEST_GUILESS_MAIN(tst_RepeatedSave)
#include "tst_repeatedsave.moc"
