// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "PrivateBus.h"
#include "ProgramProcess.h"
#include "RigsimProcess.h"
#include "TestEnvironment.h"
#include "VirtualDisplay.h"
#include "WindowStation.h"
#include "ui_frmGORVIK.h"
#include "window/KeyRepeatRule.h"
#include "window/frmGORVIK.h"

#include "keying/Keyer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <QWindow>

#include <csignal>

// A held Enter toggles PTT once, however the desktop delivers the key's auto-repeat.
//
// A hold is written as the key events the window gets, e.g. "P0 R500 P500 R900": P a
// press, R a release, at a time in milliseconds; an "m" after the time marks the event as
// a repeat, a "u" leaves it without a time stamp (the accessibility bridge's copies; the
// time is then when it arrives); F is the window losing the keyboard.
namespace {

constexpr int WaitMs = 20000;
const QString Transmit = QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\"");
const QString Receive = QStringLiteral("dbus SendRigCommand 43 0 0 0 \"RX;\"");

struct Step
{
    QChar kind;
    quint64 ms = 0;
    bool marked = false;
    bool stamped = true;
};

QList<Step> stepsOf(const QString &hold)
{
    QList<Step> steps;
    for (const QString &word : hold.split(u' ', Qt::SkipEmptyParts)) {
        Step step;
        step.kind = word.at(0);
        QString time = word.mid(1);
        step.marked = time.endsWith(u'm');
        step.stamped = !time.endsWith(u'u');
        if (!step.stamped || step.marked)
            time.chop(1);
        step.ms = time.toULongLong();
        steps << step;
    }
    return steps;
}

// One hold of the key, each way the server's repeat may reach the window.
QList<std::pair<QString, QString>> repeatedHolds()
{
    return {
        {"repeats marked", "P0 R500m P500m R540m P540m R580m P580m R900"},
        // The press not yet queued behind the release: the toolkit marks neither.
        {"X11 pair not yet queued", "P0 R500 P500 R540 P540 R580 P580 R900"},
        {"pairs a little apart", "P0 R500 P503 R540 P541 R900"},
        // XKB's detectable auto-repeat: no release until the key comes up.
        {"presses only", "P0 P500 P540 P580 R900"},
        {"copies without stamps", "P0u R500u P500u R540u P540u R900u"},
    };
}

} // namespace

class tst_HeldEnter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void rule_data();
    void rule();
    void window_data();
    void window();
    void realKeyboard();

private:
    PrivateBus m_bus;
    RigsimProcess m_rigsim;
};

void tst_HeldEnter::initTestCase()
{
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
    QVERIFY2(m_rigsim.start({}, &error), qPrintable(error));
}

void tst_HeldEnter::cleanup()
{
    m_rigsim.takeCommands();
}

void tst_HeldEnter::rule_data()
{
    QTest::addColumn<QString>("hold");
    QTest::addColumn<int>("newPresses");

    for (const auto &[name, hold] : repeatedHolds())
        QTest::newRow(qPrintable(name)) << hold << 1;
    // clang-format off
    QTest::newRow("two presses") << "P0 R90 P200 R290" << 2;
    QTest::newRow("a quick second press") << "P0 R90 P150 R240" << 2;
    QTest::newRow("held, then pressed again") << "P0 R500 P500 R900 P1100 R1150 P1150 R1300" << 2;
    // A stamp and an arrival time are never compared.
    QTest::newRow("stamped release, copied press") << "P0 R1000 P1000u R1100u" << 2;
    // The release went to another window: the next press is a new one.
    QTest::newRow("keyboard lost while held") << "P0 F P5000 R5100" << 2;
    // clang-format on
}

void tst_HeldEnter::rule()
{
    QFETCH(QString, hold);
    QFETCH(int, newPresses);

    KeyRepeatRule rule(33);
    int presses = 0;
    for (const Step &step : stepsOf(hold)) {
        const KeyRepeatRule::Moment when{step.ms, step.stamped};
        if (step.kind == u'P' && !rule.isRepeat(Qt::Key_Return, when, step.marked))
            ++presses;
        else if (step.kind == u'R')
            rule.released(Qt::Key_Return, when, step.marked);
        else if (step.kind == u'F')
            rule.forget();
    }
    QCOMPARE(presses, newPresses);
}

