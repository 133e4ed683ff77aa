// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "footswitch/ChatterGuard.h"

#include <QTest>

#include <vector>

using namespace std::chrono;
using namespace std::chrono_literals;
using Verdict = ChatterGuard::Verdict;

namespace {

// Change times in milliseconds from the start, for the rows.
using Times = std::vector<double>;

ChatterGuard::Time at(double ms)
{
    return duration_cast<ChatterGuard::Time>(duration<double, std::milli>(ms));
}

Times every(double intervalMs, double forMs)
{
    Times times;
    for (double t = 0; t < forMs; t += intervalMs)
        times.push_back(t);
    return times;
}

} // namespace

Q_DECLARE_METATYPE(Times)

// A failing switch or a noisy cable against an operator's feet.
class tst_ChatterGuard : public QObject
{
    Q_OBJECT

private slots:
    void chatterTripsOnceAndStaysTripped_data();
    void chatterTripsOnceAndStaysTripped();
    void ordinaryUseNeverTrips_data();
    void ordinaryUseNeverTrips();
    void steadyForASecondClears_data();
    void steadyForASecondClears();
};

void tst_ChatterGuard::chatterTripsOnceAndStaysTripped_data()
{
    QTest::addColumn<Times>("changes");
    // 1600 changes a second, if every edge came through.
    QTest::newRow("800 Hz for 10 s, every edge") << every(0.625, 10000);
    // What the footswitch sees of it through its settle time and its 100 ms tick.
    QTest::newRow("800 Hz for 10 s, as the poll sees it") << every(45, 10000);
    QTest::newRow("eleven changes within a second") << every(99, 1000);
    QTest::newRow("a burst of eleven") << every(1, 11);
}

void tst_ChatterGuard::chatterTripsOnceAndStaysTripped()
{
    QFETCH(Times, changes);
    ChatterGuard guard;
    int trips = 0;
    for (size_t i = 0; i < changes.size(); ++i) {
        const Verdict verdict = guard.change(at(changes[i]));
        // The first ten are followed, the eleventh trips it, the rest are ignored.
        const Verdict expected =
            i < size_t(ChatterGuard::MostChanges)
                ? Verdict::Follow
                : (i == size_t(ChatterGuard::MostChanges) ? Verdict::Trip : Verdict::Ignore);
        QCOMPARE(int(verdict), int(expected));
        trips += verdict == Verdict::Trip ? 1 : 0;
        QCOMPARE(guard.clearIfSteady(at(changes[i])), false);
    }
    QCOMPARE(trips, 1);
    QVERIFY(guard.isTripped());
    QCOMPARE(guard.clearsAt(), at(changes.back()) + ChatterGuard::SteadyToClear);
}

void tst_ChatterGuard::ordinaryUseNeverTrips_data()
{
    QTest::addColumn<Times>("changes");
    QTest::newRow("one long over") << Times{0, 60000};
    QTest::newRow("a quick exchange") << Times{0, 2000, 2600, 5100, 5400, 9000, 9250, 9700};
    QTest::newRow("taps as fast as a foot goes, for 10 s") << every(150, 10000);
    QTest::newRow("ten changes a second, steadily, for 10 s") << every(100, 10000);
    Times bursts = every(50, 500);
    for (double t : every(50, 500))
        bursts.push_back(t + 1450);
    QTest::newRow("two bursts of ten a second apart") << bursts;
}

void tst_ChatterGuard::ordinaryUseNeverTrips()
{
    QFETCH(Times, changes);
    ChatterGuard guard;
    for (double t : changes) {
        QCOMPARE(int(guard.change(at(t))), int(Verdict::Follow));
        QVERIFY(!guard.isTripped());
    }
}

void tst_ChatterGuard::steadyForASecondClears_data()
{
    QTest::addColumn<Times>("laterChanges");
    QTest::addColumn<double>("clearsAtMs");
    // The chatter below ends at 90 ms.
    QTest::newRow("still at once") << Times{} << 1090.0;
    QTest::newRow("one more change starts the second again") << Times{1000} << 2000.0;
    QTest::newRow("a change just before it would clear") << Times{1089.5} << 2089.5;
}

void tst_ChatterGuard::steadyForASecondClears()
{
    QFETCH(Times, laterChanges);
    QFETCH(double, clearsAtMs);
    ChatterGuard guard;
    for (double t : every(9, 91))
        guard.change(at(t));
    QVERIFY(guard.isTripped());

    for (double t : laterChanges) {
        QVERIFY(!guard.clearIfSteady(at(t)));
        QCOMPARE(int(guard.change(at(t))), int(Verdict::Ignore));
    }
    QCOMPARE(guard.clearsAt(), at(clearsAtMs));
    QVERIFY(!guard.clearIfSteady(at(clearsAtMs) - 1ms));
    QVERIFY(guard.isTripped());
    QVERIFY(guard.clearIfSteady(at(clearsAtMs)));
    QVERIFY(!guard.isTripped());
    // Once only, and the count starts afresh: the next press is followed.
    QVERIFY(!guard.clearIfSteady(at(clearsAtMs) + 1ms));
    QCOMPARE(int(guard.change(at(clearsAtMs + 10))), int(Verdict::Follow));
    QCOMPARE(int(guard.change(at(clearsAtMs + 20))), int(Verdict::Follow));
}

QTEST_APPLESS_MAIN(tst_ChatterGuard)
#include "tst_chatterguard.moc"
