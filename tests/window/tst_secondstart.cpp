// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "PrivateBus.h"
#include "RigsimProcess.h"
#include "TwoCopies.h"
#include "VirtualDisplay.h"
#include "X11Probe.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <cstdio>

using X11Probe::Window;

// A second start of the program while one runs, on a display with a window manager: the
// running window comes to the front, the second start leaves no trace.
namespace {

constexpr int WaitMs = 20000;
// The second copy ends, or reports, within a few seconds.
constexpr int SecondMs = 10000;
const QString Hidden = QStringLiteral("_NET_WM_STATE_HIDDEN");

// The managed window of the process; 0 when it has none.
Window windowOf(qint64 pid)
{
    for (Window window : X11Probe::stackingOrder()) {
        if (X11Probe::processOf(window) == pid)
            return window;
    }
    return 0;
}

// Whether the process shows its setup dialog.
bool showsSetup(qint64 pid)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"),
                  QStringLiteral("^Gorvik setup$")});
    return search.waitForFinished(5000) && !search.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

class tst_SecondStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void bringsTheRunningWindowToTheFront();
    void saysSoWhenTheRunningCopyHangs();
    void setupOptionOpensTheSetup_data();
    void setupOptionOpensTheSetup();

private:
    // The first copy, up with its window shown.
    Window startFirst(TwoCopies &copies);

    PrivateBus m_bus;
    RigsimProcess m_rigsim;
};

void tst_SecondStart::initTestCase()
{
    for (const char *tool : {"xprop", "xwininfo", "xdotool"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
    QVERIFY(m_rigsim.start());
}

void tst_SecondStart::cleanup()
{
    m_rigsim.takeCommands();
}

Window tst_SecondStart::startFirst(TwoCopies &copies)
{
    QString error;
    if (!copies.startFirst(&error)) {
        qWarning("%s", qPrintable(error));
        return 0;
    }
    Window main = 0;
    (void)QTest::qWaitFor([&] { return (main = windowOf(copies.first.pid())) != 0; }, WaitMs);
    return main;
}

void tst_SecondStart::bringsTheRunningWindowToTheFront()
{
    TwoCopies copies(m_rigsim, m_bus.address(), QStringLiteral("xcb"));
    const Window main = startFirst(copies);
    QVERIFY2(main != 0, "the first copy's window did not come up");
    QVERIFY(X11Probe::minimise(main));
    QTRY_VERIFY_WITH_TIMEOUT(X11Probe::netWmState(main).contains(Hidden), WaitMs);

    QString error;
    QVERIFY2(copies.startSecond(&error), qPrintable(error));
    bool secondShowedAWindow = false;
    (void)QTest::qWaitFor(
        [&] {
            if (windowOf(copies.second.pid()) != 0)
                secondShowedAWindow = true;
            return !copies.second.isRunning();
        },
        SecondMs);
    QVERIFY2(!copies.second.isRunning(), "the second copy is still running");
    QCOMPARE(copies.second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(copies.second.exitCode(), 0);
    QVERIFY(!secondShowedAWindow);
    const QString changes = copies.changesSinceSecondStart();
    QVERIFY2(changes.isEmpty(), qPrintable(changes));

    QTRY_VERIFY_WITH_TIMEOUT(!X11Probe::netWmState(main).contains(Hidden), WaitMs);
    QVERIFY(X11Probe::isViewable(main));
    QVERIFY(copies.first.isRunning());
    QVERIFY(copies.endFirst());
}

void tst_SecondStart::setupOptionOpensTheSetup_data()
{
    QTest::addColumn<bool>("atFirstStart");
    QTest::newRow("gorvik --setup") << true;
    QTest::newRow("gorvik --setup while a copy runs") << false;
}

// --setup opens the setup over the window; started while a copy runs, over that copy's.
void tst_SecondStart::setupOptionOpensTheSetup()
{
    QFETCH(bool, atFirstStart);
    TwoCopies copies(m_rigsim, m_bus.address(), QStringLiteral("xcb"));
    if (atFirstStart)
        copies.first.setArguments({QStringLiteral("--setup")});
    QVERIFY2(startFirst(copies) != 0, "the first copy's window did not come up");
    if (!atFirstStart) {
        copies.second.setArguments({QStringLiteral("--setup")});
        QString error;
        QVERIFY2(copies.startSecond(&error), qPrintable(error));
        QVERIFY(copies.second.waitForExit(SecondMs));
        QCOMPARE(copies.second.exitCode(), 0);
    }
    QTRY_VERIFY_WITH_TIMEOUT(showsSetup(copies.first.pid()), WaitMs);
    QVERIFY(copies.endFirst());
}

void tst_SecondStart::saysSoWhenTheRunningCopyHangs()
{
    TwoCopies copies(m_rigsim, m_bus.address(), QStringLiteral("xcb"));
    QVERIFY2(startFirst(copies) != 0, "the first copy's window did not come up");
    QVERIFY(copies.first.sendSignal(SIGSTOP));

    QString error;
    QVERIFY2(copies.startSecond(&error), qPrintable(error));
    QTRY_VERIFY_WITH_TIMEOUT(
        copies.second.errorOutput().contains("is already running but does not answer"), SecondMs);
    // The box, the one window the second copy shows.
    QTRY_VERIFY_WITH_TIMEOUT(windowOf(copies.second.pid()) != 0, SecondMs);
    QVERIFY(copies.second.sendSignal(SIGTERM));
    QVERIFY2(copies.second.waitForExit(SecondMs), "the second copy did not end at SIGTERM");
    const QString changes = copies.changesSinceSecondStart();
    QVERIFY2(changes.isEmpty(), qPrintable(changes));

    QVERIFY(copies.endFirst());
}

int main(int argc, char **argv)
{
    if (!VirtualDisplay::inTheRunOnTheDisplay())
        return VirtualDisplay::runAgainOnADisplay(argc, argv);
    QCoreApplication app(argc, argv);
    tst_SecondStart test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_secondstart.moc"
