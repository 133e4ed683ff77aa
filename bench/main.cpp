// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

// Measures Gorvik as an operator runs it and prints one table: press-to-wire latency on
// both links, woken by the DSR edge and with the edge refused, and from a USB pedal's key
// beside them, processor use while idle,
// peak memory and start-up time, each next to its reference measured in the same run;
// then the unkey guard's cost and how soon it unkeys after the program's death, and what
// the guard costs the program that tells it. A second table sets press-to-wire beside a
// floor program's, idle, under load and with the window busy, and start-up, idle processor
// use and memory beside their references.
#include "ChildProcesses.h"
#include "FloorBench.h"
#include "GuardBench.h"
#include "Launch.h"
#include "PrivateBus.h"
#include "ProcessProbe.h"
#include "RigsimProcess.h"
#include "Stats.h"
#include "TestEnvironment.h"
#include "VirtualDisplay.h"
#include "VirtualFootswitch.h"
#include "VirtualPedal.h"
#include "Waiting.h"
#include "WireProbe.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <sys/resource.h>

namespace {

struct Options
{
    int changes = 400;
    int idleSeconds = 30;
    int idleRuns = 3;
    int startRuns = 10;
    int guardDeaths = 20;
    int guardWords = 2000;
};

using Waiting::hasVisibleWindow;
using Waiting::portReady;
using Waiting::pumpFor;
using Waiting::say;
using Waiting::waitFor;

struct Latencies
{
    QList<double> toWireMs;
    QList<double> ownShareMs;
    int missing = 0;
};

// Presses and releases the switch at random intervals and matches every change with
// the command that reached rigsim.
Latencies measureLatency(const QByteArray &link, bool edgeWait, const QString &keyed,
                         const QString &unkeyed, const Options &options,
                         const VirtualDisplay &display, const PrivateBus &bus,
                         const QString &program = QStringLiteral(GORVIK_PATH))
{
    Latencies result;
    RigsimProcess rigsim;
    QString error;
    if (!rigsim.start({}, &error)) {
        say(QStringLiteral("rigsim: ") + error);
        return result;
    }
    TestEnvironment env;
    env.writeSettings("COMPORT=2\nAUTO=1\nTCPIP=127.0.0.1\nTCPPORT=" +
                      QByteArray::number(rigsim.tcpPort()) + "\n" + link);
    VirtualFootswitch footswitch;
    if (!footswitch.create(&error)) {
        say(QStringLiteral("footswitch: ") + error);
        return result;
    }
    footswitch.mapPort(env.configFolder(), 2);
    footswitch.setEdgeWaitRefused(!edgeWait);

    Launch running(program, display, bus.address(), env, &footswitch);
    if (!waitFor([&] { return portReady(footswitch, edgeWait); }, 20000)) {
        say(QStringLiteral("the program did not open the port"));
        return result;
    }
    pumpFor(300);
    rigsim.takeCommands();
    const qint64 mark = footswitch.eventCount();

    QRandomGenerator random(20261216);
    for (int change = 0; change < options.changes; ++change) {
        // Longer than a poll period, so that every change is seen on its own.
        pumpFor(150 + int(random.bounded(250)));
        footswitch.setPressed(change % 2 == 0);
    }
    waitFor([&] { return rigsim.commands().size() >= options.changes; }, 5000);

    const QStringList commands = rigsim.commands();
    const QList<qint64> arrivals = rigsim.commandTimesNs();
    const QList<ModemEvent> events = footswitch.eventsSince(mark);
    int next = 0;
    for (qsizetype i = 0; i < events.size(); ++i) {
        if (events[i].kind != ModemEvent::Switch)
            continue;
        const bool pressed = events[i].value != 0;
        // Where the program sees the change: the first read of DSR that gives the new level,
        // by the edge waiter or by the tick.
        qint64 seen = -1;
        for (qsizetype j = i + 1; j < events.size(); ++j) {
            if (events[j].kind == ModemEvent::DsrRead && (events[j].value != 0) == pressed) {
                seen = events[j].monotonicNs;
                break;
            }
        }
        if (next >= commands.size() || commands[next] != (pressed ? keyed : unkeyed) || seen < 0) {
            ++result.missing;
            continue;
        }
        const qint64 arrival = arrivals[next++];
        result.toWireMs << double(arrival - events[i].monotonicNs) / 1e6;
        result.ownShareMs << double(arrival - seen) / 1e6;
    }
    return result;
}

// Where an idle window's focus is: where it starts (a selected option), or in a text box,
// whose cursor blinks.
enum class Focus
{
    AtStart,
    InTextBox,
};

// Processor use of a program that holds the footswitch's port open and idles, all its
// threads counted to the nanosecond. The window is clicked first, so that it is active.
struct Idle
{
    QList<double> cpuPercent;
    QList<double> wakeupsPerSecond;
};

void measureIdle(const QString &path, bool gorvik, bool edgeWait, Focus focus,
                 const Options &options, const VirtualDisplay &display, const PrivateBus &bus,
                 Idle *idle)
{
    TestEnvironment env;
    env.writeSettings("COMPORT=2\nAUTO=1\n");
    VirtualFootswitch footswitch;
    QString error;
    if (!footswitch.create(&error))
        return;
    footswitch.mapPort(env.configFolder(), 2);
    footswitch.setEdgeWaitRefused(!edgeWait);
    const QStringList arguments = gorvik ? QStringList() : QStringList{footswitch.devicePath()};
    Launch program(path, display, bus.address(), env, &footswitch, arguments);
    if (!waitFor([&] { return portReady(footswitch, gorvik && edgeWait); }, 20000))
        return;
    pumpFor(2000);
    {
        // In the form's pixels: the middle of the receive command's box, or of the status
        // line (the bare poller's label), which takes no focus. Both windows are 331 × 230.
        const bool inText = gorvik && focus == Focus::InTextBox;
        const QPointF point = inText ? QPointF(152, 161) : QPointF(165, 116);
        const QStringList windows = Waiting::visibleWindows(
            display, gorvik ? QStringLiteral("Gorvik") : QStringLiteral("Bare poller"));
        if (windows.size() != 1 ||
            !Waiting::clickInForm(display, windows.first(), point, QSizeF(331, 230)))
            say(QStringLiteral("idle: could not click into the window"));
        pumpFor(1000);
    }
    const qint64 before = ProcessProbe::threadsCpuNanoseconds(program.pid());
    const qint64 wakeupsBefore = ProcessProbe::threadsContextSwitches(program.pid());
    QThread::sleep(unsigned(options.idleSeconds));
    const qint64 used = ProcessProbe::threadsCpuNanoseconds(program.pid()) - before;
    const qint64 wakeups = ProcessProbe::threadsContextSwitches(program.pid()) - wakeupsBefore;
    idle->cpuPercent << double(used) / 1e9 / options.idleSeconds * 100.0;
    idle->wakeupsPerSecond << double(wakeups) / options.idleSeconds;
}

struct StartFigures
{
    QList<double> startMs;
    QList<double> peakMiB;
};

// Launch to the window shown, and the peak memory after. Settings with AUTO open the
// footswitch at start: a port is then mapped to a virtual footswitch of the run's own.
StartFigures measureStart(const QString &program, const QString &title, const Options &options,
                          const VirtualDisplay &display, const PrivateBus &bus,
                          const QByteArray &settings = {})
{
    StartFigures figures;
    for (int run = 0; run < options.startRuns; ++run) {
        TestEnvironment env;
        env.writeSettings(settings);
        VirtualFootswitch footswitch;
        const bool withPort = settings.contains("AUTO=1");
        if (withPort && !footswitch.create())
            continue;
        if (withPort)
            footswitch.mapPort(env.configFolder(), 2);
        Launch launch(program, display, bus.address(), env, withPort ? &footswitch : nullptr);
        if (!waitFor([&] { return hasVisibleWindow(display, title); }, 20000)) {
            say(QStringLiteral("%1 showed no window").arg(title));
            continue;
        }
        figures.startMs << double(launch.elapsedNs()) / 1e6;
        pumpFor(1000);
        if (withPort && !portReady(footswitch, true))
            say(QStringLiteral("%1 did not open the port at start").arg(title));
        figures.peakMiB << double(ProcessProbe::peakResidentKiB(launch.pid())) / 1024.0;
    }
    return figures;
}

QString ms(double value)
{
    return QString::number(value, 'f', 2) + QStringLiteral(" ms");
}

// The guard as the program runs it: its cost while it waits beside a program that holds the
// rig keyed, and press-to-wire with the guard and with none (a copy of the program beside
// a guard that cannot start).
constexpr int WiredRounds = 4;

struct WiredGuard
{
    qint64 idleCpuNs = -1;
    qint64 idleWakeups = -1;
    Latencies tcpWith, tcpWithout, oleWith, oleWithout;
};

void measureWiredIdle(const Options &options, const VirtualDisplay &display, const PrivateBus &bus,
                      WiredGuard *figures)
{
    RigsimProcess rigsim;
    TestEnvironment env;
    VirtualFootswitch footswitch;
    QString error;
    if (!rigsim.start({QStringLiteral("--no-dbus")}, &error) || !footswitch.create(&error)) {
        say(QStringLiteral("wired guard: ") + error);
        return;
    }
    env.writeSettings("COMPORT=2\nAUTO=1\nLINK=1\nTCPIP=127.0.0.1\nTCPPORT=" +
                      QByteArray::number(rigsim.tcpPort()) + "\n");
    footswitch.mapPort(env.configFolder(), 2);
    Launch program(QStringLiteral(GORVIK_PATH), display, bus.address(), env, &footswitch);
    if (!waitFor([&] { return portReady(footswitch, true); }, 20000)) {
        say(QStringLiteral("wired guard: the program did not open the port"));
        return;
    }
    footswitch.press();
    const qint64 guard = ChildProcesses::childNamed(program.pid(), "gorvik-guard");
    if (!rigsim.waitForCommand(QStringLiteral("tcp \"TX;\""), 5000) || guard < 0) {
        say(QStringLiteral("wired guard: no guard, or the rig was not keyed"));
        return;
    }
    pumpFor(500);
    const qint64 cpuBefore = ProcessProbe::cpuNanoseconds(guard);
    const qint64 wakeupsBefore = ProcessProbe::contextSwitches(guard);
    QThread::sleep(unsigned(options.idleSeconds));
    figures->idleCpuNs = ProcessProbe::cpuNanoseconds(guard) - cpuBefore;
    figures->idleWakeups = ProcessProbe::contextSwitches(guard) - wakeupsBefore;
    footswitch.release();
    rigsim.waitForCommand(QStringLiteral("tcp \"RX;\""), 5000);
}

WiredGuard measureWiredGuard(const Options &options, const VirtualDisplay &display,
                             const PrivateBus &bus)
{
    WiredGuard figures;
    measureWiredIdle(options, display, bus, &figures);

    QTemporaryDir unguarded;
    const QString copy = unguarded.filePath(QStringLiteral("gorvik"));
    const QString standIn = unguarded.filePath(QStringLiteral("gorvik-guard"));
    QFile script(standIn);
    if (!QFile::copy(QStringLiteral(GORVIK_PATH), copy) || !script.open(QIODevice::WriteOnly) ||
        script.write("#!/bin/sh\nexit 3\n") < 0) {
        say(QStringLiteral("wired guard: no copy of the program without its guard"));
        return figures;
    }
    script.close();
    QFile::setPermissions(standIn, QFile::ReadOwner | QFile::ExeOwner);

    const QString tcpKeyed = QStringLiteral("tcp \"TX;\"");
    const QString tcpUnkeyed = QStringLiteral("tcp \"RX;\"");
    const QString oleKeyed = QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\"");
    const QString oleUnkeyed = QStringLiteral("dbus SendRigCommand 43 0 0 0 \"RX;\"");
    say(QStringLiteral("press-to-wire with the guard and without..."));
    // In turns, so that what else the machine does falls on both alike.
    Options round = options;
    round.changes = options.changes / WiredRounds;
    const auto add = [](Latencies &to, const Latencies &from) {
        to.toWireMs << from.toWireMs;
        to.ownShareMs << from.ownShareMs;
        to.missing += from.missing;
    };
    for (int turn = 0; turn < WiredRounds; ++turn) {
        add(figures.tcpWith,
            measureLatency("LINK=1\n", true, tcpKeyed, tcpUnkeyed, round, display, bus));
        add(figures.tcpWithout,
            measureLatency("LINK=1\n", true, tcpKeyed, tcpUnkeyed, round, display, bus, copy));
        add(figures.oleWith,
            measureLatency("LINK=0\n", true, oleKeyed, oleUnkeyed, round, display, bus));
        add(figures.oleWithout,
            measureLatency("LINK=0\n", true, oleKeyed, oleUnkeyed, round, display, bus, copy));
    }
    return figures;
}

