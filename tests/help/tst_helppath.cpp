// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ScopedEnvironment.h"
#include "TestEnvironment.h"
#include "core/SettingsStore.h"
#include "help/CorvaneSettings.h"
#include "help/HelpPath.h"
#include "help/WinePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The help file's Windows path that a store over these Ostrel.ini lines, and a Wine
// prefix with this user.reg, lead to.
QString helpFileFor(const QByteArray &ostrelIni, const QByteArray &userReg = QByteArray())
{
    TestEnvironment env;
    if (!ostrelIni.isNull())
        env.writeConfigFile(QStringLiteral("Ostrel.ini"), ostrelIni);
    const QString prefix = env.path(QStringLiteral("wine"));
    QDir().mkpath(prefix);
    if (!userReg.isNull()) {
        QFile file(QDir(prefix).filePath(QStringLiteral("user.reg")));
        if (!file.open(QIODevice::WriteOnly) || file.write(userReg) != userReg.size())
            return QStringLiteral("<user.reg not written>");
    }
    SettingsStore store(env.configFolder());
    return HelpPath::helpFile(CorvaneSettings(store, prefix));
}

bool makeFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("help") == 4;
}

} // namespace

class tst_HelpPath : public QObject
{
    Q_OBJECT

private slots:
    void languageChoosesTheFile_data();
    void languageChoosesTheFile();
    void installFolder_data();
    void installFolder();
    void wineRegistryFirst_data();
    void wineRegistryFirst();

    void windowsPathOnLinux_data();
    void windowsPathOnLinux();
    void winePrefix_data();
    void winePrefix();
};

void tst_HelpPath::languageChoosesTheFile_data()
{
    QTest::addColumn<QByteArray>("ostrelIni");
    QTest::addColumn<QString>("helpFile");

    const QString english = QStringLiteral("C:\\Program Files\\Corvane\\English.chm");
    const QString french = QStringLiteral("C:\\Program Files\\Corvane\\French.chm");
    // clang-format off
    QTest::newRow("French") << QByteArray("[Preferences]\nLanguage=French\n") << french;
    QTest::newRow("Spanish (F)") << QByteArray("[Preferences]\nLanguage=Spanish (F)\n") << french;
    QTest::newRow("Spanish (E)") << QByteArray("[Preferences]\nLanguage=Spanish (E)\n") << english;
    QTest::newRow("french in lower case")
        << QByteArray("[Preferences]\nLanguage=french\n") << english;
    QTest::newRow("spanish (f) in lower case")
        << QByteArray("[Preferences]\nLanguage=spanish (f)\n") << english;
    QTest::newRow("unknown language") << QByteArray("[Preferences]\nLanguage=Klingon\n") << english;
    QTest::newRow("empty language") << QByteArray("[Preferences]\nLanguage=\n") << english;
    QTest::newRow("French in another section")
        << QByteArray("[Setup]\nLanguage=French\n") << english;
    QTest::newRow("no settings file") << QByteArray() << english;
    // clang-format on
}

void tst_HelpPath::languageChoosesTheFile()
{
    QFETCH(QByteArray, ostrelIni);
    QTEST(helpFileFor(ostrelIni), "helpFile");
}

void tst_HelpPath::installFolder_data()
{
    QTest::addColumn<QByteArray>("ostrelIni");
    QTest::addColumn<QString>("helpFile");

    // clang-format off
    QTest::newRow("no settings file")
        << QByteArray() << QStringLiteral("C:\\Program Files\\Corvane\\English.chm");
    QTest::newRow("section without the key")
        << QByteArray("[Setup]\nOther=1\n")
        << QStringLiteral("C:\\Program Files\\Corvane\\English.chm");
    QTest::newRow("folder typed by hand") << QByteArray("[Setup]\nAppPath=D:\\Radio\\Corvane\n")
                                          << QStringLiteral("D:\\Radio\\Corvane\\English.chm");
    QTest::newRow("folder with a trailing backslash")
        << QByteArray("[Setup]\nAppPath=C:\\Program Files\\Corvane\\\nOther=1\n"
                      // clang-format on
                      "[Preferences]\nLanguage=French\n")
        << QStringLiteral("C:\\Program Files\\Corvane\\\\French.chm");
    // clang-format off
    QTest::newRow("folder with blanks around it")
        << QByteArray("[Setup]\r\nAppPath =  E:\\Corvane \r\n")
        << QStringLiteral("E:\\Corvane\\English.chm");
    QTest::newRow("backslashes escaped as QSettings writes them")
        << QByteArray("[Setup]\nAppPath=C:\\\\Program Files\\\\Corvane\n")
        << QStringLiteral("C:\\Program Files\\Corvane\\English.chm");
    QTest::newRow("quoted folder") << QByteArray("[Setup]\nAppPath=\"C:\\\\Corvane, Inc\"\n")
                                   << QStringLiteral("C:\\Corvane, Inc\\English.chm");
    QTest::newRow("Linux folder") << QByteArray("[Setup]\nAppPath=/opt/corvane\n")
                                  << QStringLiteral("/opt/corvane\\English.chm");
    QTest::newRow("empty folder") << QByteArray("[Setup]\nAppPath=\n")
                                  << QStringLiteral("\\English.chm");
    QTest::newRow("the last of two lines counts")
        << QByteArray("[Setup]\nAppPath=C:\\Old\nAppPath=C:\\New\n")
        << QStringLiteral("C:\\New\\English.chm");
    // clang-format on
}

