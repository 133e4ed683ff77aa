// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ProgramProcess.h"
#include "TestEnvironment.h"
#include "VirtualDisplay.h"
#include "WindowStation.h"
#include "core/SettingsStore.h"
#include "core/StoredSettings.h"

#include <QProcess>
#include <QTest>

#include <csignal>

// The settings reach the file once the operator's edits pause, not only at a clean exit:
// a program that is killed, or loses its display, keeps what was typed.
namespace {

constexpr int WaitMs = 15000;
// Well past the pause before a save.
constexpr int SavedWithinMs = 3000;

enum class Change
{
    TextBox,
    CheckBox,
    LinkOption,
    WindowMoved,
};

enum class End
{
    Kill,
    XServerKilled,
};

} // namespace

class tst_SavedOnChange : public QObject
{
    Q_OBJECT

private slots:
    void savedOnceTheEditsPause_data();
    void savedOnceTheEditsPause();
    void typedTextSurvivesAnAbruptEnd_data();
    void typedTextSurvivesAnAbruptEnd();
};

void tst_SavedOnChange::savedOnceTheEditsPause_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("text box") << Change::TextBox << "MACROTX" << "TX;FA00014200000;";
    QTest::newRow("check box") << Change::CheckBox << "AUTOPTT" << "1";
    QTest::newRow("link option") << Change::LinkOption << "LINK" << "1";
    QTest::newRow("window moved") << Change::WindowMoved << "LEFT" << "1500";
    // clang-format on
}

void tst_SavedOnChange::savedOnceTheEditsPause()
{
    QFETCH(Change, change);
    QFETCH(QString, key);
    QFETCH(QString, text);
    WindowStation s("LINK=0\nTOP=0\nLEFT=0\n");
    const QString before = s.stored(key);
    QVERIFY(before != text);

    switch (change) {
    case Change::TextBox:
        s.ui().txtMacro_1->clear();
        QTest::keyClicks(s.ui().txtMacro_1, text);
        break;
    case Change::CheckBox:
        s.ui().chkAUTOPTT->click();
        break;
    case Change::LinkOption:
        s.ui().optTRX_1->click();
        break;
    case Change::WindowMoved:
        // 1500 twips at 96 dpi.
        s.window->move(100, 0);
        break;
    }
    // Not at every keystroke: once the edits pause.
    QVERIFY(s.window->saveTimer().isActive());
    QCOMPARE(s.stored(key), before);
    QTRY_COMPARE_WITH_TIMEOUT(s.stored(key), text, SavedWithinMs);
    QVERIFY(s.window->isVisible());
}

void tst_SavedOnChange::typedTextSurvivesAnAbruptEnd_data()
{
    QTest::addColumn<End>("end");
    QTest::newRow("SIGKILL") << End::Kill;
    QTest::newRow("X server killed") << End::XServerKilled;
}

void tst_SavedOnChange::typedTextSurvivesAnAbruptEnd()
{
    QFETCH(End, end);
    VirtualDisplay display;
    QString error;
    QVERIFY2(display.start(&error), qPrintable(error));
    TestEnvironment env;
    env.writeSettings("LINK=1\nTCPIP=127.0.0.1\n");
    ProgramProcess program(QStringLiteral(GORVIK_PATH));
    program.setConfigFolder(env.configFolder());
    program.setRuntimeFolder(env.runtimeFolder());
    program.setPlatform(QStringLiteral("xcb"));
    program.setEnvironmentValue(QStringLiteral("DISPLAY"), display.name());
    QVERIFY2(program.start(&error), qPrintable(error));

    QProcessEnvironment onDisplay = QProcessEnvironment::systemEnvironment();
    onDisplay.insert(QStringLiteral("DISPLAY"), display.name());
    const auto xdotool = [&](const QStringList &arguments) {
        QProcess tool;
        tool.setProcessEnvironment(onDisplay);
        tool.start(QStringLiteral("xdotool"), arguments);
        return tool.waitForFinished(WaitMs) && tool.exitCode() == 0
                   ? tool.readAllStandardOutput().trimmed()
                   : QByteArray();
    };
    // The window comes up with the focus on the selected link, TCP; the next stop is IP.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return xdotool({QStringLiteral("getactivewindow"), QStringLiteral("getwindowpid")})
                       .toLongLong() == program.pid();
        },
        WaitMs));
    xdotool({QStringLiteral("key"), QStringLiteral("Tab")});
    xdotool({QStringLiteral("type"), QStringLiteral("10.9.8.7")});
    // A few seconds later, as a person does something else.
    QTest::qWait(SavedWithinMs);

    if (end == End::Kill)
        QVERIFY(program.sendSignal(SIGKILL));
    else
        display.killServer();
    QVERIFY(program.waitForExit(WaitMs));
    QCOMPARE(program.exitStatus(), end == End::Kill ? QProcess::CrashExit : QProcess::NormalExit);

    SettingsStore store(env.configFolder());
    QCOMPARE(store.read(StoredSettingsKeys::Program, StoredSettingsKeys::SetupSection,
                        QStringLiteral("TCPIP"), QString()),
             QStringLiteral("10.9.8.7"));
}

QTEST_MAIN(tst_SavedOnChange)
#include "tst_savedonchange.moc"
