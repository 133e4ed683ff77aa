// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "KeyingStation.h"
#include "PrivateBus.h"
#include "RigsimProcess.h"
#include "ui_frmGORVIK.h"
#include "window/frmGORVIK.h"

#include "footswitch/Footswitch.h"
#include "keying/Keyer.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <iterator>

// Whatever the operator does, the rig is keyed on the link in use exactly while the PTT
// indicator says so, and never on the other one: random sequences of the operator's and
// the switch's actions, each checked against what rigsim received.
namespace {

const char *const SeedVariable = "GORVIK_INVARIANT_SEED";
const char *const StepsVariable = "GORVIK_INVARIANT_STEPS";
constexpr int DefaultSteps = 200;
constexpr int AgreementMs = 5000;
// After a fault the link is got back with a growing pause between tries.
constexpr int RecoveryMs = 20000;
// How long a server or service stays away or frozen.
constexpr int OutageMs = 1000;
// Besides once each at a random point, a fault comes up about once in this many steps.
constexpr int FaultOneIn = 60;

enum class Step
{
    PttClick,
    LinkChange,
    OpenToggle,
    AutoPttToggle,
    SwitchToggle,
    HangUp,
    // The faults of the world around: the rig server and the service, and their bus.
    ServerDrops,
    ServerRestarts,
    BusDies,
    ServiceFreezes
};

constexpr Step Faults[] = {Step::ServerDrops, Step::ServerRestarts, Step::BusDies,
                           Step::ServiceFreezes};

bool isFault(Step step)
{
    return std::find(std::begin(Faults), std::end(Faults), step) != std::end(Faults);
}

// How often each step comes up, out of the sum.
constexpr std::pair<Step, int> Weights[] = {
    {Step::PttClick, 4},      {Step::LinkChange, 2},   {Step::OpenToggle, 3},
    {Step::AutoPttToggle, 1}, {Step::SwitchToggle, 4}, {Step::HangUp, 1},
};

Step pick(QRandomGenerator &random)
{
    int total = 0;
    for (const auto &[step, weight] : Weights)
        total += weight;
    int roll = int(random.bounded(total));
    for (const auto &[step, weight] : Weights) {
        if (roll < weight)
            return step;
        roll -= weight;
    }
    return Step::PttClick;
}

// Empty when the rig, the indicator and the state agree.
QString disagreement(KeyingStation &s, RigsimProcess &rigsim)
{
    const RigView rig = RigView::of(rigsim.commands());
    const bool shown = s.indicatorKeyed();
    const bool onTcp = s.window->keyer().link() == LinkMode::Tcp;
    const bool here = onTcp ? rig.tcpKeyed : rig.automationKeyed;
    const bool there = onTcp ? rig.automationKeyed : rig.tcpKeyed;
    QStringList problems;
    if (shown != s.window->keyer().isKeyed())
        problems << QStringLiteral("the indicator differs from the PTT state");
    if (!s.window->optTRX()[int(s.window->keyer().link())]->isChecked())
        problems << QStringLiteral("the link in use is not the one selected");
    if (here != shown)
        problems << QStringLiteral("the rig on the link in use differs from the indicator");
    if (there)
        problems << QStringLiteral("the link not in use is left keyed");
    if (problems.isEmpty())
        return QString();
    return problems.join(QStringLiteral("; ")) +
           QStringLiteral(" (rig: %1; link in use: %2; indicator: %3; boxes: %4)")
               .arg(rig.describe(), onTcp ? QStringLiteral("TCP") : QStringLiteral("automation"),
                    shown ? QStringLiteral("transmit") : QStringLiteral("receive"),
                    s.boxes.criticals.join(QStringLiteral(" | ")));
}

// Once the rig has answered what was asked, and a lost link is back.
QString waitForAgreement(KeyingStation &s, RigsimProcess &rigsim, int timeoutMs = AgreementMs)
{
    (void)QTest::qWaitFor(
        [&] {
            return !s.window->keyer().isBusy() && !s.window->keyer().isReconnecting() &&
                   disagreement(s, rigsim).isEmpty();
        },
        timeoutMs);
    return disagreement(s, rigsim);
}

} // namespace

class tst_Invariant : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void rigFollowsTheIndicator();

