// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ChildProcesses.h"
#include "RecordingMessageBoxes.h"
#include "TestEnvironment.h"
#include "VirtualDisplay.h"
#include "WindowStation.h"
#include "X11Probe.h"
#include "core/BusyPointer.h"
#include "core/Twips.h"
#include "ui_frmGORVIK.h"
#include "ui_frmPTTTCPConnect.h"
#include "window/frmGORVIK.h"
#include "window/frmPTTTCPConnect.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <memory>

using ChildProcesses::end;
using ChildProcesses::endWithParent;
using X11Probe::Window;

namespace {

constexpr int WaitMs = 20000;

// Waits for the condition, then leaves the verdict to the check that follows, which
// names what it found.
void waitFor(const std::function<bool()> &condition)
{
    (void)QTest::qWaitFor(condition, WaitMs);
}

QPoint frameOf(Window window)
{
    return X11Probe::frameTopLeft(window).value_or(QPoint(-1, -1));
}

QPoint pixelsOf(float leftTwips, float topTwips)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return QPoint(Twips::toPixels(leftTwips, screen->logicalDotsPerInchX()).value_or(-1),
                  Twips::toPixels(topTwips, screen->logicalDotsPerInchY()).value_or(-1));
}

// The main window in this process, to be loaded from [Setup] lines as at a start.
class Station : public WindowStation
{
public:
    explicit Station(const QByteArray &setup) : WindowStation(setup, LoadLater) {}

    Window id() const { return window->windowHandle()->winId(); }
    QPushButton *chkOnTop() const { return ui().chkOnTop; }
};

// Notes how the window first became visible.
class ShowWatcher : public QObject
{
    Q_OBJECT

public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && widget && !shown) {
            shown = true;
            onTopWhenShown = widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            positionWhenShown = widget->pos();
        }
        return false;
    }

    bool shown = false;
    bool onTopWhenShown = false;
    QPoint positionWhenShown;
};

} // namespace

class tst_OnTop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void pressingTopWhileCovered();
    void releasingTopWhileCovered();
    void storedOnTopDuringLoad();
    void storedOnTopAtProgramStart();
    void focusAtStartIsNotOnTop();
    void connectDialogFrameIsCentred_data();
    void connectDialogFrameIsCentred();

private:
    // Another program's window over the given area; empty when it did not come up.
    Window cover(const QRect &area);

    QProcess m_cover;
    QProcess m_program;
};