void tst_HelpPath::installFolder()
{
    QFETCH(QByteArray, ostrelIni);
    QTEST(helpFileFor(ostrelIni), "helpFile");
}

void tst_HelpPath::wineRegistryFirst_data()
{
    QTest::addColumn<QByteArray>("userReg");
    QTest::addColumn<QByteArray>("ostrelIni");
    QTest::addColumn<QString>("helpFile");

    const QByteArray head = "WINE REGISTRY Version 2\n"
                            ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n"
                            "#arch=win64\n\n";
    const QByteArray setup = R"([Software\\VB and VBA Program Settings\\Ostrel\\Setup] 1700000000)"
                             "\n#time=1da1b2c3d4e5f60\n";
    const QByteArray preferences =
        R"([Software\\VB and VBA Program Settings\\Ostrel\\Preferences] 1700000000)"
        "\n#time=1da1b2c3d4e5f60\n";
    const QByteArray wineFolder = setup + R"("AppPath"="D:\\Radio\\Corvane")"
                                          "\n";
    const QByteArray wineFrench = preferences + R"("Language"="French")"
                                                "\n";
    const QByteArray ini = "[Setup]\nAppPath=E:\\Ini\n[Preferences]\nLanguage=Spanish (F)\n";
    // clang-format off
    QTest::newRow("both from the registry")
        << head + wineFolder + wineFrench << ini << "D:\\Radio\\Corvane\\French.chm";
    QTest::newRow("registry without Ostrel.ini")
        << head + wineFolder + wineFrench << QByteArray() << "D:\\Radio\\Corvane\\French.chm";
    QTest::newRow("folder from the registry, language from Ostrel.ini")
        << head + wineFolder << ini << "D:\\Radio\\Corvane\\French.chm";
    QTest::newRow("language from the registry, folder from Ostrel.ini")
        << head + preferences + R"("Language"="English")" << ini << "E:\\Ini\\English.chm";
    QTest::newRow("empty folder in the registry")
        << head + setup + R"("AppPath"="")" << ini << "\\French.chm";
    QTest::newRow("folder written as hex(1)")
        << head + setup + "\"AppPath\"=hex(1):46,00,3a,00,5c,00,43,00,00,00\n" << QByteArray()
        << "F:\\C\\English.chm";
    QTest::newRow("folder as str(2)")
        << head + setup + R"("AppPath"=str(2):"G:\\Corvane")" << QByteArray()
        << "G:\\Corvane\\English.chm";
    QTest::newRow("number in place of the folder")
        << head + setup + "\"AppPath\"=dword:00000001\n" << ini << "E:\\Ini\\French.chm";
    QTest::newRow("names in another letter case")
        << head + R"([SOFTWARE\\vb and vba program settings\\ostrel\\setup] 1)" "\n"
                  R"("apppath"="H:\\Corvane")" << QByteArray() << "H:\\Corvane\\English.chm";
    QTest::newRow("no registry") << QByteArray() << ini << "E:\\Ini\\French.chm";
    QTest::newRow("registry of another program") << head + "[Software\\\\Wine] 1\n\"X\"=\"1\"\n"
                                                 << ini << "E:\\Ini\\French.chm";
    QTest::newRow("damaged registry") << QByteArray("\x00\x01garbage\n", 10) + wineFolder
                                      << ini << "E:\\Ini\\French.chm";
    QTest::newRow("empty registry file") << QByteArray("") << ini << "E:\\Ini\\French.chm";
    QTest::newRow("registry broken off in a value")
        << head + setup + R"("AppPath"="D:\\Rad)" << ini << "E:\\Ini\\French.chm";
    // clang-format on
}