void wiredGuardRows(const WiredGuard &figures, int idleSeconds)
{
    std::printf("| Unkey guard beside the running program, rig keyed over TCP (%d s) | %.3f ms of "
                "processor time, %lld wake-ups | no processor use | %s |\n",
                idleSeconds, double(figures.idleCpuNs) / 1e6,
                static_cast<long long>(figures.idleWakeups),
                figures.idleWakeups == 0 ? "met" : "missed");
    const auto row = [](const char *link, const Latencies &with, const Latencies &without) {
        const Stats w(with.toWireMs);
        const Stats wo(without.toWireMs);
        const double added = w.median() - wo.median();
        std::printf("| Press-to-wire, %s, on the edge, guard wired vs none (%lld / %lld changes) "
                    "| with: p50 %s, p99 %s; without: p50 %s, p99 %s; p50 %+.3f ms | no "
                    "measurable change (p50 within 0.1 ms) | %s |\n",
                    link, static_cast<long long>(with.toWireMs.size()),
                    static_cast<long long>(without.toWireMs.size()), qPrintable(ms(w.median())),
                    qPrintable(ms(w.percentile(99))), qPrintable(ms(wo.median())),
                    qPrintable(ms(wo.percentile(99))), added,
                    !w.isEmpty() && !wo.isEmpty() && added <= 0.1 ? "met" : "missed");
    };
    row("TCP", figures.tcpWith, figures.tcpWithout);
    row("automation link", figures.oleWith, figures.oleWithout);
}