void tst_HeldEnter::window_data()
{
    QTest::addColumn<QString>("hold");
    QTest::addColumn<QString>("focus");

    // A text box hands Enter on to the window; the default button takes it itself and
    // knows nothing of repeats.
    for (const QString &focus : {QStringLiteral("txtMacro_0"), QStringLiteral("cmdPTT")}) {
        for (const auto &[name, hold] : repeatedHolds())
            QTest::newRow(qPrintable(name + QStringLiteral(", on ") + focus)) << hold << focus;
    }
}

void tst_HeldEnter::window()
{
    QFETCH(QString, hold);
    QFETCH(QString, focus);
    WindowStation f(QByteArray("LINK=0\n"));
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus RigCommands")));
    m_rigsim.takeCommands();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.window->findChild<QWidget *>(focus)->setFocus();
    QWindow *window = f.window->windowHandle();

    // Two holds, ten seconds apart on the stamps: keyed once, then unkeyed once.
    for (int round = 0; round < 2; ++round) {
        QTest::qWait(100);
        for (const Step &step : stepsOf(hold)) {
            QKeyEvent key(step.kind == u'P' ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Return,
                          Qt::NoModifier, QStringLiteral("\r"), step.marked);
            key.setTimestamp(step.stamped ? 1000000 + 10000 * round + step.ms : 0);
            QCoreApplication::sendEvent(window, &key);
        }
        QTRY_COMPARE(f.window->keyer().isKeyed(), round == 0);
    }
    QVERIFY(m_rigsim.waitForCommandCount(2));
    QTest::qWait(200);
    QCOMPARE(m_rigsim.commands(), QStringList({Transmit, Receive}));
}

void tst_HeldEnter::realKeyboard()
{
    // The built program on an X server that repeats a held key as the desktop's does.
    TestEnvironment env;
    env.writeSettings("LINK=0\n");
    ProgramProcess program(QStringLiteral(GORVIK_PATH));
    program.setConfigFolder(env.configFolder());
    program.setRuntimeFolder(env.runtimeFolder());
    program.setBusAddress(m_bus.address());
    program.setPlatform(QStringLiteral("xcb"));
    QString error;
    QVERIFY2(program.start(&error), qPrintable(error));
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus RigCommands"), WaitMs));

    const auto xdotool = [](const QStringList &arguments) {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), arguments);
        return tool.waitForFinished(WaitMs) && tool.exitCode() == 0;
    };
    // The window comes up with the focus.
    QVERIFY(QTest::qWaitFor(
        [&] {
            QProcess tool;
            tool.start(QStringLiteral("xdotool"),
                       {QStringLiteral("getactivewindow"), QStringLiteral("getwindowpid")});
            return tool.waitForFinished(WaitMs) &&
                   tool.readAllStandardOutput().trimmed().toLongLong() == program.pid();
        },
        WaitMs));

    for (const QString &expected : {Transmit, Receive}) {
        QVERIFY(xdotool({QStringLiteral("keydown"), QStringLiteral("Return")}));
        // Long past the repeat delay: the server repeats the key a dozen times.
        QTest::qWait(1500);
        QVERIFY(xdotool({QStringLiteral("keyup"), QStringLiteral("Return")}));
        QVERIFY(m_rigsim.waitForCommand(expected, WaitMs));
        QTest::qWait(300);
    }
    QCOMPARE(m_rigsim.commands().filter(QStringLiteral("SendRigCommand")),
             QStringList({Transmit, Receive}));

    QVERIFY(program.sendSignal(SIGTERM));
    QVERIFY(program.waitForExit(WaitMs));
}

int main(int argc, char **argv)
{
    if (!VirtualDisplay::inTheRunOnTheDisplay())
        return VirtualDisplay::runAgainOnADisplay(argc, argv);
    QApplication app(argc, argv);
    tst_HeldEnter test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_heldenter.moc"
