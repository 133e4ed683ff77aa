// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "FloorBench.h"

#include "GuiLoad.h"
#include "Launch.h"
#include "PrivateBus.h"
#include "ProcessProbe.h"
#include "Stats.h"
#include "StressLoad.h"
#include "TestEnvironment.h"
#include "VirtualDisplay.h"
#include "VirtualFootswitch.h"
#include "Waiting.h"
#include "WireProbe.h"

#include <QRandomGenerator>

#include <cstdio>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

namespace FloorBench {

namespace {

using Waiting::say;

// The bench's own presser and probe run above the programs measured, so that a load
// delays only them.
constexpr int BenchPriority = 40;
// In turns, so that what else the machine does falls on both alike.
constexpr int Rounds = 4;

enum class Subject
{
    Floor,
    Gorvik,
};

// The calling thread at SCHED_FIFO for its life, where the machine allows it.
class RealtimeSection
{
public:
    explicit RealtimeSection(int priority)
    {
        pthread_getschedparam(pthread_self(), &m_policy, &m_param);
        sched_param param{};
        param.sched_priority = priority;
        m_raised = pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
    }
    ~RealtimeSection()
    {
        if (m_raised)
            pthread_setschedparam(pthread_self(), m_policy, &m_param);
    }
    RealtimeSection(const RealtimeSection &) = delete;
    RealtimeSection &operator=(const RealtimeSection &) = delete;
    bool isRaised() const { return m_raised; }

private:
    int m_policy = SCHED_OTHER;
    sched_param m_param{};
    bool m_raised = false;
};

struct Run
{
    Latencies latencies;
    // The program's highest real-time priority, which the floor then runs at.
    int priority = 0;
};

// One run of one subject: presses and releases at random intervals, each matched with the
// command that reached the probe.
Run measureOnce(Subject subject, int changes, int floorPriority, bool busy, WireProbe &probe,
                const VirtualDisplay &display, const PrivateBus &bus, bool *raised)
{
    Run run;
    TestEnvironment env;
    VirtualFootswitch footswitch;
    QString error;
    if (!footswitch.create(&error)) {
        say(QStringLiteral("footswitch: ") + error);
        return run;
    }
    env.writeSettings("COMPORT=2\nAUTO=1\nLINK=1\nTCPIP=127.0.0.1\nTCPPORT=" +
                      QByteArray::number(probe.port()) + "\n");
    footswitch.mapPort(env.configFolder(), 2);
    const int connections = probe.connections();
    const bool floor = subject == Subject::Floor;
    const QString program = floor ? QStringLiteral(FLOOR_PATH) : QStringLiteral(GORVIK_PATH);
    const QStringList arguments =
        floor ? QStringList{footswitch.devicePath(), QString::number(probe.port()),
                            QString::number(floorPriority)}
              : QStringList();
    Launch running(program, display, bus.address(), env, &footswitch, arguments);
    if (!Waiting::waitFor(
            [&] {
                return Waiting::portReady(footswitch, true) && probe.connections() > connections;
            },
            30000)) {
        say(QStringLiteral("%1 did not open the port and the link").arg(program));
        return run;
    }
    // The receive that goes first on a new link, and the window's start, are over.
    Waiting::pumpFor(500);
    const ProcessProbe::Scheduling scheduling = ProcessProbe::highestPriorityThread(running.pid());
    run.latencies.scheduling = ProcessProbe::describe(scheduling);
    run.priority = scheduling.priority;

    GuiLoad gui;
    if (busy) {
        const int seconds = changes * 400 / 1000 + 30;
        if (!gui.start(display, QStringLiteral("Gorvik"), seconds, &error)) {
            say(QStringLiteral("busy window: ") + error);
            return run;
        }
        Waiting::pumpFor(500);
    }

    const qint64 switchMark = footswitch.eventCount();
    const qint64 wireMark = probe.count();
    {
        RealtimeSection presser(BenchPriority);
        *raised = presser.isRaised();
        QRandomGenerator random(20261217);
        for (int change = 0; change < changes; ++change) {
            // Longer than a poll period, so that every change is seen on its own.
            QThread::msleep(150 + random.bounded(250));
            footswitch.setPressed(change % 2 == 0);
        }
    }
    Waiting::waitFor([&] { return probe.count() - wireMark >= changes; }, 5000);
    gui.stop();

    const QList<WireProbe::Arrival> arrivals = probe.arrivalsSince(wireMark);
    qsizetype next = 0;
    for (const ModemEvent &event : footswitch.eventsSince(switchMark)) {
        if (event.kind != ModemEvent::Switch)
            continue;
        const bool pressed = event.value != 0;
        if (next >= arrivals.size() || arrivals[next].keyed != pressed) {
            ++run.latencies.missing;
            continue;
        }
        run.latencies.toWireMs << double(arrivals[next++].monotonicNs - event.monotonicNs) / 1e6;
    }
    return run;
}

void add(Latencies &to, const Latencies &from)
{
    to.toWireMs << from.toWireMs;
    to.missing += from.missing;
    if (!to.scheduling.contains(from.scheduling))
        to.scheduling +=
            (to.scheduling.isEmpty() ? QString() : QStringLiteral(", ")) + from.scheduling;
}

QString ms(double value)
{
    return QString::number(value, 'f', 2) + QStringLiteral(" ms");
}

QString percentiles(const Latencies &l)
{
    const Stats s(l.toWireMs);
    QString text = QStringLiteral("p50 %1, p90 %2, p99 %3, max %4 (%5 changes")
                       .arg(ms(s.median()), ms(s.percentile(90)), ms(s.percentile(99)), ms(s.max()))
                       .arg(l.toWireMs.size());
    if (l.missing)
        text += QStringLiteral(", %1 unmatched").arg(l.missing);
    return text + QStringLiteral("; %1)").arg(l.scheduling);
}

double ratio(double value, double reference)
{
    return reference > 0 ? value / reference : 0;
}

} // namespace

Figures measure(int changes, const VirtualDisplay &display, const PrivateBus &bus)
{
    Figures figures;
    WireProbe probe;
    QString error;
    if (!probe.start(BenchPriority, &error)) {
        say(error);
        return figures;
    }
    const int perRound = std::max(2, changes / Rounds / 2 * 2);
    bool raised = false;
    // The program first in each turn: the floor then runs at the priority it got.
    const auto turns = [&](Latencies *gorvikTotal, Latencies *floorTotal, bool busy) {
        for (int round = 0; round < Rounds; ++round) {
            const Run gorvik =
                measureOnce(Subject::Gorvik, perRound, 0, busy, probe, display, bus, &raised);
            add(*gorvikTotal, gorvik.latencies);
            if (floorTotal)
                add(*floorTotal, measureOnce(Subject::Floor, perRound, gorvik.priority, false,
                                             probe, display, bus, &raised)
                                     .latencies);
        }
    };

    say(QStringLiteral("press-to-wire beside the floor, idle..."));
    turns(&figures.gorvikIdle, &figures.floorIdle, false);

    if (StressLoad::isAvailable()) {
        say(QStringLiteral("press-to-wire beside the floor, every core busy..."));
        StressLoad load;
        // Bounded: it ends by itself should this process die.
        if (load.start(changes * 2 * 400 / 1000 + 20 * Rounds * 2, &error)) {
            figures.stressed = true;
            figures.stressLoad = load.description();
            turns(&figures.gorvikStress, &figures.floorStress, false);
        } else {
            say(error);
        }
    } else {
        say(QStringLiteral("stress-ng is not installed: no rows under load"));
    }

    say(QStringLiteral("press-to-wire with the window busy..."));
    turns(&figures.gorvikBusy, nullptr, true);

    figures.benchScheduling =
        raised ? QStringLiteral("SCHED_FIFO %1").arg(BenchPriority) : QStringLiteral("SCHED_OTHER");
    if (probe.scheduling() != figures.benchScheduling)
        figures.benchScheduling += QStringLiteral(", probe ") + probe.scheduling();
    return figures;
}

void printRows(const Figures &f)
{
    const Stats floorIdle(f.floorIdle.toWireMs), gorvikIdle(f.gorvikIdle.toWireMs);
    const Stats floorStress(f.floorStress.toWireMs), gorvikStress(f.gorvikStress.toWireMs);
    const Stats busy(f.gorvikBusy.toWireMs);
    std::printf("| Press-to-wire, TCP, idle: floor | %s | | |\n",
                qPrintable(percentiles(f.floorIdle)));
    std::printf("| Press-to-wire, TCP, idle: Gorvik | %s | p50 %.2f × floor | p50 ≤ 1.15 × "
                "floor |\n",
                qPrintable(percentiles(f.gorvikIdle)),
                ratio(gorvikIdle.median(), floorIdle.median()));
    if (f.stressed) {
        std::printf("| Press-to-wire, TCP, %s: floor | %s | | |\n", qPrintable(f.stressLoad),
                    qPrintable(percentiles(f.floorStress)));
        std::printf("| Press-to-wire, TCP, %s: Gorvik | %s | p99 %.2f × floor | p99 ≤ 1.5 × "
                    "floor at the same priority |\n",
                    qPrintable(f.stressLoad), qPrintable(percentiles(f.gorvikStress)),
                    ratio(gorvikStress.percentile(99), floorStress.percentile(99)));
    } else {
        std::printf("| Press-to-wire, TCP, every core busy | not measured: stress-ng is not "
                    "installed | | p99 ≤ 1.5 × floor at the same priority |\n");
    }
    std::printf("| Press-to-wire, TCP, window busy (%s): Gorvik | %s | p99 %.2f × its idle "
                "p99 | p99 ≤ 1.2 × idle p99 |\n",
                qPrintable(GuiLoad::description()), qPrintable(percentiles(f.gorvikBusy)),
                ratio(busy.percentile(99), gorvikIdle.percentile(99)));
    rlimit limit{};
    getrlimit(RLIMIT_RTPRIO, &limit);
    const QString rtprio = limit.rlim_cur == RLIM_INFINITY ? QStringLiteral("unlimited")
                                                           : QString::number(limit.rlim_cur);
    std::printf("| Scheduling | the programs' RLIMIT_RTPRIO %s; the bench's presser and wire "
                "probe %s | | |\n",
                qPrintable(rtprio), qPrintable(f.benchScheduling));
}

} // namespace FloorBench