private:
    // Takes the step and says what it did.
    QString take(KeyingStation &s, Step step);

    PrivateBus m_bus;
    RigsimProcess m_rigsim;
};

void tst_Invariant::initTestCase()
{
    QVERIFY2(VirtualFootswitch::preloadActive(), "the fake modem library is not preloaded");
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
}

void tst_Invariant::cleanup()
{
    m_rigsim.thaw();
    m_rigsim.stop();
}

QString tst_Invariant::take(KeyingStation &s, Step step)
{
    switch (step) {
    case Step::PttClick:
        s.ui().cmdPTT->click();
        return QStringLiteral("PTT");
    case Step::LinkChange: {
        const bool toTcp = s.ui().optTRX_0->isChecked();
        (toTcp ? s.ui().optTRX_1 : s.ui().optTRX_0)->click();
        return toTcp ? QStringLiteral("to TCP") : QStringLiteral("to automation");
    }
    case Step::OpenToggle: {
        const bool on = !s.ui().chkOpen->isChecked();
        s.ui().chkOpen->click();
        return on ? QStringLiteral("OPEN on") : QStringLiteral("OPEN off");
    }
    case Step::AutoPttToggle: {
        const bool on = !s.ui().chkAUTOPTT->isChecked();
        s.ui().chkAUTOPTT->click();
        return on ? QStringLiteral("AUTO PTT on") : QStringLiteral("AUTO PTT off");
    }
    case Step::SwitchToggle: {
        const bool press = !s.footswitch().isPressed();
        s.footswitch().setPressed(press);
        return press ? QStringLiteral("press") : QStringLiteral("release");
    }
    case Step::ServerDrops: {
        m_rigsim.stop();
        QTest::qWait(OutageMs);
        return m_rigsim.restart() ? QStringLiteral("server drops")
                                  : QStringLiteral("server drops, and does not come back");
    }
    case Step::ServerRestarts:
        return m_rigsim.restart() ? QStringLiteral("server restarts")
                                  : QStringLiteral("server restarts, and does not come back");
    case Step::BusDies: {
        m_bus.kill();
        QTest::qWait(OutageMs);
        QString error;
        if (!m_bus.restart(&error) || !m_rigsim.restart(&error))
            return QStringLiteral("bus dies, and does not come back: ") + error;
        return QStringLiteral("bus dies");
    }
    case Step::ServiceFreezes: {
        // The switch moves while nothing answers.
        m_rigsim.freeze();
        const bool press = !s.footswitch().isPressed();
        s.footswitch().setPressed(press);
        QTest::qWait(OutageMs);
        m_rigsim.thaw();
        return press ? QStringLiteral("service freezes, press")
                     : QStringLiteral("service freezes, release");
    }
    case Step::HangUp: {
        const bool wasOpen = s.portOpen();
        s.footswitch().hangUp();
        if (wasOpen)
            (void)QTest::qWaitFor([&] { return !s.portOpen(); }, AgreementMs);
        QString error;
        if (!s.replaceFootswitch(&error))
            return QStringLiteral("hang-up, and no new switch: ") + error;
        return QStringLiteral("hang-up");
    }
    }
    return QString();
}