// rigsim with both links, or a word on what kept it from starting.
bool startRig(RigsimProcess &rigsim)
{
    QString error;
    if (rigsim.start({}, &error))
        return true;
    say(QStringLiteral("rigsim: ") + error);
    return false;
}

// The same for a USB pedal's key: from the record the kernel would hand over to the command
// at rigsim. The program reads the pedal's events as they come, so there is no own share
// to tell apart.
Latencies measurePedalLatency(const QByteArray &link, const QString &keyed, const QString &unkeyed,
                              const Options &options, const VirtualDisplay &display,
                              const PrivateBus &bus)
{
    Latencies result;
    RigsimProcess rigsim;
    if (!startRig(rigsim))
        return result;
    QString error;
    TestEnvironment env;
    VirtualPedal pedal;
    VirtualPedal::Description description;
    description.stableName = QStringLiteral("usb-Bench_FootSwitch-event-kbd");
    if (!pedal.create(env.path(QStringLiteral("input")), description, &error)) {
        say(QStringLiteral("pedal: ") + error);
        return result;
    }
    const int key = 48; // KEY_B
    env.writeSettings(
        "COMPORT=2\nAUTO=1\nTCPIP=127.0.0.1\nTCPPORT=" + QByteArray::number(rigsim.tcpPort()) +
        "\nINPUTDEVICE=" + QFile::encodeName(pedal.stablePath()) + "\nINPUTKEY=KEY_B\n" + link);

    Launch running(QStringLiteral(GORVIK_PATH), display, bus.address(), env, nullptr, {}, true);
    if (!waitFor([&] { return pedal.isGrabbed(); }, 20000)) {
        say(QStringLiteral("the program did not open the pedal"));
        return result;
    }
    pumpFor(300);
    rigsim.takeCommands();

    QList<qint64> changedNs;
    QRandomGenerator random(20261217);
    for (int change = 0; change < options.changes; ++change) {
        pumpFor(150 + int(random.bounded(250)));
        changedNs << qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::steady_clock::now().time_since_epoch())
                                .count());
        if (change % 2 == 0)
            pedal.press(key);
        else
            pedal.release(key);
    }
    waitFor([&] { return rigsim.commands().size() >= options.changes; }, 5000);

    const QStringList commands = rigsim.commands();
    const QList<qint64> arrivals = rigsim.commandTimesNs();
    for (int change = 0; change < options.changes; ++change) {
        const QString expected = change % 2 == 0 ? keyed : unkeyed;
        if (change >= commands.size() || commands[change] != expected) {
            ++result.missing;
            continue;
        }
        result.toWireMs << double(arrivals[change] - changedNs[change]) / 1e6;
    }
    return result;
}

