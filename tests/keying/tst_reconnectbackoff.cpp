// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "keying/ReconnectBackoff.h"

#include <QTest>

using namespace std::chrono_literals;

// The waits between attempts to get a lost link back.
class tst_ReconnectBackoff : public QObject
{
    Q_OBJECT

private slots:
    void waitGrowsToItsLongest_data();
    void waitGrowsToItsLongest();
    void successStartsOver();
};

void tst_ReconnectBackoff::waitGrowsToItsLongest_data()
{
    QTest::addColumn<int>("failedBefore");
    QTest::addColumn<qint64>("waitMs");
    QTest::newRow("first attempt") << 0 << qint64(500);
    QTest::newRow("second") << 1 << qint64(1000);
    QTest::newRow("third") << 2 << qint64(2000);
    QTest::newRow("fourth") << 3 << qint64(4000);
    QTest::newRow("fifth reaches the longest") << 4 << qint64(8000);
    QTest::newRow("sixth stays there") << 5 << qint64(8000);
    QTest::newRow("an outage of an hour") << 450 << qint64(8000);
}

void tst_ReconnectBackoff::waitGrowsToItsLongest()
{
    QFETCH(int, failedBefore);
    QFETCH(qint64, waitMs);
    ReconnectBackoff backoff;
    for (int i = 0; i < failedBefore; ++i)
        backoff.next();
    QCOMPARE(backoff.next().count(), waitMs);
    QCOMPARE(backoff.attempts(), failedBefore + 1);
}

void tst_ReconnectBackoff::successStartsOver()
{
    ReconnectBackoff backoff;
    ReconnectBackoff::Delay waited{};
    for (int i = 0; i < 5; ++i)
        waited += backoff.next();
    // A server back within a quarter of a minute is found within that time.
    QCOMPARE(waited, 15500ms);

    backoff.reset();
    QCOMPARE(backoff.attempts(), 0);
    QCOMPARE(backoff.next(), ReconnectBackoff::First);
    QCOMPARE(backoff.next(), 1000ms);
}

QTEST_APPLESS_MAIN(tst_ReconnectBackoff)
#include "tst_reconnectbackoff.moc"