void tst_Invariant::rigFollowsTheIndicator()
{
    const quint32 seed = qEnvironmentVariableIsSet(SeedVariable)
                             ? qEnvironmentVariable(SeedVariable).toUInt()
                             : quint32(QDateTime::currentMSecsSinceEpoch());
    bool stepsGiven = false;
    const int steps = qEnvironmentVariableIntValue(StepsVariable, &stepsGiven);
    const int count = stepsGiven && steps > 0 ? steps : DefaultSteps;
    qInfo("%s=%u %s=%d", SeedVariable, seed, StepsVariable, count);

    QVERIFY(m_rigsim.start());
    QRandomGenerator random(seed);
    const QByteArray link = random.bounded(2) ? "1" : "0";
    const QByteArray autoPtt = random.bounded(2) ? "1" : "0";
    KeyingStation s("LINK=" + link + "\nAUTOPTT=" + autoPtt + "\nTCPIP=127.0.0.1\nTCPPORT=" +
                        QByteArray::number(m_rigsim.tcpPort()) + "\n",
                    3, KeyingStation::ThroughLink);
    cancelDialogs(s.window.get());

    QStringList taken;
    // What the run tried while the rig was keyed, to show that it reached the paths that
    // matter.
    QMap<QString, int> whileKeyed;
    const auto report = [&](const QString &problem) {
        return QStringLiteral("seed %1 (%2=%1), after step %3 of %4: %5; steps: %6")
            .arg(seed)
            .arg(QString::fromLatin1(SeedVariable))
            .arg(taken.size())
            .arg(count)
            .arg(problem, taken.mid(qMax(0, int(taken.size()) - 15)).join(QStringLiteral(", ")));
    };

    // Each fault once at a point of the walk's choosing, and now and then again.
    QMultiMap<int, Step> faultsAt;
    for (const Step fault : Faults)
        faultsAt.insert(int(random.bounded(count)), fault);

    QString problem = waitForAgreement(s, m_rigsim);
    QVERIFY2(problem.isEmpty(), qPrintable(report(problem)));
    for (int step = 0; step < count; ++step) {
        QList<Step> steps = faultsAt.values(step);
        if (random.bounded(FaultOneIn) == 0)
            steps << Faults[random.bounded(int(std::size(Faults)))];
        steps << pick(random);
        for (const Step next : steps) {
            const bool keyed = s.window->keyer().isKeyed();
            taken << take(s, next);
            if (keyed)
                ++whileKeyed[taken.last()];
            // A change of the switch reaches the rig at the latest by the second tick.
            (void)ticksPass(*s.window, 2);
            problem = waitForAgreement(s, m_rigsim, isFault(next) ? RecoveryMs : AgreementMs);
            QVERIFY2(problem.isEmpty(), qPrintable(report(problem)));
        }
    }

    // Whatever came before, the rig follows the switch once OPEN is pressed; a box of the
    // last steps may have cleared it, and an operator presses it again.
    for (int attempt = 0; attempt < 2 && !s.portOpen(); ++attempt) {
        if (s.ui().chkOpen->isChecked())
            taken << take(s, Step::OpenToggle);
        taken << take(s, Step::OpenToggle);
        (void)QTest::qWaitFor([&] { return s.portOpen(); }, RecoveryMs);
    }
    QVERIFY2(
        s.portOpen(),
        qPrintable(report(
            QStringLiteral("OPEN does not open the port (%1)").arg(s.boxes.criticals.join(u'|')))));
    for (const bool press : {!s.footswitch().isPressed(), s.footswitch().isPressed()}) {
        s.footswitch().setPressed(press);
        taken << (press ? QStringLiteral("last press") : QStringLiteral("last release"));
        (void)ticksPass(*s.window, 2);
        problem = waitForAgreement(s, m_rigsim);
        QVERIFY2(problem.isEmpty(), qPrintable(report(problem)));
        QVERIFY2(s.window->keyer().isKeyed() == press,
                 qPrintable(
                     report(QStringLiteral("the rig does not follow the switch (OPEN %1, port %2, "
                                           "PTT button holds the switch %3)")
                                .arg(s.ui().chkOpen->isChecked())
                                .arg(s.portOpen())
                                .arg(s.window->footswitch().isOverridden()))));
    }

    if (s.window->keyer().isKeyed())
        ++whileKeyed[QStringLiteral("exit")];
    QStringList tally;
    for (auto it = whileKeyed.cbegin(); it != whileKeyed.cend(); ++it)
        tally << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    qInfo("steps taken while keyed: %s", qPrintable(tally.join(QStringLiteral(", "))));
    s.window->close();
    taken << QStringLiteral("exit");
    (void)QTest::qWaitFor(
        [&] {
            const RigView rig = RigView::of(m_rigsim.commands());
            return !rig.automationKeyed && !rig.tcpKeyed;
        },
        AgreementMs);
    const RigView rig = RigView::of(m_rigsim.commands());
    QVERIFY2(
        !rig.automationKeyed && !rig.tcpKeyed,
        qPrintable(report(QStringLiteral("a link left keyed at exit (%1)").arg(rig.describe()))));
}

QTEST_MAIN(tst_Invariant)
#include "tst_invariant.moc"
