// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ReadmeWiringTable.h"
#include "VirtualFootswitch.h"
#include "footswitch/SerialPortLine.h"
#include "footswitch/WiringDetector.h"
#include "footswitch/WiringSampler.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <optional>

using Input = VirtualFootswitch::Input;
using Output = VirtualFootswitch::Output;
using Connector = VirtualFootswitch::Connector;
using Verdict = WiringDiagnosis::Verdict;

Q_DECLARE_METATYPE(LineWiring)
Q_DECLARE_METATYPE(Connector)
Q_DECLARE_METATYPE(Verdict)

namespace {

using namespace std::chrono_literals;

// One row of the README's pin table, as the detector's wiring.
struct TableRow
{
    LineWiring wiring;
    int db9[4] = {};
    int db25[4] = {};
};

QList<TableRow> readmeTable(QString *error)
{
    QList<TableRow> rows;
    for (const ReadmeWiringRow &row : readmeWiringTable(QStringLiteral(README_PATH), error)) {
        TableRow converted;
        converted.wiring = {InputLine(int(row.input)), SourceLine(int(row.source)), row.activeLow};
        std::copy(std::begin(row.db9), std::end(row.db9), converted.db9);
        std::copy(std::begin(row.db25), std::end(row.db25), converted.db25);
        rows << converted;
    }
    return rows;
}

QString wiringName(const LineWiring &wiring)
{
    return QStringLiteral("%1 from %2, active %3")
        .arg(WiringDetector::lineName(wiring.input), WiringDetector::lineName(wiring.source),
             wiring.activeLow ? "low" : "high");
}

bool operator==(const LineWiring &a, const LineWiring &b)
{
    return a.input == b.input && a.source == b.source && a.activeLow == b.activeLow;
}

// The port on the virtual switch, and readings taken on it as the setup takes them.
class Bench
{
public:
    bool create(QString *error)
    {
        if (!footswitch.create(error))
            return false;
        return line.open(3, LineWiring(), *error);
    }
    ~Bench()
    {
        QString ignored;
        line.close(ignored);
    }

    std::optional<WiringReading> reading(const LineWiring &restore = LineWiring())
    {
        QSignalSpy finished(&sampler, &WiringSampler::finished);
        QSignalSpy failed(&sampler, &WiringSampler::failed);
        if (!sampler.start(restore) || !finished.wait(10000) || !failed.isEmpty())
            return std::nullopt;
        return finished.first().first().value<WiringReading>();
    }

    // Held, then released: the two readings the setup asks the operator for.
    std::optional<WiringDiagnosis> diagnosis(bool pressFirst = true,
                                             const std::optional<LineWiring> &preferred = {})
    {
        footswitch.setPressed(pressFirst);
        const std::optional<WiringReading> held = reading();
        footswitch.release();
        const std::optional<WiringReading> released = reading();
        if (!held || !released)
            return std::nullopt;
        return WiringDetector::diagnose(*held, *released, preferred);
    }

    VirtualFootswitch footswitch;
    SerialPortLine line{[this](qint16) { return footswitch.devicePath(); }};
    WiringSampler sampler{line};
};

} // namespace

class tst_WiringDetection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyReadmeWiringIsFound_data();
    void everyReadmeWiringIsFound();
    void whatWasSeenIsSaid_data();
    void whatWasSeenIsSaid();
    void readingRestoresTheOutputs_data();
    void readingRestoresTheOutputs();
    void closedPortFails();

private:
    QList<TableRow> m_table;
};

