// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "GuardBench.h"

#include "GuardHarness.h"
#include "ProcessProbe.h"
#include "RigsimProcess.h"
#include "Stats.h"
#include "guard/GuardClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

const QString Guard = QStringLiteral(GORVIK_GUARD_PATH);

void say(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// The guard armed as while transmitting, left alone; then the cost of each word to it.
void measureIdle(int idleSeconds, int words, GuardBench::Figures *figures)
{
    RigsimProcess rigsim;
    GuardClient guard;
    guard.setProgram(Guard);
    QTcpSocket link;
    QString error;
    if (!rigsim.start({QStringLiteral("--no-dbus")}, &error) || !guard.start(&error)) {
        say(QStringLiteral("guard: ") + error);
        return;
    }
    link.connectToHost(QHostAddress::LocalHost, rigsim.tcpPort());
    if (!link.waitForConnected(5000) || !guard.setTcpRecipe(int(link.socketDescriptor()), "RX;") ||
        !guard.setKeyed(true)) {
        say(QStringLiteral("guard: could not arm it"));
        return;
    }
    const qint64 pid = guard.processId();
    QThread::msleep(500);
    const qint64 cpuBefore = ProcessProbe::cpuNanoseconds(pid);
    const qint64 wakeupsBefore = ProcessProbe::contextSwitches(pid);
    QThread::sleep(unsigned(idleSeconds));
    figures->idleSeconds = idleSeconds;
    figures->idleCpuNs = ProcessProbe::cpuNanoseconds(pid) - cpuBefore;
    figures->idleWakeups = ProcessProbe::contextSwitches(pid) - wakeupsBefore;
    figures->residentMiB = double(ProcessProbe::residentKiB(pid)) / 1024.0;
    figures->ownResidentMiB = double(ProcessProbe::ownResidentKiB(pid)) / 1024.0;
    figures->peakMiB = double(ProcessProbe::peakResidentKiB(pid)) / 1024.0;

    // What a press and a release add to the keying path: one word each, a millisecond
    // apart (changes come a hundred times slower), the event loop turning in between as
    // in the program.
    QElapsedTimer clock;
    for (int word = 0; word < words; ++word) {
        clock.start();
        guard.setKeyed(word % 2 == 0);
        figures->wordUs << double(clock.nsecsElapsed()) / 1e3;
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    guard.setKeyed(false);
}

// The program keys, then is killed; from its death to the unkey's arrival at rigsim.
QList<double> measureDeaths(const QStringList &link, const QString &keyed, const QString &unkeyed,
                            int deaths, int *missing)
{
    QList<double> delays;
    RigsimProcess rigsim;
    QTemporaryDir dir;
    QString error;
    const bool tcp = link.constFirst() == QLatin1String("tcp");
    if (!rigsim.start({tcp ? QStringLiteral("--no-dbus") : QStringLiteral("--no-tcp")}, &error)) {
        say(QStringLiteral("rigsim: ") + error);
        return delays;
    }
    QStringList arguments = link;
    if (tcp)
        arguments[1] = QString::number(rigsim.tcpPort());
    for (int death = 0; death < deaths; ++death) {
        GuardHarness program(QStringLiteral(GUARDHARNESS_PATH), Guard);
        if (!program.start(arguments, dir.filePath(QStringLiteral("stderr")), &error) ||
            !program.request("key", "keyed") || !rigsim.waitForCommand(keyed)) {
            say(QStringLiteral("guard harness: ") + error);
            ++*missing;
            continue;
        }
        rigsim.takeCommands();
        const qint64 died = program.die(QStringLiteral("SIGKILL"));
        const qsizetype at =
            rigsim.waitForCommand(unkeyed, 5000) ? rigsim.commands().indexOf(unkeyed) : -1;
        if (died <= 0 || at < 0) {
            ++*missing;
            continue;
        }
        delays << double(rigsim.commandTimesNs().at(at) - died) / 1e6;
        rigsim.takeCommands();
    }
    return delays;
}

QString ms(double value)
{
    return QString::number(value, 'f', 2) + QStringLiteral(" ms");
}

void deathRow(const char *link, const QList<double> &delays, int missing)
{
    const Stats stats(delays);
    QString runs = QStringLiteral("%1 SIGKILLs").arg(delays.size());
    if (missing)
        runs += QStringLiteral(", %1 unmatched").arg(missing);
    std::printf("| Death to unkey, %s (%s) | p50 %s, max %s | ≤ 50 ms | %s |\n", link,
                qPrintable(runs), qPrintable(ms(stats.median())), qPrintable(ms(stats.max())),
                !stats.isEmpty() && stats.max() <= 50.0 && !missing ? "met" : "missed");
}

} // namespace

namespace GuardBench {

Figures measure(int idleSeconds, int deaths, int words)
{
    Figures figures;
    measureIdle(idleSeconds, words, &figures);
    figures.tcpUnkeyMs = measureDeaths(
        {QStringLiteral("tcp"), QString(), QStringLiteral("TX;"), QStringLiteral("RX;")},
        QStringLiteral("tcp \"TX;\""), QStringLiteral("tcp \"RX;\""), deaths, &figures.tcpMissing);
    figures.busUnkeyMs =
        measureDeaths({QStringLiteral("bus"), QStringLiteral("session"), QStringLiteral("ptt"),
                       QStringLiteral("TX;"), QStringLiteral("RX;")},
                      QStringLiteral("dbus SetRigPTT 1"), QStringLiteral("dbus SetRigPTT 0"),
                      deaths, &figures.busMissing);
    return figures;
}

void printRows(const Figures &figures)
{
    std::printf("| Unkey guard waiting beside the program, armed (%d s) | %.3f ms of processor "
                "time, %lld wake-ups; resident %.1f MiB, %.1f MiB of it its own, the rest "
                "shared libraries (peak %.1f MiB) | no processor use | %s |\n",
                figures.idleSeconds, double(figures.idleCpuNs) / 1e6,
                static_cast<long long>(figures.idleWakeups), figures.residentMiB,
                figures.ownResidentMiB, figures.peakMiB,
                figures.idleWakeups == 0 ? "met" : "missed");
    deathRow("TCP", figures.tcpUnkeyMs, figures.tcpMissing);
    deathRow("automation link", figures.busUnkeyMs, figures.busMissing);
    const Stats word(figures.wordUs);
    std::printf("| Telling the guard, added to press-to-wire (%lld words) | p50 %.1f µs, p99 %.1f "
                "µs, max %.1f µs | p50 < 0.01 ms | %s |\n",
                static_cast<long long>(figures.wordUs.size()), word.median(), word.percentile(99),
                word.max(), !word.isEmpty() && word.median() < 10.0 ? "met" : "missed");
}

} // namespace GuardBench