void tst_OnTop::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    for (const char *tool : {"xprop", "xwininfo", "xmessage", "xdotool"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
}

void tst_OnTop::cleanup()
{
    end(m_cover);
    end(m_program);
}

Window tst_OnTop::cover(const QRect &area)
{
    const QList<Window> before = X11Probe::stackingOrder();
    m_cover.setProgram(QStringLiteral("xmessage"));
    m_cover.setArguments({QStringLiteral("-geometry"),
                          QStringLiteral("%1x%2+%3+%4")
                              .arg(area.width())
                              .arg(area.height())
                              .arg(area.x())
                              .arg(area.y()),
                          QStringLiteral("A window in the way")});
    m_cover.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_cover.setStandardOutputFile(QProcess::nullDevice());
    endWithParent(m_cover);
    m_cover.start();
    if (!m_cover.waitForStarted(WaitMs))
        return 0;
    // The new window, once the window manager has it.
    Window found = 0;
    const bool managed = QTest::qWaitFor(
        [&] {
            for (Window window : X11Probe::stackingOrder()) {
                if (!before.contains(window))
                    found = window;
            }
            return found != 0;
        },
        WaitMs);
    if (!managed)
        return 0;
    // Whether the manager focuses a new window on its own depends on timestamps; asked
    // as a pager asks, it does.
    if (!X11Probe::activate(found) ||
        !QTest::qWaitFor([&] { return X11Probe::activeWindow() == found; }, WaitMs))
        return 0;
    return found;
}

void tst_OnTop::pressingTopWhileCovered()
{
    Station station("LEFT=3000\nTOP=3000\n");
    station.load();
    const Window main = station.id();
    const QPoint stored = pixelsOf(3000, 3000);
    waitFor([&] { return frameOf(main) == stored; });
    QCOMPARE(frameOf(main), stored);

    const Window other = cover(QRect(stored - QPoint(50, 50), QSize(420, 340)));
    QVERIFY2(other != 0, "the covering window did not come up and take the focus");
    waitFor([&] { return X11Probe::standsAbove(other, main); });
    QVERIFY(X11Probe::standsAbove(other, main));
    const std::optional<QRect> before = X11Probe::geometry(main);
    QVERIFY(before.has_value());
    QVERIFY(!X11Probe::isAbove(main));

    station.chkOnTop()->click();

    QVERIFY(station.chkOnTop()->isChecked());
    waitFor([&] { return X11Probe::isAbove(main) && X11Probe::standsAbove(main, other); });
    QVERIFY2(X11Probe::isAbove(main), qPrintable(X11Probe::netWmState(main).join(u' ')));
    QVERIFY(X11Probe::standsAbove(main, other));
    QCOMPARE(X11Probe::geometry(main), before);
    QCOMPARE(X11Probe::activeWindow(), other);
}

void tst_OnTop::releasingTopWhileCovered()
{
    Station station("LEFT=4500\nTOP=1500\n");
    station.load();
    const Window main = station.id();
    const QPoint stored = pixelsOf(4500, 1500);
    waitFor([&] { return frameOf(main) == stored; });
    QCOMPARE(frameOf(main), stored);
    station.chkOnTop()->click();
    waitFor([&] { return X11Probe::isAbove(main); });
    QVERIFY(X11Probe::isAbove(main));

    // Opened later and active, yet below the window on top.
    const Window other = cover(QRect(stored - QPoint(30, 30), QSize(400, 320)));
    QVERIFY2(other != 0, "the covering window did not come up and take the focus");
    waitFor([&] { return X11Probe::standsAbove(main, other); });
    QVERIFY(X11Probe::standsAbove(main, other));
    const std::optional<QRect> before = X11Probe::geometry(main);
    QVERIFY(before.has_value());

    station.chkOnTop()->click();

    QVERIFY(!station.chkOnTop()->isChecked());
    // Out of the band, and above the ordinary windows.
    waitFor([&] { return !X11Probe::isAbove(main) && X11Probe::standsAbove(main, other); });
    QVERIFY2(!X11Probe::isAbove(main), qPrintable(X11Probe::netWmState(main).join(u' ')));
    QVERIFY(X11Probe::standsAbove(main, other));
    QCOMPARE(X11Probe::geometry(main), before);
    QCOMPARE(X11Probe::activeWindow(), other);

    // An ordinary window again: the other one can now be brought over it.
    QVERIFY(X11Probe::activate(other));
    waitFor([&] { return X11Probe::standsAbove(other, main); });
    QVERIFY(X11Probe::standsAbove(other, main));
    QCOMPARE(X11Probe::geometry(main), before);
}

void tst_OnTop::storedOnTopDuringLoad()
{
    Station station("ONTOP=1\nLEFT=6000\nTOP=4500\n");
    const QPoint stored = pixelsOf(6000, 4500);
    ShowWatcher watcher;
    station.window->installEventFilter(&watcher);

    station.window->Form_Load();

    // Shown by the load itself, already on top, before the stored position moved it.
    QVERIFY(watcher.shown);
    QVERIFY(watcher.onTopWhenShown);
    QVERIFY(watcher.positionWhenShown != stored);
    QVERIFY(station.window->isVisible());
    QVERIFY(station.chkOnTop()->isChecked());

    station.window->show();
    const Window main = station.id();
    waitFor([&] { return X11Probe::isAbove(main); });
    QVERIFY(X11Probe::isAbove(main));
    waitFor([&] { return frameOf(main) == stored; });
    QCOMPARE(frameOf(main), stored);
}

void tst_OnTop::storedOnTopAtProgramStart()
{
    TestEnvironment env;
    env.writeConfigFile(QStringLiteral("GORVIK.ini"), "[Setup]\nONTOP=1\nLEFT=3750\nTOP=2250\n");
    const QPoint stored = pixelsOf(3750, 2250);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), env.configFolder());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), env.runtimeFolder());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + env.path(QStringLiteral("no-bus")));
    m_program.setProcessEnvironment(environment);
    m_program.setProgram(QStringLiteral(GORVIK_PATH));
    m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program.setStandardOutputFile(QProcess::nullDevice());
    endWithParent(m_program);
    m_program.start();
    QVERIFY2(m_program.waitForStarted(WaitMs), qPrintable(m_program.errorString()));

    Window main = 0;
    waitFor([&] {
        for (Window window : X11Probe::stackingOrder()) {
            if (X11Probe::processOf(window) == m_program.processId())
                main = window;
        }
        return main != 0;
    });
    QVERIFY2(main != 0, "the program's window did not come up");
    waitFor([&] { return X11Probe::isAbove(main); });
    QVERIFY(X11Probe::isAbove(main));
    waitFor([&] { return frameOf(main) == stored; });
    QCOMPARE(frameOf(main), stored);
    QCOMPARE(m_program.state(), QProcess::Running);
}

