// Measures Gorvik as an operator runs it and prints one table: press-to-wire latency on
// both links, processor use while idle, peak memory and start-up time, each next to its
// reference measured in the same run.
#include "PrivateBus.h"
#include "ProcessProbe.h"
#include "RigsimProcess.h"
#include "Stats.h"
#include "TestEnvironment.h"
#include "VirtualDisplay.h"
#include "VirtualFootswitch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>
#include <cstdio>

namespace {

struct Options
{
    int changes = 400;
    int idleSeconds = 30;
    int idleRuns = 3;
    int startRuns = 10;
};

void say(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// True once a viewable window with exactly this title exists on the display.
bool hasVisibleWindow(const VirtualDisplay &display, const QString &title)
{
    QProcess search;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    search.setProcessEnvironment(environment);
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$')});
    search.waitForFinished(5000);
    return search.exitCode() == 0 && !search.readAllStandardOutput().trimmed().isEmpty();
}

void pumpFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

template <typename Condition> bool waitFor(Condition condition, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

// One run of a program on the benchmark's display and bus.
class Launch
{
public:
    Launch(const QString &program, const VirtualDisplay &display, const QString &bus,
           const TestEnvironment &env, const VirtualFootswitch *footswitch = nullptr)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display.name());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), env.configFolder());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), env.runtimeFolder());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
        environment.remove(QStringLiteral("LD_PRELOAD"));
        if (footswitch)
            footswitch->addTo(environment);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_clock.start();
        m_process.start(program, {});
        m_process.waitForStarted();
    }

    ~Launch()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(m_process.processId()), SIGTERM);
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    qint64 pid() const { return m_process.processId(); }
    qint64 elapsedNs() const { return m_clock.nsecsElapsed(); }

private:
    QProcess m_process;
    QElapsedTimer m_clock;
};

struct Latencies
{
    QList<double> toWireMs;
    QList<double> ownShareMs;
    int missing = 0;
};