void pedalLatencyRow(const QString &name, const Latencies &l)
{
    const Stats wire(l.toWireMs);
    QString changes = QStringLiteral("%1 changes").arg(l.toWireMs.size());
    if (l.missing)
        changes += QStringLiteral(", %1 unmatched").arg(l.missing);
    if (wire.isEmpty()) {
        std::printf("| Press-to-wire, %s, USB pedal (%s) | none | p50 ≤ 1 ms, p99 ≤ 10 ms | "
                    "missed |\n",
                    qPrintable(name), qPrintable(changes));
        return;
    }
    std::printf("| Press-to-wire, %s, USB pedal (%s) | p50 %s, p95 %s, p99 %s, max %s | p50 ≤ 1 "
                "ms, p99 ≤ 10 ms | %s |\n",
                qPrintable(name), qPrintable(changes), qPrintable(ms(wire.median())),
                qPrintable(ms(wire.percentile(95))), qPrintable(ms(wire.percentile(99))),
                qPrintable(ms(wire.max())),
                wire.median() <= 1.0 && wire.percentile(99) <= 10.0 ? "met" : "missed");
}

void latencyRows(const QString &name, const Latencies &l, bool edgeWait)
{
    const Stats wire(l.toWireMs);
    const Stats own(l.ownShareMs);
    const QString how = edgeWait ? QStringLiteral("on the edge") : QStringLiteral("edge refused");
    QString changes = QStringLiteral("%1 changes").arg(l.toWireMs.size());
    if (l.missing)
        changes += QStringLiteral(", %1 unmatched").arg(l.missing);
    const QString wireFigure = QStringLiteral("p50 %1, p95 %2, p99 %3, max %4")
                                   .arg(ms(wire.median()), ms(wire.percentile(95)),
                                        ms(wire.percentile(99)), ms(wire.max()));
    const bool wireMet = edgeWait ? wire.median() <= 1.0 && wire.percentile(99) <= 10.0
                                  : wire.max() <= 100.0 + own.max() + 1.0;
    std::printf("| Press-to-wire, %s, %s (%s) | %s | %s | %s |\n", qPrintable(name),
                qPrintable(how), qPrintable(changes), qPrintable(wireFigure),
                edgeWait ? "p50 ≤ 1 ms, p99 ≤ 10 ms" : "within 100 ms + own share",
                wireMet ? "met" : "missed");
    std::printf("| Program's own share, %s, %s | p50 %s, p95 %s, p99 %s, max %s | p50 ≤ 0.15 ms, "
                "p99 ≤ 1.6 ms | %s |\n",
                qPrintable(name), qPrintable(how), qPrintable(ms(own.median())),
                qPrintable(ms(own.percentile(95))), qPrintable(ms(own.percentile(99))),
                qPrintable(ms(own.max())),
                own.median() <= 0.15 && own.percentile(99) <= 1.6 ? "met" : "missed");
}