void tst_OnTop::focusAtStartIsNotOnTop()
{
    // Shown by the load on top, then activated as at a start.
    Station station("ONTOP=1\nLEFT=1500\nTOP=1500\n");
    station.load();
    station.window->activateWindow();
    const Window main = station.id();
    waitFor([&] { return X11Probe::activeWindow() == main && QApplication::focusWidget(); });
    QCOMPARE(X11Probe::activeWindow(), main);
    QCOMPARE(QApplication::focusWidget(), station.ui().optTRX_0);
    // Space at start acts on the first control, not on TOP.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(station.chkOnTop()->isChecked());
    QVERIFY(X11Probe::isAbove(main));
}

void tst_OnTop::connectDialogFrameIsCentred_data()
{
    QTest::addColumn<bool>("mainWindowShown");
    // clang-format off
    QTest::newRow("over the main window") << true;
    // An AUTO open at start connects before the main window is shown.
    QTest::newRow("before the main window is shown") << false;
    // clang-format on
}

void tst_OnTop::connectDialogFrameIsCentred()
{
    QFETCH(bool, mainWindowShown);
    Station station("LEFT=300\nTOP=300\n");
    if (mainWindowShown) {
        station.load();
        // Framed, as it is long before a connect fails: its frame tells the dialog's.
        waitFor([&] { return !station.window->windowHandle()->frameMargins().isNull(); });
        QVERIFY(!station.window->windowHandle()->frameMargins().isNull());
    }
    BusyPointer pointer;
    frmPTTTCPConnect dialog(QStringLiteral("127.0.0.1"), QStringLiteral("9200"), pointer,
                            station.window.get());
    dialog.show();
    const Window id = dialog.windowHandle()->winId();
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();

    waitFor([&] {
        const std::optional<QRect> frame = X11Probe::frameGeometry(id);
        return frame && frame->center() == centre && dialog.frameGeometry().center() == centre;
    });
    const std::optional<QRect> frame = X11Probe::frameGeometry(id);
    QVERIFY(frame.has_value());
    QCOMPARE(frame->center(), centre);
    // The frame is thicker at the top: its client area sits below the centre.
    const std::optional<QRect> client = X11Probe::geometry(id);
    QVERIFY(client.has_value());
    QVERIFY2(frame->top() < client->top(), "the window manager drew no title bar");
    QVERIFY(client->center() != centre);
    QCOMPARE(dialog.frameGeometry().center(), centre);
    dialog.form().cmdCancel->click();
}

int main(int argc, char **argv)
{
    if (!VirtualDisplay::inTheRunOnTheDisplay())
        return VirtualDisplay::runAgainOnADisplay(argc, argv, QStringLiteral("xcb"));
    QApplication app(argc, argv);
    tst_OnTop test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ontop.moc"
