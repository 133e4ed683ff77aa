// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "PrivateBus.h"
#include "RigsimProcess.h"
#include "keying/AsyncAutomationLink.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Generous: the machine is shared, and nothing here is a measure of speed.
constexpr int WaitMs = 10000;
const QString TxCall = QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\"");
const QString RxCall = QStringLiteral("dbus SendRigCommand 43 0 0 0 \"RX;\"");

// Every report of the link, in the order it came, with when it came.
class Reports : public QObject
{
public:
    struct Report
    {
        quint64 ticket;
        bool delivered;
        QString error;
        qint64 atMs;
        // Failed with the call gone out and no answer back.
        bool unanswered = false;
    };

    explicit Reports(AsyncAutomationLink &link)
    {
        m_clock.start();
        connect(&link, &AsyncAutomationLink::delivered, this, [this](quint64 ticket) {
            all.append({ticket, true, {}, m_clock.elapsed(), false});
        });
        connect(&link, &AsyncAutomationLink::failed, this,
                [this](quint64 ticket, const QString &error, bool unanswered) {
                    all.append({ticket, false, error, m_clock.elapsed(), unanswered});
                });
    }

    bool waitFor(int count, int timeoutMs = WaitMs)
    {
        return QTest::qWaitFor([this, count] { return all.size() >= count; }, timeoutMs);
    }
    QList<quint64> tickets() const
    {
        QList<quint64> tickets;
        for (const Report &report : all)
            tickets << report.ticket;
        return tickets;
    }
    qint64 elapsedMs() const { return m_clock.elapsed(); }

    QList<Report> all;

private:
    QElapsedTimer m_clock;
};

} // namespace

// The automation link made asynchronous, against rigsim on a private bus.
class tst_AsyncAutomationLink : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void callsKeepTheirOrder();
    void frozenServiceKeepsTheOrder_data();
    void frozenServiceKeepsTheOrder();
    void aCallGivesUpAfterASecondWithoutBlocking();
    void busKilledAndRestartedIsFoundAgain();
    void serviceGoneThenBack();
    void failuresSayWhy_data();
    void failuresSayWhy();
    void lastUnkeyIsBounded_data();
    void lastUnkeyIsBounded();

private:
    // Starts rigsim and has the link find it.
    bool link(const QStringList &rigsimArguments = {});
    // The rig commands rigsim logged, without its look-ups.
    QStringList rigCalls();

    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<RigsimProcess> m_rigsim;
    std::unique_ptr<AsyncAutomationLink> m_link;
};

void tst_AsyncAutomationLink::init()
{
    m_bus = std::make_unique<PrivateBus>();
    QString error;
    QVERIFY2(m_bus->start(&error), qPrintable(error));
    m_rigsim = std::make_unique<RigsimProcess>();
    m_link = std::make_unique<AsyncAutomationLink>();
}

void tst_AsyncAutomationLink::cleanup()
{
    m_link.reset();
    m_rigsim.reset();
    m_bus.reset();
}

