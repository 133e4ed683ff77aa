// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "RecordingMessageBoxes.h"
#include "ScopedEnvironment.h"
#include "StandInViewers.h"
#include "TestEnvironment.h"
#include "core/SettingsStore.h"
#include "help/Help.h"
#include "ui_frmGORVIK.h"
#include "window/QtMessageBoxes.h"
#include "window/frmGORVIK.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

const QString Wiring = QStringLiteral("FOOTSWITCH (PTT) by Mordane\r\n"
                                      "RS232 WIRING:\r\n"
                                      "- R10K between (7)RTS, (6)DSR\r\n"
                                      "- PTT between (6)DSR, (4)DTR\r\n"
                                      "Select a valid com port (1-32)\r\n"
                                      "TRANSCEIVER:\r\n"
                                      "- OLE: Via Corvane (any rig)\r\n"
                                      "- TCP: Select IP and Port\r\n"
                                      "MACROS (defaults):\r\n"
                                      "- TX; TX Mode\r\n"
                                      "Click OPEN\r\n"
                                      "Option: Check AUTO (opens at startup)\r\n"
                                      "Clicking PTT disables the footswitch\r\n");

const QString DefaultHelp = QStringLiteral("wine/drive_c/Program Files/Corvane/English.chm");
const QString DefaultHelpThroughWine =
    QStringLiteral("@/wine/dosdevices/c:/Program Files/Corvane/English.chm");

// A station of its own: settings folder, home with a Wine prefix, viewer stand-ins on
// the PATH. "@" in texts stands for the station's root folder.
class Station
{
public:
    Station()
        : m_home("HOME", QFile::encodeName(m_root.path())),
          m_prefix("WINEPREFIX", QFile::encodeName(m_root.filePath(QStringLiteral("wine"))))
    {
        QDir root(m_root.path());
        root.mkpath(QStringLiteral("wine/drive_c"));
        root.mkpath(QStringLiteral("wine/dosdevices"));
        QFile::link(QStringLiteral("../drive_c"),
                    root.filePath(QStringLiteral("wine/dosdevices/c:")));
    }

    QString at(QString text) const { return text.replace(u'@', m_root.path()); }
    QStringList at(QStringList texts) const
    {
        for (QString &text : texts)
            text = at(text);
        return texts;
    }

    void writeOstrelIni(const QByteArray &lines)
    {
        if (!lines.isNull())
            env.writeConfigFile(QStringLiteral("Ostrel.ini"),
                                at(QString::fromUtf8(lines)).toUtf8());
    }

    // The prefix's registry of the current user, as Wine writes it.
    bool writeUserReg(const QByteArray &keysAndValues) const
    {
        QFile file(m_root.filePath(QStringLiteral("wine/user.reg")));
        const QByteArray text = "WINE REGISTRY Version 2\n"
                                ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n"
                                "#arch=win64\n\n" +
                                keysAndValues;
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }

    bool makeFile(const QString &relative) const
    {
        const QString path = m_root.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("ITSF") == 4;
    }

    bool makeFolder(const QString &relative) const { return QDir(m_root.path()).mkpath(relative); }

    TestEnvironment env;
    StandInViewers viewers;

private:
    QTemporaryDir m_root;
    ScopedEnvironment m_home;
    ScopedEnvironment m_prefix;
};

// What the box showed, read while it was up.
struct BoxSeen
{
    bool seen = false;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString title;
};

// Answers the next message box with the button once it is up, noting what it showed.
void answerNextBox(QMessageBox::StandardButton button, BoxSeen *seen)
{
    QTimer::singleShot(50, [button, seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            answerNextBox(button, seen);
            return;
        }
        seen->seen = true;
        seen->text = box->text();
        seen->icon = box->icon();
        seen->buttons = box->standardButtons();
        seen->title = box->windowTitle();
        if (QAbstractButton *press = box->button(button))
            press->click();
        else
            box->reject();
    });
}

} // namespace

class tst_ShowHelp : public QObject
{
    Q_OBJECT

private slots:
    void viewerOpensTheHelpFile_data();
    void viewerOpensTheHelpFile();
    void helpFoundThroughTheWineRegistry();
    void noViewerShowsNothing();
    void wiringInformationWithoutHelpFile_data();
    void wiringInformationWithoutHelpFile();
    void wiringBox_data();
    void wiringBox();
    void helpButtonOfTheWindow();
};