// Presses and releases the switch at random intervals and matches every change with
// the command that reached rigsim.
Latencies measureLatency(const QByteArray &link, const QString &keyed, const QString &unkeyed,
                         const Options &options, const VirtualDisplay &display,
                         const PrivateBus &bus)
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

    Launch program(QStringLiteral(GORVIK_PATH), display, bus.address(), env, &footswitch);
    if (!waitFor([&] { return footswitch.dsrReads() > 3; }, 20000)) {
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
        // The tick that sees the change: the first read of DSR that gives the new level.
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

double idleCpuPercent(const Options &options, const VirtualDisplay &display, const PrivateBus &bus)
{
    TestEnvironment env;
    env.writeSettings("COMPORT=2\nAUTO=1\n");
    VirtualFootswitch footswitch;
    QString error;
    if (!footswitch.create(&error))
        return -1;
    footswitch.mapPort(env.configFolder(), 2);
    Launch program(QStringLiteral(GORVIK_PATH), display, bus.address(), env, &footswitch);
    if (!waitFor([&] { return footswitch.dsrReads() > 3; }, 20000))
        return -1;
    pumpFor(2000);
    const double before = ProcessProbe::cpuSeconds(program.pid());
    QThread::sleep(unsigned(options.idleSeconds));
    const double used = ProcessProbe::cpuSeconds(program.pid()) - before;
    return used / options.idleSeconds * 100.0;
}

struct StartFigures
{
    QList<double> startMs;
    QList<double> peakMiB;
};

StartFigures measureStart(const QString &program, const QString &title, const Options &options,
                          const VirtualDisplay &display, const PrivateBus &bus)
{
    StartFigures figures;
    for (int run = 0; run < options.startRuns; ++run) {
        TestEnvironment env;
        env.writeSettings(QByteArray());
        Launch launch(program, display, bus.address(), env);
        if (!waitFor([&] { return hasVisibleWindow(display, title); }, 20000)) {
            say(QStringLiteral("%1 showed no window").arg(title));
            continue;
        }
        figures.startMs << double(launch.elapsedNs()) / 1e6;
        pumpFor(1000);
        figures.peakMiB << double(ProcessProbe::peakResidentKiB(launch.pid())) / 1024.0;
    }
    return figures;
}

QString ms(double value)
{
    return QString::number(value, 'f', 2) + QStringLiteral(" ms");
}

void latencyRows(const QString &name, const Latencies &l)
{
    const Stats wire(l.toWireMs);
    const Stats own(l.ownShareMs);
    std::printf("| Press-to-wire, %s (%lld changes%s) | p50 %s, p95 %s, max %s | within 100 ms + "
                "own share | %s |\n",
                qPrintable(name), qint64(l.toWireMs.size()),
                l.missing ? qPrintable(QStringLiteral(", %1 unmatched").arg(l.missing)) : "",
                qPrintable(ms(wire.median())), qPrintable(ms(wire.percentile(95))),
                qPrintable(ms(wire.max())),
                wire.max() <= 100.0 + own.max() + 1.0 ? "met" : "missed");
    std::printf("| Program's own share, %s | p50 %s, p95 %s, p99 %s, max %s | p99 < 2 ms | %s |\n",
                qPrintable(name), qPrintable(ms(own.median())), qPrintable(ms(own.percentile(95))),
                qPrintable(ms(own.percentile(99))), qPrintable(ms(own.max())),
                own.percentile(99) < 2.0 ? "met" : "missed");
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
    }

    QString error;
    VirtualDisplay display;
    PrivateBus bus;
    if (!display.start(&error) || !bus.start(&error)) {
        say(error);
        return 1;
    }

    say(QStringLiteral("latency over TCP..."));
    const Latencies tcp = measureLatency("LINK=1\n", QStringLiteral("tcp \"TX;\""),
                                         QStringLiteral("tcp \"RX;\""), options, display, bus);
    say(QStringLiteral("latency over the automation link..."));
    const Latencies automation = measureLatency(
        "LINK=0\n", QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\""),
        QStringLiteral("dbus SendRigCommand 43 0 0 0 \"RX;\""), options, display, bus);
    say(QStringLiteral("processor use while idle..."));
    QList<double> idle;
    for (int run = 0; run < options.idleRuns; ++run)
        idle << idleCpuPercent(options, display, bus);
    say(QStringLiteral("start-up and memory..."));
    const StartFigures gorvik =
        measureStart(QStringLiteral(GORVIK_PATH), QStringLiteral("Gorvik"), options, display, bus);
    const StartFigures bare = measureStart(QStringLiteral(BAREWINDOW_PATH),
                                           QStringLiteral("Bare window"), options, display, bus);

    const Stats idleStats(idle);
    const Stats gorvikStart(gorvik.startMs), bareStart(bare.startMs);
    const Stats gorvikPeak(gorvik.peakMiB), barePeak(bare.peakMiB);
    const double memoryRatio = gorvikPeak.median() / barePeak.median();
    const double startRatio = gorvikStart.median() / bareStart.median();

    std::printf("| Measure | Figure: median (min–max) or percentiles | Target | Result |\n");
    std::printf("|---|---|---|---|\n");
    latencyRows(QStringLiteral("TCP"), tcp);
    latencyRows(QStringLiteral("automation link"), automation);
    std::printf(
        "| Processor use, port open and idle (%d × %d s) | %s %% of one core | ≤ 0.3 %% | %s |\n",
        options.idleRuns, options.idleSeconds, qPrintable(idleStats.summary(3)),
        idleStats.median() <= 0.3 ? "met" : "missed");
    std::printf("| Peak resident memory (%d runs) | Gorvik %s MiB; bare window %s MiB; ratio %.2f "
                "| ≤ 1.2 × | %s |\n",
                options.startRuns, qPrintable(gorvikPeak.summary(1)),
                qPrintable(barePeak.summary(1)), memoryRatio,
                memoryRatio <= 1.2 ? "met" : "missed");
    std::printf("| Start-up to window shown (%d runs) | Gorvik %s ms; bare window %s ms; ratio "
                "%.2f | ≤ 1.3 × | %s |\n",
                options.startRuns, qPrintable(gorvikStart.summary(0)),
                qPrintable(bareStart.summary(0)), startRatio, startRatio <= 1.3 ? "met" : "missed");
    return 0;
}