// What the second table compares with its references; measured once for both tables.
struct Shared
{
    Idle idleAtStart, idleInText, idleBare;
    StartFigures gorvik, gorvikAuto, bare;
};

void measureShared(const Options &options, const VirtualDisplay &display, const PrivateBus &bus,
                   Shared *shared, Idle *idlePoll)
{
    say(QStringLiteral("processor use while idle..."));
    const QString gorvik = QStringLiteral(GORVIK_PATH);
    for (int run = 0; run < options.idleRuns; ++run) {
        measureIdle(gorvik, true, true, Focus::AtStart, options, display, bus,
                    &shared->idleAtStart);
        measureIdle(gorvik, true, true, Focus::InTextBox, options, display, bus,
                    &shared->idleInText);
        if (idlePoll)
            measureIdle(gorvik, true, false, Focus::AtStart, options, display, bus, idlePoll);
        measureIdle(QStringLiteral(BAREPOLLER_PATH), false, false, Focus::AtStart, options, display,
                    bus, &shared->idleBare);
    }

    say(QStringLiteral("start-up and memory..."));
    // AUTO opens the footswitch and the TCP link at start; the link needs a listener.
    WireProbe listener;
    QString error;
    if (!listener.start(0, &error))
        say(error);
    shared->gorvik = measureStart(gorvik, QStringLiteral("Gorvik"), options, display, bus);
    shared->gorvikAuto = measureStart(gorvik, QStringLiteral("Gorvik"), options, display, bus,
                                      "COMPORT=2\nAUTO=1\nLINK=1\nTCPIP=127.0.0.1\nTCPPORT=" +
                                          QByteArray::number(listener.port()) + "\n");
    shared->bare = measureStart(QStringLiteral(BAREWINDOW_PATH), QStringLiteral("Bare window"),
                                options, display, bus);
}