bool tst_AsyncAutomationLink::link(const QStringList &rigsimArguments)
{
    QString error;
    if (!m_rigsim->start(QStringList{QStringLiteral("--no-tcp")} + rigsimArguments, &error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    QSignalSpy linked(m_link.get(), &AsyncAutomationLink::linked);
    m_link->lookUp();
    return QTest::qWaitFor([&linked] { return !linked.isEmpty(); }, WaitMs) && m_link->isLinked();
}

QStringList tst_AsyncAutomationLink::rigCalls()
{
    QStringList calls;
    for (const QString &command : m_rigsim->commands()) {
        if (command != QLatin1String("dbus RigCommands"))
            calls << command;
    }
    return calls;
}

void tst_AsyncAutomationLink::callsKeepTheirOrder()
{
    QVERIFY(link());
    Reports reports(*m_link);
    QList<quint64> asked;
    QStringList expected;
    for (int i = 0; i < 10; ++i) {
        asked << m_link->sendRigCommand(QStringLiteral("TX;"))
              << m_link->sendRigCommand(QStringLiteral("RX;"));
        expected << TxCall << RxCall;
    }
    asked << m_link->setRigPtt(1) << m_link->setRigPtt(0);
    expected << QStringLiteral("dbus SetRigPTT 1") << QStringLiteral("dbus SetRigPTT 0");
    QCOMPARE(m_link->pendingCount(), asked.size());

    QVERIFY(reports.waitFor(asked.size()));
    QCOMPARE(reports.tickets(), asked);
    for (const Reports::Report &report : reports.all)
        QVERIFY2(report.delivered, qPrintable(report.error));
    QVERIFY(m_rigsim->waitForCommandCount(1 + expected.size()));
    QCOMPARE(rigCalls(), expected);
    QCOMPARE(m_link->pendingCount(), 0);
}

void tst_AsyncAutomationLink::frozenServiceKeepsTheOrder_data()
{
    QTest::addColumn<int>("thawAfterMs");
    QTest::addColumn<bool>("delivered");
    QTest::newRow("thawed within the second") << 300 << true;
    QTest::newRow("thawed after both gave up") << 2600 << false;
}

void tst_AsyncAutomationLink::frozenServiceKeepsTheOrder()
{
    QFETCH(int, thawAfterMs);
    QFETCH(bool, delivered);
    QVERIFY(link());
    Reports reports(*m_link);
    QVERIFY(m_rigsim->freeze());
    const quint64 tx = m_link->sendRigCommand(QStringLiteral("TX;"));
    const quint64 rx = m_link->sendRigCommand(QStringLiteral("RX;"));
    QTimer::singleShot(thawAfterMs, this, [this] { m_rigsim->thaw(); });

    QVERIFY(reports.waitFor(2));
    QCOMPARE(reports.tickets(), (QList<quint64>{tx, rx}));
    QCOMPARE(reports.all[0].delivered, delivered);
    QCOMPARE(reports.all[1].delivered, delivered);
    if (!delivered) {
        // Both went out unanswered: the service may still carry them out, and does.
        QVERIFY(reports.all[0].unanswered);
        QVERIFY(reports.all[1].unanswered);
        // The receive went out only once the transmit had given up.
        QVERIFY2(reports.all[1].atMs - reports.all[0].atMs >= 900,
                 qPrintable(
                     QStringLiteral("%1 ms apart").arg(reports.all[1].atMs - reports.all[0].atMs)));
    }
    // Whatever the link was told, the rig hears transmit and then receive.
    QTRY_COMPARE_WITH_TIMEOUT(rigCalls(), (QStringList{TxCall, RxCall}), WaitMs);
    // Late answers to calls that gave up change nothing.
    QTest::qWait(300);
    QCOMPARE(reports.all.size(), 2);
}

void tst_AsyncAutomationLink::aCallGivesUpAfterASecondWithoutBlocking()
{
    QVERIFY(link());
    Reports reports(*m_link);
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&ticks] { ++ticks; });
    tick.start(50);
    QVERIFY(m_rigsim->freeze());

    QElapsedTimer asking;
    asking.start();
    for (int i = 0; i < 4; ++i)
        m_link->sendRigCommand(QStringLiteral("RX;"));
    QVERIFY2(asking.elapsed() < 100, qPrintable(QString::number(asking.elapsed())));
    QVERIFY(reports.all.isEmpty());

    QVERIFY(reports.waitFor(1));
    const qint64 first = reports.all[0].atMs;
    QVERIFY2(first >= 950 && first < 2500, qPrintable(QString::number(first)));
    QVERIFY(!reports.all[0].delivered);
    QVERIFY(!reports.all[0].error.isEmpty());
    // The thread was free all the while.
    QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
    // A frozen service is slow, not gone: the link stays.
    QVERIFY(m_link->isLinked());
    m_rigsim->thaw();
    QVERIFY(reports.waitFor(4));
}

void tst_AsyncAutomationLink::busKilledAndRestartedIsFoundAgain()
{
    QVERIFY(link());
    Reports reports(*m_link);
    QSignalSpy lost(m_link.get(), &AsyncAutomationLink::linkLost);
    QSignalSpy linked(m_link.get(), &AsyncAutomationLink::linked);

    m_bus->kill();
    // Told without a call having to fail first.
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, WaitMs);
    QVERIFY(!m_link->isLinked());
    const quint64 whileDead = m_link->sendRigCommand(QStringLiteral("RX;"));
    QVERIFY(reports.waitFor(1));
    QCOMPARE(reports.all[0].ticket, whileDead);
    QVERIFY(!reports.all[0].delivered);
    QVERIFY2(reports.all[0].error.contains(QLatin1String("No D-Bus session bus")),
             qPrintable(reports.all[0].error));

    QString error;
    QVERIFY2(m_bus->restart(&error), qPrintable(error));
    QVERIFY2(m_rigsim->restart(&error), qPrintable(error));
    const quint64 afterRestart = m_link->sendRigCommand(QStringLiteral("RX;"));
    QVERIFY(reports.waitFor(2));
    QCOMPARE(reports.all[1].ticket, afterRestart);
    QVERIFY2(reports.all[1].delivered, qPrintable(reports.all[1].error));
    QCOMPARE(linked.size(), 1);
    QCOMPARE(lost.size(), 1);
    QVERIFY(m_rigsim->waitForCommand(RxCall));
}