void tst_ShowHelp::viewerOpensTheHelpFile_data()
{
    QTest::addColumn<QByteArray>("ostrelIni");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("standIns");
    QTest::addColumn<QString>("viewer");
    QTest::addColumn<QStringList>("arguments");

    const QStringList both{QStringLiteral("xchm"), QStringLiteral("xdg-open")};
    const QString frenchHelp = QStringLiteral("wine/drive_c/Program Files/Corvane/French.chm");
    const QString topic = QStringLiteral("313");
    const QString c = QStringLiteral("-c");

    // clang-format off
    QTest::newRow("defaults, xchm at the footswitch topic")
        << QByteArray() << QStringList{DefaultHelp} << both << "xchm"
        << QStringList{c, topic, DefaultHelpThroughWine};
    QTest::newRow("French") << QByteArray("[Preferences]\nLanguage=French\n")
                            << QStringList{DefaultHelp, frenchHelp} << both << "xchm"
                            << QStringList{c, topic,
                                           // clang-format on
                                           "@/wine/dosdevices/c:/Program Files/Corvane/French.chm"};
    // clang-format off
    QTest::newRow("desktop's viewer without xchm")
        << QByteArray() << QStringList{DefaultHelp} << QStringList{"xdg-open"} << "xdg-open"
        << QStringList{DefaultHelpThroughWine};
    QTest::newRow("folder with a trailing backslash")
        << QByteArray("[Setup]\nAppPath=C:\\Program Files\\Corvane\\\n") << QStringList{DefaultHelp}
        << both << "xchm" << QStringList{c, topic, DefaultHelpThroughWine};
    QTest::newRow("Linux install folder")
        << QByteArray("[Setup]\nAppPath=@/opt/Corvane\n") << QStringList{"opt/Corvane/English.chm"}
        << both << "xchm" << QStringList{c, topic, "@/opt/Corvane/English.chm"};
    QTest::newRow("folder with blanks and a semicolon")
        << QByteArray("[Setup]\nAppPath=D:\\My Radio; Corvane\n")
        << QStringList{"drive_d/My Radio; Corvane/English.chm"} << both << "xchm"
        << QStringList{c, topic, "@/wine/dosdevices/d:/My Radio; Corvane/English.chm"};
    // clang-format on
}