void tst_WiringDetection::initTestCase()
{
    QVERIFY2(VirtualFootswitch::preloadActive(), "the fake modem library is not preloaded");
    QString error;
    m_table = readmeTable(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Every input from either output at either level, each once.
    QCOMPARE(m_table.size(), 16);
}

void tst_WiringDetection::everyReadmeWiringIsFound_data()
{
    QTest::addColumn<LineWiring>("wiring");
    QTest::addColumn<Connector>("connector");
    QTest::addColumn<QList<int>>("pins");

    for (const TableRow &row : std::as_const(m_table)) {
        QTest::addRow("%s, DB9", qPrintable(wiringName(row.wiring)))
            << row.wiring << Connector::Db9
            << QList<int>{row.db9[0], row.db9[1], row.db9[2], row.db9[3]};
        QTest::addRow("%s, DB25", qPrintable(wiringName(row.wiring)))
            << row.wiring << Connector::Db25
            << QList<int>{row.db25[0], row.db25[1], row.db25[2], row.db25[3]};
    }
}

// The switch soldered as the README's row says: the two readings find a wiring that reads
// it as the row's does, the row's own where the setup held it already, and the port then
// reads the switch right with it.
void tst_WiringDetection::everyReadmeWiringIsFound()
{
    QFETCH(LineWiring, wiring);
    QFETCH(Connector, connector);
    QFETCH(QList<int>, pins);
    Bench bench;
    QString error;
    QVERIFY2(bench.create(&error), qPrintable(error));
    QVERIFY2(bench.footswitch.wireByPins(connector, pins[0], pins[1], pins[2], pins[3], &error),
             qPrintable(error));
    bench.sampler.setSettleTime(1ms);

    const std::optional<WiringDiagnosis> found = bench.diagnosis();
    QVERIFY(found);
    QCOMPARE(found->verdict, Verdict::Found);
    QCOMPARE(found->lines, QList<InputLine>{wiring.input});
    QVERIFY2(WiringDetector::readAlike(found->wiring, wiring), qPrintable(found->text));
    // Of the two wirings that read alike, the one where the source feeds the switch.
    QCOMPARE(found->wiring.activeLow, false);
    QVERIFY2(found->text.contains(WiringDetector::lineName(wiring.input)), qPrintable(found->text));
    const std::optional<WiringDiagnosis> kept = bench.diagnosis(true, wiring);
    QVERIFY(kept);
    QCOMPARE(kept->verdict, Verdict::Found);
    QVERIFY(kept->wiring == wiring);

    // The live test: read with what was found, the switch is what it is (the edge reaches
    // the line's reading through the event loop).
    QVERIFY2(bench.line.setWiring(found->wiring, error), qPrintable(error));
    const auto readsPressed = [&bench] {
        bool pressed = false;
        QString ignored;
        return bench.line.readPressed(pressed, ignored) && pressed;
    };
    for (const bool pressed : {true, false, true, false}) {
        bench.footswitch.setPressed(pressed);
        QTRY_COMPARE(readsPressed(), pressed);
    }
}

void tst_WiringDetection::whatWasSeenIsSaid_data()
{
    QTest::addColumn<QList<Input>>("inputs");
    QTest::addColumn<LineWiring>("wiring");
    QTest::addColumn<bool>("resistor");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QList<InputLine>>("lines");
    QTest::addColumn<QString>("said");

    const LineWiring usual;
    const LineWiring ctsFromRtsLow{InputLine::Cts, SourceLine::Rts, true};
    const LineWiring riFromRts{InputLine::Ri, SourceLine::Rts, false};
    // clang-format off
    QTest::newRow("switch on no input") << QList<Input>{} << usual << true << true
        << Verdict::NoLineFollowed << QList<InputLine>{} << "No line followed the switch";
    QTest::newRow("switch not held for the first reading") << QList<Input>{Input::Dsr} << usual << true << false
        << Verdict::NoLineFollowed << QList<InputLine>{} << "hold it down for the first reading";
    QTest::newRow("switch bridged to DSR and CTS") << QList<Input>{Input::Dsr, Input::Cts} << usual << true << true
        << Verdict::SeveralLinesFollowed << QList<InputLine>{InputLine::Dsr, InputLine::Cts}
        << "DSR and CTS all followed the switch";
    QTest::newRow("switch bridged to three") << QList<Input>{Input::Dcd, Input::Ri, Input::Cts} << riFromRts << true << true
        << Verdict::SeveralLinesFollowed << QList<InputLine>{InputLine::Cts, InputLine::Dcd, InputLine::Ri}
        << "CTS, DCD and RI all followed";
    QTest::newRow("resistor missing, DSR from DTR") << QList<Input>{Input::Dsr} << usual << false << true
        << Verdict::DoesNotRelease << QList<InputLine>{InputLine::Dsr}
        << "DSR follows DTR while the switch is held and stays low when it is released. It follows "
           "the switch one way only: the 10 k\u03a9 resistor that joins DSR to RTS seems to be missing.";
    QTest::newRow("resistor missing, CTS from RTS active low") << QList<Input>{Input::Cts} << ctsFromRtsLow << false << true
        << Verdict::DoesNotRelease << QList<InputLine>{InputLine::Cts}
        << "resistor that joins CTS to RTS seems to be missing";
    // clang-format on
}

// The three things the setup can see when no wiring fits, each said plainly.
void tst_WiringDetection::whatWasSeenIsSaid()
{
    QFETCH(QList<Input>, inputs);
    QFETCH(LineWiring, wiring);
    QFETCH(bool, resistor);
    QFETCH(bool, pressed);
    Bench bench;
    QString error;
    QVERIFY2(bench.create(&error), qPrintable(error));
    bench.footswitch.setWiring(Input(wiring.input), Output(wiring.source), wiring.activeLow);
    bench.footswitch.setInputs(inputs);
    bench.footswitch.setResistorFitted(resistor);
    bench.sampler.setSettleTime(1ms);

    const std::optional<WiringDiagnosis> seen = bench.diagnosis(pressed);
    QVERIFY(seen);
    QTEST(seen->verdict, "verdict");
    QTEST(seen->lines, "lines");
    QFETCH(QString, said);
    QVERIFY2(seen->text.contains(said), qPrintable(seen->text));
    // Without the resistor: what the wiring would be with it fitted.
    if (seen->verdict == Verdict::DoesNotRelease) {
        QVERIFY(WiringDetector::readAlike(seen->wiring, wiring));
        bench.footswitch.setResistorFitted(true);
        const std::optional<WiringDiagnosis> fitted = bench.diagnosis();
        QVERIFY(fitted);
        QCOMPARE(fitted->verdict, Verdict::Found);
        QVERIFY(fitted->wiring == seen->wiring);
    }
}

void tst_WiringDetection::readingRestoresTheOutputs_data()
{
    QTest::addColumn<LineWiring>("restore");
    QTest::newRow("DTR feeds the switch") << LineWiring();
    QTest::newRow("RTS feeds the switch") << LineWiring{InputLine::Cts, SourceLine::Rts, false};
}

// A reading turns both outputs over and leaves them as the wiring wants them; it reads all
// four inputs each way.
void tst_WiringDetection::readingRestoresTheOutputs()
{
    QFETCH(LineWiring, restore);
    Bench bench;
    QString error;
    QVERIFY2(bench.create(&error), qPrintable(error));
    bench.footswitch.setWiring(Input::Dcd, Output::Dtr, false);
    bench.footswitch.press();
    const qint64 mark = bench.footswitch.eventCount();
    const std::optional<WiringReading> reading = bench.reading(restore);
    QVERIFY(reading);
    QCOMPARE(reading->dtrRaised, (ModemInputs{false, false, true, false}));
    QCOMPARE(reading->rtsRaised, ModemInputs());
    QCOMPARE(bench.footswitch.dtr(), restore.source == SourceLine::Dtr);
    QCOMPARE(bench.footswitch.rts(), restore.source == SourceLine::Rts);
    QStringList changes;
    for (const ModemEvent &event : bench.footswitch.eventsSince(mark)) {
        if (event.kind == ModemEvent::Dtr || event.kind == ModemEvent::Rts)
            changes << event.text();
    }
    const QString dtrLast = restore.source == SourceLine::Dtr ? "dtr 1" : "dtr 0";
    const QString rtsLast = restore.source == SourceLine::Dtr ? "rts 0" : "rts 1";
    QCOMPARE(changes, QStringList({"dtr 1", "rts 0", "dtr 0", "rts 1", dtrLast, rtsLast}));
}

void tst_WiringDetection::closedPortFails()
{
    Bench bench;
    QString error;
    QVERIFY2(bench.footswitch.create(&error), qPrintable(error));
    QSignalSpy failed(&bench.sampler, &WiringSampler::failed);
    QVERIFY(bench.sampler.start(LineWiring()));
    QVERIFY(failed.wait(5000));
    QCOMPARE(failed.first().first().toString(), "The footswitch's port is closed.");
}

QTEST_GUILESS_MAIN(tst_WiringDetection)
#include "tst_wiringdetection.moc"