void tst_AsyncAutomationLink::serviceGoneThenBack()
{
    QVERIFY(link());
    Reports reports(*m_link);
    QSignalSpy lost(m_link.get(), &AsyncAutomationLink::linkLost);
    QSignalSpy returned(m_link.get(), &AsyncAutomationLink::serviceReturned);

    m_rigsim->stop();
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, WaitMs);
    QVERIFY2(lost[0][0].toString().contains(QLatin1String("is not running")),
             qPrintable(lost[0][0].toString()));
    m_link->sendRigCommand(QStringLiteral("RX;"));
    QVERIFY(reports.waitFor(1));
    QVERIFY(!reports.all[0].delivered);
    QVERIFY2(reports.all[0].error.contains(QLatin1String("is not running")),
             qPrintable(reports.all[0].error));

    QString error;
    QVERIFY2(m_rigsim->restart(&error), qPrintable(error));
    QTRY_COMPARE_WITH_TIMEOUT(returned.size(), 1, WaitMs);
    m_link->sendRigCommand(QStringLiteral("RX;"));
    QVERIFY(reports.waitFor(2));
    QVERIFY2(reports.all[1].delivered, qPrintable(reports.all[1].error));
    QCOMPARE(rigCalls(), QStringList{RxCall});
    QCOMPARE(lost.size(), 1);
}

void tst_AsyncAutomationLink::failuresSayWhy_data()
{
    QTest::addColumn<bool>("service");
    QTest::addColumn<QStringList>("rigsimArguments");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("service missing") << false << QStringList() << "RX;"
                                     << "is not running";
    QTest::newRow("rig refuses") << true << QStringList{QStringLiteral("--fail")} << "RX;"
                                 << "rig not responding";
    QTest::newRow("NUL in the text")
        << true << QStringList() << (QStringLiteral("R") + QChar(0) + QStringLiteral("X;"))
        << "cannot hold a NUL";
}

void tst_AsyncAutomationLink::failuresSayWhy()
{
    QFETCH(bool, service);
    QFETCH(QStringList, rigsimArguments);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    QString error;
    if (service)
        QVERIFY2(m_rigsim->start(QStringList{QStringLiteral("--no-tcp")} + rigsimArguments, &error),
                 qPrintable(error));
    Reports reports(*m_link);
    const quint64 failing = m_link->sendRigCommand(text);
    QVERIFY(reports.waitFor(1));
    QCOMPARE(reports.all[0].ticket, failing);
    QVERIFY(!reports.all[0].delivered);
    QVERIFY2(reports.all[0].error.contains(reason), qPrintable(reports.all[0].error));
    // An answer, or no call at all: nothing may still reach the rig.
    QVERIFY(!reports.all[0].unanswered);
    QVERIFY(rigCalls().isEmpty());
}

void tst_AsyncAutomationLink::lastUnkeyIsBounded_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("delivered");
    QTest::addColumn<QString>("reason");
    QTest::newRow("service answers") << "" << true << "";
    QTest::newRow("service frozen") << "freeze" << false << "Did not receive a reply";
    QTest::newRow("service gone") << "stop" << false << "is not running";
    QTest::newRow("bus dead") << "kill bus" << false << "No D-Bus session bus";
}

void tst_AsyncAutomationLink::lastUnkeyIsBounded()
{
    QFETCH(QString, fault);
    QFETCH(bool, delivered);
    QFETCH(QString, reason);
    QVERIFY(link());
    Reports reports(*m_link);
    m_link->sendRigCommand(QStringLiteral("TX;"));
    QVERIFY(reports.waitFor(1));
    if (fault == QLatin1String("freeze"))
        QVERIFY(m_rigsim->freeze());
    else if (fault == QLatin1String("stop"))
        m_rigsim->stop();
    else if (fault == QLatin1String("kill bus"))
        m_bus->kill();
    // One transmit on its way, one waiting behind it when the program is told to end.
    m_link->sendRigCommand(QStringLiteral("TX;"));
    QTest::qWait(50);
    m_link->sendRigCommand(QStringLiteral("TX;"));

    QElapsedTimer elapsed;
    elapsed.start();
    QString error;
    const bool ok = m_link->sendRigCommandNow(QStringLiteral("RX;"), QDeadlineTimer(1000), &error);
    const qint64 took = elapsed.elapsed();
    QVERIFY2(ok == delivered, qPrintable(error));
    QVERIFY2(took < 1300, qPrintable(QString::number(took)));
    QVERIFY2(error.contains(reason), qPrintable(error));
    qInfo("%s after %lld ms", ok ? "delivered" : qPrintable(error), took);

    m_rigsim->thaw();
    if (fault.isEmpty() || fault == QLatin1String("freeze")) {
        // The transmit on its way still comes before the receive.
        QTRY_COMPARE_WITH_TIMEOUT(rigCalls(), (QStringList{TxCall, TxCall, RxCall}), WaitMs);
    }
    // The one that waited was dropped without a word, and never sent.
    QTRY_COMPARE_WITH_TIMEOUT(m_link->pendingCount(), 0, WaitMs);
    QTest::qWait(200);
    QCOMPARE(reports.all.size(), 2);
    QCOMPARE(rigCalls().count(TxCall), fault.isEmpty() || fault == QLatin1String("freeze") ? 2 : 1);
}

QTEST_MAIN(tst_AsyncAutomationLink)
#include "tst_asyncautomationlink.moc"