void tst_ShowHelp::viewerOpensTheHelpFile()
{
    QFETCH(QByteArray, ostrelIni);
    QFETCH(QStringList, files);
    QFETCH(QStringList, standIns);
    QFETCH(QString, viewer);
    QFETCH(QStringList, arguments);

    Station station;
    station.writeOstrelIni(ostrelIni);
    for (const QString &file : files)
        QVERIFY(station.makeFile(file));
    QVERIFY(QFile::link(station.at("@/drive_d"), station.at("@/wine/dosdevices/d:")));
    for (const QString &standIn : standIns)
        QVERIFY(station.viewers.add(standIn));

    SettingsStore store(station.env.configFolder());
    RecordingMessageBoxes boxes;
    Help::showHelp(store, boxes);

    QVERIFY(boxes.informations.isEmpty());
    QVERIFY(boxes.criticals.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(station.viewers.arguments(viewer).has_value(), 30000);
    QCOMPARE(*station.viewers.arguments(viewer), station.at(arguments));
    for (const QString &standIn : standIns) {
        if (standIn != viewer)
            QVERIFY2(!station.viewers.wasStarted(standIn), qPrintable(standIn));
    }
}

void tst_ShowHelp::helpFoundThroughTheWineRegistry()
{
    Station station;
    // Nothing under Wine writes Ostrel.ini: the registry counts first.
    station.writeOstrelIni("[Setup]\nAppPath=C:\\Program Files\\Corvane\n");
    QVERIFY(station.writeUserReg(
        R"([Software\\VB and VBA Program Settings\\Ostrel\\Preferences] 1700000000)"
        "\n#time=1da1b2c3d4e5f60\n"
        R"("Language"="French")"
        "\n\n"
        R"([Software\\VB and VBA Program Settings\\Ostrel\\Setup] 1700000000)"
        "\n#time=1da1b2c3d4e5f60\n"
        R"("AppPath"="D:\\Radio\\Corvane")"
        "\n"));
    QVERIFY(station.makeFile(DefaultHelp));
    QVERIFY(station.makeFile(QStringLiteral("drive_d/Radio/Corvane/French.chm")));
    QVERIFY(QFile::link(station.at("@/drive_d"), station.at("@/wine/dosdevices/d:")));
    QVERIFY(station.viewers.add(QStringLiteral("xchm")));

    SettingsStore store(station.env.configFolder());
    RecordingMessageBoxes boxes;
    Help::showHelp(store, boxes);

    QVERIFY(boxes.informations.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(station.viewers.arguments(QStringLiteral("xchm")).has_value(), 30000);
    QCOMPARE(*station.viewers.arguments(QStringLiteral("xchm")),
             station.at(QStringList{"-c", "313", "@/wine/dosdevices/d:/Radio/Corvane/French.chm"}));
}

void tst_ShowHelp::noViewerShowsNothing()
{
    Station station;
    QVERIFY(station.makeFile(DefaultHelp));

    SettingsStore store(station.env.configFolder());
    RecordingMessageBoxes boxes;
    Help::showHelp(store, boxes);

    QVERIFY(boxes.informations.isEmpty());
    QVERIFY(boxes.criticals.isEmpty());
}

void tst_ShowHelp::wiringInformationWithoutHelpFile_data()
{
    QTest::addColumn<QByteArray>("ostrelIni");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");

    // clang-format off
    QTest::newRow("defaults, nothing installed") << QByteArray() << QStringList() << QStringList();
    QTest::newRow("folder in place of the file")
        << QByteArray() << QStringList() << QStringList{DefaultHelp};
    QTest::newRow("French asked, English installed")
        << QByteArray("[Preferences]\nLanguage=French\n") << QStringList{DefaultHelp}
        << QStringList();
    QTest::newRow("install folder elsewhere")
        << QByteArray("[Setup]\nAppPath=@/nowhere\n") << QStringList{DefaultHelp} << QStringList();
    QTest::newRow("drive without a Wine link")
        << QByteArray("[Setup]\nAppPath=E:\\Corvane\n")
        << QStringList{"wine/drive_e/Corvane/English.chm"} << QStringList();
    // clang-format on
}

void tst_ShowHelp::wiringInformationWithoutHelpFile()
{
    QFETCH(QByteArray, ostrelIni);
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);

    Station station;
    station.writeOstrelIni(ostrelIni);
    for (const QString &file : files)
        QVERIFY(station.makeFile(file));
    for (const QString &folder : folders)
        QVERIFY(station.makeFolder(folder));
    QVERIFY(station.viewers.add(QStringLiteral("xchm")));

    SettingsStore store(station.env.configFolder());
    RecordingMessageBoxes boxes;
    Help::showHelp(store, boxes);

    QCOMPARE(boxes.informations, QStringList{Wiring});
    QVERIFY(boxes.criticals.isEmpty());
}

void tst_ShowHelp::wiringBox_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("button");
    // clang-format off
    QTest::newRow("OK") << QMessageBox::Ok;
    QTest::newRow("Cancel") << QMessageBox::Cancel;
    // clang-format on
}

void tst_ShowHelp::wiringBox()
{
    QFETCH(QMessageBox::StandardButton, button);

    Station station;
    SettingsStore store(station.env.configFolder());
    QtMessageBoxes boxes;
    BoxSeen seen;
    answerNextBox(button, &seen);
    Help::showHelp(store, boxes);

    QVERIFY(seen.seen);
    QCOMPARE(seen.text, Wiring);
    QCOMPARE(seen.icon, QMessageBox::Information);
    QCOMPARE(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(seen.title, QStringLiteral("Gorvik"));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void tst_ShowHelp::helpButtonOfTheWindow()
{
    Station station;
    station.writeOstrelIni("[Setup]\nAppPath=@/Corvane\n");
    QVERIFY(station.viewers.add(QStringLiteral("xchm")));
    RecordingMessageBoxes boxes;
    frmGORVIK window;
    window.setMessageBoxes(&boxes);
    window.Form_Load();
    window.show();

    window.form().cmdHelp->click();
    QCOMPARE(boxes.informations, QStringList{Wiring});

    QVERIFY(station.makeFile(QStringLiteral("Corvane/English.chm")));
    window.form().cmdHelp->click();
    QTRY_VERIFY_WITH_TIMEOUT(station.viewers.arguments(QStringLiteral("xchm")).has_value(), 30000);
    QCOMPARE(*station.viewers.arguments(QStringLiteral("xchm")),
             station.at(QStringList{"-c", "313", "@/Corvane/English.chm"}));
    QCOMPARE(boxes.informations.size(), 1);
}

QTEST_MAIN(tst_ShowHelp)
#include "tst_showhelp.moc"
