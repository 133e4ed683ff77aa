// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "footswitch/RealtimeScheduling.h"

#include <QStringList>
#include <QTest>

#include <optional>

namespace {

// A machine as the test states it, which writes down what was asked of it.
class StatedSystem : public RealtimeScheduling::System
{
public:
    int limit = 0;
    bool roundRobinGranted = false;
    std::optional<RealtimeScheduling::KitLimits> kit;
    bool runTimeLimited = true;
    bool kitGrants = false;
    QStringList asked;

    int priorityLimit() override { return limit; }
    bool setRoundRobin(int priority) override
    {
        asked << QStringLiteral("round-robin %1").arg(priority);
        return roundRobinGranted;
    }
    std::optional<RealtimeScheduling::KitLimits> kitLimits() override { return kit; }
    bool limitRunTime(qint64 microseconds) override
    {
        asked << QStringLiteral("run time %1").arg(microseconds);
        return runTimeLimited;
    }
    bool kitMakeRealtime(int priority) override
    {
        asked << QStringLiteral("kit %1").arg(priority);
        return kitGrants;
    }
};

using Way = RealtimeScheduling::Way;
using Kit = std::optional<RealtimeScheduling::KitLimits>;

} // namespace

Q_DECLARE_METATYPE(Kit)

class tst_RealtimeScheduling : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void describedForTheOperator();
};

void tst_RealtimeScheduling::choice_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("roundRobinGranted");
    QTest::addColumn<Kit>("kit");
    QTest::addColumn<bool>("runTimeLimited");
    QTest::addColumn<bool>("kitGrants");
    QTest::addColumn<int>("way");
    QTest::addColumn<int>("priority");
    QTest::addColumn<QStringList>("asked");

    const Kit kit = RealtimeScheduling::KitLimits{20, 200000};
    const Kit none;
    // clang-format off
    QTest::newRow("the limit allows it: set directly, the kit never asked")
        << 95 << true << kit << true << true << int(Way::Direct) << 10
        << QStringList{"round-robin 10"};
    QTest::newRow("a limit below the wanted priority caps it")
        << 5 << true << none << true << false << int(Way::Direct) << 5
        << QStringList{"round-robin 5"};
    QTest::newRow("no limit: the kit, its run time set first")
        << 0 << false << kit << true << true << int(Way::RealtimeKit) << 10
        << QStringList{"run time 200000", "kit 10"};
    QTest::newRow("the limit allows but the kernel refuses: the kit")
        << 95 << false << kit << true << true << int(Way::RealtimeKit) << 10
        << QStringList{"round-robin 10", "run time 200000", "kit 10"};
    QTest::newRow("the kit's lower ceiling caps it")
        << 0 << false << Kit(RealtimeScheduling::KitLimits{3, 200000}) << true << true
        << int(Way::RealtimeKit) << 3 << QStringList{"run time 200000", "kit 3"};
    QTest::newRow("no kit on the bus: normal")
        << 0 << false << none << true << true << int(Way::Normal) << 0 << QStringList{};
    QTest::newRow("the kit refuses: normal")
        << 0 << false << kit << true << false << int(Way::Normal) << 0
        << QStringList{"run time 200000", "kit 10"};
    QTest::newRow("the run time cannot be limited: the kit is not asked")
        << 0 << false << kit << false << true << int(Way::Normal) << 0
        << QStringList{"run time 200000"};
    QTest::newRow("a kit that allows no real-time priority: not asked")
        << 0 << false << Kit(RealtimeScheduling::KitLimits{0, 200000}) << true << true
        << int(Way::Normal) << 0 << QStringList{};
    QTest::newRow("a kit that allows no run time: not asked")
        << 0 << false << Kit(RealtimeScheduling::KitLimits{20, 0}) << true << true
        << int(Way::Normal) << 0 << QStringList{};
    // clang-format on
}

void tst_RealtimeScheduling::choice()
{
    StatedSystem system;
    QFETCH(int, limit);
    QFETCH(bool, roundRobinGranted);
    QFETCH(Kit, kit);
    QFETCH(bool, runTimeLimited);
    QFETCH(bool, kitGrants);
    system.limit = limit;
    system.roundRobinGranted = roundRobinGranted;
    system.kit = kit;
    system.runTimeLimited = runTimeLimited;
    system.kitGrants = kitGrants;

    const RealtimeScheduling::Outcome outcome = RealtimeScheduling::request(system);
    QTEST(int(outcome.way), "way");
    QTEST(outcome.priority, "priority");
    QTEST(system.asked, "asked");
}

void tst_RealtimeScheduling::describedForTheOperator()
{
    QCOMPARE(RealtimeScheduling::describe({Way::Direct, 10}),
             "real-time, round-robin at priority 10 (RLIMIT_RTPRIO allows it)");
    QCOMPARE(RealtimeScheduling::describe({Way::RealtimeKit, 3}),
             "real-time, round-robin at priority 3 (granted by RealtimeKit)");
    QCOMPARE(RealtimeScheduling::describe({Way::Normal, 0}),
             "normal priority (neither RLIMIT_RTPRIO nor RealtimeKit allows real-time)");
    // What this machine grants is one of the three, whichever it is.
    const RealtimeScheduling::Outcome here = RealtimeScheduling::probe();
    QVERIFY(here.way == Way::Normal ? here.priority == 0 : here.priority > 0);
}

QTEST_GUILESS_MAIN(tst_RealtimeScheduling)
#include "tst_realtimescheduling.moc"
