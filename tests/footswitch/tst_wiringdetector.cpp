// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "footswitch/WiringDetector.h"

#include <QTest>

#include <optional>

using Verdict = WiringDiagnosis::Verdict;

Q_DECLARE_METATYPE(WiringReading)
Q_DECLARE_METATYPE(LineWiring)
Q_DECLARE_METATYPE(std::optional<LineWiring>)
Q_DECLARE_METATYPE(Verdict)

namespace {

// What DCD does over one reading: "D" follows DTR, "R" follows RTS, "1" high, "0" low.
WiringReading dcd(char does)
{
    WiringReading reading;
    reading.dtrRaised.dcd = does == 'D' || does == '1';
    reading.rtsRaised.dcd = does == 'R' || does == '1';
    return reading;
}

} // namespace

// Wirings the README's table does not list, which the detector still reads right.
class tst_WiringDetector : public QObject
{
    Q_OBJECT

private slots:
    void otherSwitches_data();
    void otherSwitches();
    void twinsReadAlike();
};

void tst_WiringDetector::otherSwitches_data()
{
    QTest::addColumn<WiringReading>("held");
    QTest::addColumn<WiringReading>("released");
    QTest::addColumn<std::optional<LineWiring>>("preferred");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<LineWiring>("wiring");

    const std::optional<LineWiring> none;
    const LineWiring dcdFromRts{InputLine::Dcd, SourceLine::Rts, false};
    const LineWiring dcdFromDtr{InputLine::Dcd, SourceLine::Dtr, false};
    // clang-format off
    QTest::newRow("normally closed switch") << dcd('R') << dcd('D') << none
        << Verdict::Found << dcdFromRts;
    QTest::newRow("its twin kept") << dcd('R') << dcd('D') << std::optional(LineWiring{InputLine::Dcd, SourceLine::Dtr, true})
        << Verdict::Found << LineWiring{InputLine::Dcd, SourceLine::Dtr, true};
    QTest::newRow("a wiring for another line not kept") << dcd('D') << dcd('R') << std::optional(LineWiring{InputLine::Cts, SourceLine::Rts, true})
        << Verdict::Found << dcdFromDtr;
    QTest::newRow("interface that raises the line itself") << dcd('1') << dcd('0') << none
        << Verdict::Found << dcdFromDtr;
    QTest::newRow("interface that lowers it, source kept") << dcd('0') << dcd('1') << std::optional(dcdFromRts)
        << Verdict::Found << LineWiring{InputLine::Dcd, SourceLine::Rts, true};
    QTest::newRow("normally closed, resistor missing") << dcd('0') << dcd('D') << none
        << Verdict::DoesNotRelease << dcdFromRts;
    QTest::newRow("input pulled up, resistor missing") << dcd('R') << dcd('1') << none
        << Verdict::DoesNotRelease << dcdFromRts;
    QTest::newRow("wired for good, no switch") << dcd('D') << dcd('D') << none
        << Verdict::NoLineFollowed << LineWiring();
    // clang-format on
}

void tst_WiringDetector::otherSwitches()
{
    QFETCH(WiringReading, held);
    QFETCH(WiringReading, released);
    QFETCH(std::optional<LineWiring>, preferred);
    QFETCH(LineWiring, wiring);
    const WiringDiagnosis diagnosis = WiringDetector::diagnose(held, released, preferred);
    QTEST(diagnosis.verdict, "verdict");
    QCOMPARE(diagnosis.wiring.input, wiring.input);
    QCOMPARE(diagnosis.wiring.source, wiring.source);
    QCOMPARE(diagnosis.wiring.activeLow, wiring.activeLow);
    QVERIFY(!diagnosis.text.isEmpty());
}

void tst_WiringDetector::twinsReadAlike()
{
    using W = LineWiring;
    QVERIFY(WiringDetector::readAlike(W{InputLine::Cts, SourceLine::Dtr, false},
                                      W{InputLine::Cts, SourceLine::Rts, true}));
    QVERIFY(WiringDetector::readAlike(W{InputLine::Ri, SourceLine::Rts, false},
                                      W{InputLine::Ri, SourceLine::Rts, false}));
    QVERIFY(!WiringDetector::readAlike(W{InputLine::Cts, SourceLine::Dtr, false},
                                       W{InputLine::Cts, SourceLine::Dtr, true}));
    QVERIFY(!WiringDetector::readAlike(W{InputLine::Cts, SourceLine::Dtr, false},
                                       W{InputLine::Dsr, SourceLine::Dtr, false}));
}

QTEST_GUILESS_MAIN(tst_WiringDetector)
#include "tst_wiringdetector.moc"