void tst_HelpPath::wineRegistryFirst()
{
    QFETCH(QByteArray, userReg);
    QFETCH(QByteArray, ostrelIni);
    if (!userReg.isNull() && !userReg.startsWith("WINE REGISTRY"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Corvane's settings are read from "
                                                              "Ostrel.ini instead of .*user.reg: "
                                                              "not a Wine registry file"));
    QTEST(helpFileFor(ostrelIni, userReg), "helpFile");
}

void tst_HelpPath::windowsPathOnLinux_data()
{
    QTest::addColumn<QString>("windowsPath");
    // Relative to the test's folder; "@" stands for it inside windowsPath.
    QTest::addColumn<QString>("localPath");
    QTest::addColumn<bool>("isFile");

    const QString inDriveC = QStringLiteral("wine/dosdevices/c:/Program Files/Corvane/English.chm");
    // clang-format off
    QTest::newRow("drive C") << QStringLiteral("C:\\Program Files\\Corvane\\English.chm")
                             << inDriveC << true;
    QTest::newRow("drive letter in lower case")
        << QStringLiteral("c:\\Program Files\\Corvane\\English.chm") << inDriveC << true;
    QTest::newRow("names in another letter case")
        << QStringLiteral("C:\\PROGRAM FILES\\corvane\\english.CHM") << inDriveC << true;
    QTest::newRow("two backslashes before the file")
        << QStringLiteral("C:\\Program Files\\Corvane\\\\English.chm") << inDriveC << true;
    QTest::newRow("drive D") << QStringLiteral("D:\\Radio\\French.chm")
                             << QStringLiteral("wine/dosdevices/d:/Radio/French.chm") << true;
    QTest::newRow("missing file") << QStringLiteral("C:\\Program Files\\Corvane\\French.chm")
                                  << QStringLiteral(
                                         // clang-format on
                                         "wine/dosdevices/c:/Program Files/Corvane/French.chm")
                                  << false;
    // clang-format off
    QTest::newRow("drive that Wine does not have")
        << QStringLiteral("Q:\\Corvane\\English.chm")
        << QStringLiteral("wine/dosdevices/q:/Corvane/English.chm") << false;
    QTest::newRow("Linux path") << QStringLiteral("@/linux/corvane\\English.chm")
                                << QStringLiteral("linux/corvane/English.chm") << true;
    // clang-format on
}

void tst_HelpPath::windowsPathOnLinux()
{
    QFETCH(QString, windowsPath);
    QFETCH(QString, localPath);
    QFETCH(bool, isFile);

    // Laid out as Wine lays out a prefix: drive letters are links in dosdevices.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    QVERIFY(makeFile(root.filePath("wine/drive_c/Program Files/Corvane/English.chm")));
    QVERIFY(makeFile(root.filePath("media/Radio/French.chm")));
    QVERIFY(makeFile(root.filePath("linux/corvane/English.chm")));
    QVERIFY(root.mkpath("wine/dosdevices"));
    QVERIFY(QFile::link("../drive_c", root.filePath("wine/dosdevices/c:")));
    QVERIFY(QFile::link(root.filePath("media"), root.filePath("wine/dosdevices/d:")));

    windowsPath.replace(u'@', dir.path());
    const QString local = WinePath::toLocal(windowsPath, root.filePath("wine"));
    QCOMPARE(local, root.filePath(localPath));
    QCOMPARE(QFileInfo(local).isFile(), isFile);
}

void tst_HelpPath::winePrefix_data()
{
    QTest::addColumn<bool>("setPrefix");
    QTest::addColumn<QString>("prefix");
    // Relative to the home folder that the test sets, or absolute.
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("WINEPREFIX set")
        << true << QStringLiteral("/srv/wine-radio") << QStringLiteral("/srv/wine-radio");
    QTest::newRow("WINEPREFIX empty") << true << QString() << QStringLiteral(".wine");
    QTest::newRow("WINEPREFIX not set") << false << QString() << QStringLiteral(".wine");
    // clang-format on
}

void tst_HelpPath::winePrefix()
{
    QFETCH(bool, setPrefix);
    QFETCH(QString, prefix);
    QFETCH(QString, expected);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    const ScopedEnvironment homeVariable("HOME", QFile::encodeName(home.path()));
    ScopedEnvironment prefixVariable("WINEPREFIX");
    if (setPrefix)
        prefixVariable.set(QFile::encodeName(prefix));
    else
        prefixVariable.unset();

    QCOMPARE(WinePath::prefix(), QDir(home.path()).filePath(expected));
}

QTEST_GUILESS_MAIN(tst_HelpPath)
#include "tst_helppath.moc"