// Figures beside their references with the targets, for reference only: no verdict.
void printFloorTable(const Options &options, const Shared &shared, const FloorBench::Figures &floor)
{
    std::printf("\n| Measure | Figure: median (min–max) or percentiles | Ratio | Target |\n");
    std::printf("|---|---|---|---|\n");
    FloorBench::printRows(floor);
    const Stats autoStart(shared.gorvikAuto.startMs), bareStart(shared.bare.startMs);
    std::printf("| Start-up to window shown, AUTO on TCP (%d runs) | Gorvik %s ms; one-label "
                "window %s ms | %.2f × | ≤ 1.3 × bare window |\n",
                options.startRuns, qPrintable(autoStart.summary(0)),
                qPrintable(bareStart.summary(0)), autoStart.median() / bareStart.median());
    const Stats atStart(shared.idleAtStart.cpuPercent), inText(shared.idleInText.cpuPercent),
        bare(shared.idleBare.cpuPercent);
    const Stats atStartWakeups(shared.idleAtStart.wakeupsPerSecond),
        inTextWakeups(shared.idleInText.wakeupsPerSecond),
        bareWakeups(shared.idleBare.wakeupsPerSecond);
    std::printf("| Processor use, port open and idle (%d × %d s) | Gorvik, focus in a text box "
                "%s %%, elsewhere %s %%; bare poller %s %% of one core (wake-ups a second: "
                "%s, %s; %s) | %.2f × and %.2f × | ≤ 1.05 × bare poller, focused or not |\n",
                options.idleRuns, options.idleSeconds, qPrintable(inText.summary(3)),
                qPrintable(atStart.summary(3)), qPrintable(bare.summary(3)),
                qPrintable(inTextWakeups.summary(1)), qPrintable(atStartWakeups.summary(1)),
                qPrintable(bareWakeups.summary(1)), inText.median() / bare.median(),
                atStart.median() / bare.median());
    const Stats gorvikPeak(shared.gorvik.peakMiB), autoPeak(shared.gorvikAuto.peakMiB),
        barePeak(shared.bare.peakMiB);
    std::printf("| Peak resident memory (%d runs) | Gorvik %s MiB, with AUTO on TCP %s MiB; "
                "one-label window %s MiB | %.2f × and %.2f × | |\n",
                options.startRuns, qPrintable(gorvikPeak.summary(1)),
                qPrintable(autoPeak.summary(1)), qPrintable(barePeak.summary(1)),
                gorvikPeak.median() / barePeak.median(), autoPeak.median() / barePeak.median());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Options options;
    if (app.arguments().contains(QStringLiteral("--quick"))) {
        options.changes = 40;
        options.idleSeconds = 5;
        options.idleRuns = 1;
        options.startRuns = 3;
        options.guardDeaths = 5;
        options.guardWords = 300;
    }

    // An operator's limit for real-time priority (limits.conf's rtprio), for the programs the
    // bench starts: the machine's own, unless given.
    const qsizetype rtprio = app.arguments().indexOf(QStringLiteral("--rtprio"));
    if (rtprio > 0) {
        const rlim_t limit = app.arguments().value(rtprio + 1).toUInt();
        const rlimit wanted{limit, limit};
        if (setrlimit(RLIMIT_RTPRIO, &wanted) != 0)
            say(QStringLiteral("--rtprio: this user may not raise RLIMIT_RTPRIO"));
    }

    QString error;
    VirtualDisplay display;
    PrivateBus bus;
    if (!display.start(&error) || !bus.start(&error)) {
        say(error);
        return 1;
    }
    // The guard's rows alone, for a change to the guard.
    if (app.arguments().contains(QStringLiteral("--guard"))) {
        const GuardBench::Figures guard =
            GuardBench::measure(options.idleSeconds, options.guardDeaths, options.guardWords);
        const WiredGuard wired = measureWiredGuard(options, display, bus);
        std::printf("| Measure | Figure | Target | Result |\n|---|---|---|---|\n");
        GuardBench::printRows(guard);
        wiredGuardRows(wired, options.idleSeconds);
        return 0;
    }

    // The rows beside the floor and the references alone, for a change to the keying path.
    if (app.arguments().contains(QStringLiteral("--floor"))) {
        Shared shared;
        measureShared(options, display, bus, &shared, nullptr);
        const FloorBench::Figures floor = FloorBench::measure(options.changes, display, bus);
        printFloorTable(options, shared, floor);
        return 0;
    }

    // Each link with the edge and with it refused, one after the other on the same machine.
    const QString tcpKeyed = QStringLiteral("tcp \"TX;\"");
    const QString tcpUnkeyed = QStringLiteral("tcp \"RX;\"");
    const QString oleKeyed = QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\"");
    const QString oleUnkeyed = QStringLiteral("dbus SendRigCommand 43 0 0 0 \"RX;\"");
    say(QStringLiteral("latency over TCP..."));
    const Latencies tcpEdge =
        measureLatency("LINK=1\n", true, tcpKeyed, tcpUnkeyed, options, display, bus);
    const Latencies tcpPoll =
        measureLatency("LINK=1\n", false, tcpKeyed, tcpUnkeyed, options, display, bus);
    say(QStringLiteral("latency from a USB pedal..."));
    const Latencies tcpPedal =
        measurePedalLatency("LINK=1\n", tcpKeyed, tcpUnkeyed, options, display, bus);
    const Latencies olePedal =
        measurePedalLatency("LINK=0\n", oleKeyed, oleUnkeyed, options, display, bus);
    say(QStringLiteral("latency over the automation link..."));
    const Latencies oleEdge =
        measureLatency("LINK=0\n", true, oleKeyed, oleUnkeyed, options, display, bus);
    const Latencies olePoll =
        measureLatency("LINK=0\n", false, oleKeyed, oleUnkeyed, options, display, bus);

    Idle idlePoll;
    Shared shared;
    measureShared(options, display, bus, &shared, &idlePoll);
    const QList<double> &idleEdge = shared.idleAtStart.cpuPercent;
    const QList<double> &idleBare = shared.idleBare.cpuPercent;
    const StartFigures &gorvik = shared.gorvik;
    const StartFigures &bare = shared.bare;

    const FloorBench::Figures floor = FloorBench::measure(options.changes, display, bus);

    say(QStringLiteral("the unkey guard..."));
    const GuardBench::Figures guard =
        GuardBench::measure(options.idleSeconds, options.guardDeaths, options.guardWords);
    const WiredGuard wired = measureWiredGuard(options, display, bus);

    const Stats edgeIdle(idleEdge), pollIdle(idlePoll.cpuPercent), bareIdle(idleBare);
    const double idleRatio = edgeIdle.median() / bareIdle.median();
    const Stats gorvikStart(gorvik.startMs), bareStart(bare.startMs);
    const Stats gorvikPeak(gorvik.peakMiB), barePeak(bare.peakMiB);
    const double memoryRatio = gorvikPeak.median() / barePeak.median();
    const double startRatio = gorvikStart.median() / bareStart.median();

    std::printf("| Measure | Figure: median (min–max) or percentiles | Target | Result |\n");
    std::printf("|---|---|---|---|\n");
    latencyRows(QStringLiteral("TCP"), tcpEdge, true);
    latencyRows(QStringLiteral("TCP"), tcpPoll, false);
    latencyRows(QStringLiteral("automation link"), oleEdge, true);
    latencyRows(QStringLiteral("automation link"), olePoll, false);
    pedalLatencyRow(QStringLiteral("TCP"), tcpPedal);
    pedalLatencyRow(QStringLiteral("automation link"), olePedal);
    std::printf("| Processor use, port open and idle (%d × %d s) | Gorvik on the edge %s %%, edge "
                "refused %s %%; bare poller with a window %s %% of one core; ratio %.2f | ≤ 1.05 "
                "× | %s |\n",
                options.idleRuns, options.idleSeconds, qPrintable(edgeIdle.summary(3)),
                qPrintable(pollIdle.summary(3)), qPrintable(bareIdle.summary(3)), idleRatio,
                idleRatio <= 1.05 ? "met" : "missed");
    std::printf("| Peak resident memory (%d runs) | Gorvik %s MiB; one-label window %s MiB; ratio "
                "%.2f | ≤ 1.1 × | %s |\n",
                options.startRuns, qPrintable(gorvikPeak.summary(1)),
                qPrintable(barePeak.summary(1)), memoryRatio,
                memoryRatio <= 1.1 ? "met" : "missed");
    std::printf("| Start-up to window shown (%d runs) | Gorvik %s ms; one-label window %s ms; "
                "ratio %.2f | ≤ 1.1 × | %s |\n",
                options.startRuns, qPrintable(gorvikStart.summary(0)),
                qPrintable(bareStart.summary(0)), startRatio, startRatio <= 1.1 ? "met" : "missed");
    GuardBench::printRows(guard);
    wiredGuardRows(wired, options.idleSeconds);
    printFloorTable(options, shared, floor);
    return 0;
}
