// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "HalfOpenLink.h"
#include "KeyingCalls.h"
#include "KeyingStation.h"
#include "PrivateBus.h"
#include "ProgramProcess.h"
#include "RigctldProcess.h"
#include "RigsimProcess.h"
#include "core/Colours.h"
#include "core/SettingsStore.h"
#include "core/StoredSettings.h"
#include "ui_frmGORVIK.h"
#include "window/frmGORVIK.h"

#include "footswitch/Footswitch.h"
#include "keying/Keyer.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <functional>
#include <thread>

// A link that fails while the switch keys the rig: each row is one way it fails, on the
// link where it can. Each reads the rig back on its side, checks what the PTT indicator
// shows, and that the operator was told once, in the notice and never in a box.
namespace {

constexpr int FootswitchPort = 3;
// Room for a reconnect after a few pauses of the back-off.
constexpr int RecoverMs = 15000;
constexpr int WaitMs = 5000;
// How long a link stays broken before it is put right.
constexpr int OutageMs = 1500;
// The program's end must not wait: a session's end kills what still runs soon after.
constexpr qint64 ExitBoundMs = 2000;

const QString Keyed = QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\"");
const QString Unkeyed = QStringLiteral("dbus SendRigCommand 43 0 0 0 \"RX;\"");
const QString TcpKeyed = QStringLiteral("tcp \"TX;\"");
const QString TcpUnkeyed = QStringLiteral("tcp \"RX;\"");

const QString Transmitting = QStringLiteral("Transmitting");
const QString Receiving = QStringLiteral("Receiving");
const QString NotDelivered = QStringLiteral("Receive not delivered");

enum class Fault
{
    ServerCloses,
    ServerRestarts,
    BusDies,
    ServiceGone,
    ServiceFreezes,
    HalfOpen,
    StoppedReading,
    Chatter,
};

enum class EndFault
{
    ServiceGone,
    ServiceFrozen,
    BusDead,
};

QByteArray tcpSetup(const QString &host, quint16 port)
{
    return "LINK=1\nTCPIP=" + host.toLatin1() + "\nTCPPORT=" + QByteArray::number(port) + "\n";
}

// What the indicator shows, by its name for screen readers, checked against its colour.
QString shown(KeyingStation &s)
{
    const QString name = s.ui().shaPTT->stateText();
    const QColor fill = fillOf(s.ui().shaPTT);
    if ((name == Transmitting) != (fill == Colours::Red) ||
        (name == NotDelivered) != (fill == Colours::Magenta))
        return QStringLiteral("%1 in %2").arg(name, fill.name());
    return name;
}

// The commands of the latest TCP connection rigsim took, in order.
QStringList latestConnection(const QStringList &commands)
{
    for (qsizetype i = commands.size() - 1; i >= 0; --i) {
        if (commands.at(i).startsWith(QStringLiteral("tcp-connect ")))
            return commands.mid(i + 1).filter(QRegularExpression(QStringLiteral("^tcp ")));
    }
    return {};
}

// How many transmit commands the rig took among these log lines; a server may read
// several commands at once.
qsizetype transmitsIn(const QStringList &commands)
{
    qsizetype count = 0;
    for (const QString &line : commands) {
        if (line == Keyed)
            ++count;
        else if (line.startsWith(QStringLiteral("tcp \"")))
            count += line.count(QStringLiteral("TX;"));
    }
    return count;
}

// The switch's line flips gapUs apart for the given time on a thread of its own, as a
// failing switch or a noisy cable does, and ends released.
class Chattering
{
public:
    Chattering(VirtualFootswitch &footswitch, int gapUs, int durationMs)
        : m_thread([&footswitch, gapUs, durationMs] {
              footswitch.bounceTo(false, durationMs * 1000 / gapUs, gapUs);
          })
    {
    }
    ~Chattering() { m_thread.join(); }

private:
    std::thread m_thread;
};

} // namespace

class tst_LinkFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void faultWhileKeyed_data();
    void faultWhileKeyed();
    void endWithTheServiceUnusable_data();
    void endWithTheServiceUnusable();

private:
    // The station on the automation link, opened, the switch pressed and the rig keyed.
    std::unique_ptr<KeyingStation> keyedOnAutomation();
    // The same on TCP to host:port; rigctld's texts when asked.
    std::unique_ptr<KeyingStation> keyedOnTcp(const QString &host, quint16 port,
                                              const std::function<bool()> &rigKeyed,
                                              bool rigctldTexts = false);
    void toldOnce(KeyingStation &s, const QString &about);

    void serverCloses();
    void serverRestarts();
    void busDies();
    void serviceGone();
    void serviceFreezes();
    void halfOpen();
    void stoppedReading();
    void chatter(LinkMode link);

    PrivateBus m_bus;
    RigsimProcess m_rigsim;
};

void tst_LinkFaults::initTestCase()
{
    QVERIFY2(VirtualFootswitch::preloadActive(), "the fake modem library is not preloaded");
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
}

void tst_LinkFaults::cleanup()
{
    m_rigsim.thaw();
    m_rigsim.stop();
    if (!m_bus.isRunning()) {
        QString error;
        QVERIFY2(m_bus.restart(&error), qPrintable(error));
    }
}

void tst_LinkFaults::faultWhileKeyed_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<LinkMode>("link");

    // clang-format off
    QTest::newRow("TCP: server closes while keyed") << Fault::ServerCloses << LinkMode::Tcp;
    QTest::newRow("TCP: rigctld restarts while keyed") << Fault::ServerRestarts << LinkMode::Tcp;
    QTest::newRow("TCP: half-open link") << Fault::HalfOpen << LinkMode::Tcp;
    QTest::newRow("TCP: server stops reading (1 MiB)") << Fault::StoppedReading << LinkMode::Tcp;
    QTest::newRow("TCP: chatter at 800 Hz") << Fault::Chatter << LinkMode::Tcp;
    QTest::newRow("automation: bus killed and restarted") << Fault::BusDies << LinkMode::Automation;
    QTest::newRow("automation: service gone at release and back")
        << Fault::ServiceGone << LinkMode::Automation;
    QTest::newRow("automation: service frozen") << Fault::ServiceFreezes << LinkMode::Automation;
    QTest::newRow("automation: chatter at 800 Hz") << Fault::Chatter << LinkMode::Automation;
    // clang-format on
}

void tst_LinkFaults::faultWhileKeyed()
{
    QFETCH(Fault, fault);
    QFETCH(LinkMode, link);
    switch (fault) {
    case Fault::ServerCloses:
        return serverCloses();
    case Fault::ServerRestarts:
        return serverRestarts();
    case Fault::BusDies:
        return busDies();
    case Fault::ServiceGone:
        return serviceGone();
    case Fault::ServiceFreezes:
        return serviceFreezes();
    case Fault::HalfOpen:
        return halfOpen();
    case Fault::StoppedReading:
        return stoppedReading();
    case Fault::Chatter:
        return chatter(link);
    }
}

std::unique_ptr<KeyingStation> tst_LinkFaults::keyedOnAutomation()
{
    auto s = std::make_unique<KeyingStation>(QByteArray("LINK=0\n"), FootswitchPort);
    s->ui().chkOpen->click();
    if (!QTest::qWaitFor([&] { return s->portOpen(); }, WaitMs)) {
        qWarning("the footswitch's port did not open: %s",
                 qPrintable(s->boxes.criticals.join(u'\n')));
        return nullptr;
    }
    s->footswitch().press();
    if (!m_rigsim.waitForCommand(Keyed, WaitMs) ||
        !QTest::qWaitFor([&] { return shown(*s) == Transmitting; }, WaitMs))
        return nullptr;
    return s;
}

std::unique_ptr<KeyingStation> tst_LinkFaults::keyedOnTcp(const QString &host, quint16 port,
                                                          const std::function<bool()> &rigKeyed,
                                                          bool rigctldTexts)
{
    auto s = std::make_unique<KeyingStation>(tcpSetup(host, port), FootswitchPort,
                                             KeyingStation::Direct, WindowStation::LoadLater);
    if (rigctldTexts) {
        SettingsStore store(s->env.configFolder());
        store.write(StoredSettingsKeys::Program, StoredSettingsKeys::SetupSection,
                    QStringLiteral("MACROTX"), QStringLiteral("T 1\\n"));
        store.write(StoredSettingsKeys::Program, StoredSettingsKeys::SetupSection,
                    QStringLiteral("MACRORX"), QStringLiteral("T 0\\n"));
        store.sync();
    }
    s->load();
    cancelDialogs(s->window.get());
    s->ui().chkOpen->click();
    if (!QTest::qWaitFor([&] { return s->portOpen(); }, WaitMs) ||
        !s->window->keyer().isConnected()) {
        qWarning("the link did not open: %s", qPrintable(s->boxes.criticals.join(u'\n')));
        return nullptr;
    }
    s->footswitch().press();
    if (!QTest::qWaitFor(rigKeyed, WaitMs) ||
        !QTest::qWaitFor([&] { return shown(*s) == Transmitting; }, WaitMs))
        return nullptr;
    return s;
}

// One notice, said once, that names the trouble; no box.
void tst_LinkFaults::toldOnce(KeyingStation &s, const QString &about)
{
    QVERIFY2(s.boxes.notices.size() == 1, qPrintable(s.boxes.notices.join(QStringLiteral(" | "))));
    QVERIFY2(s.boxes.notices.first().contains(about), qPrintable(s.boxes.notices.first()));
    QVERIFY2(s.boxes.criticals.isEmpty(), qPrintable(s.boxes.criticals.join(u'\n')));
}

// The server goes away while the rig is keyed and the switch is released meanwhile: the
// receive has nowhere to go, and the indicator says so until a new connection carries it.
void tst_LinkFaults::serverCloses()
{
    QVERIFY(m_rigsim.start({QStringLiteral("--no-dbus")}));
    auto s = keyedOnTcp(QStringLiteral("127.0.0.1"), m_rigsim.tcpPort(),
                        [&] { return RigView::of(m_rigsim.commands()).tcpKeyed; });
    QVERIFY(s);

    m_rigsim.stop();
    QTRY_VERIFY_WITH_TIMEOUT(s->window->keyer().isReconnecting(), WaitMs);
    s->footswitch().release();
    QTRY_COMPARE_WITH_TIMEOUT(shown(*s), NotDelivered, WaitMs);
    QTest::qWait(OutageMs);
    QCOMPARE(shown(*s), NotDelivered);

    QVERIFY(m_rigsim.restart());
    QTRY_COMPARE_WITH_TIMEOUT(shown(*s), Receiving, RecoverMs);
    QTRY_COMPARE_WITH_TIMEOUT(latestConnection(m_rigsim.commands()), QStringList(TcpUnkeyed),
                              WaitMs);
    QVERIFY(!RigView::of(m_rigsim.commands()).tcpKeyed);
    toldOnce(*s, QStringLiteral("may still be transmitting"));
    QTRY_VERIFY(s->boxes.notice.isEmpty());

    // Later presses reach the rig again.
    s->footswitch().press();
    QTRY_COMPARE_WITH_TIMEOUT(latestConnection(m_rigsim.commands()),
                              QStringList({TcpUnkeyed, TcpKeyed}), WaitMs);
    QCOMPARE(shown(*s), Transmitting);
    s->footswitch().release();
    QTRY_VERIFY_WITH_TIMEOUT(!RigView::of(m_rigsim.commands()).tcpKeyed, WaitMs);
}

// rigctld restarts while the switch holds the rig keyed: the program reconnects, and the
// dummy rig, read back on a connection of its own, follows the switch again.
void tst_LinkFaults::serverRestarts()
{
    RigctldProcess rig;
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    auto s = keyedOnTcp(
        QStringLiteral("127.0.0.1"), rig.port(), [&] { return rig.ptt() == "1"; }, true);
    QVERIFY(s);

    QVERIFY2(rig.restart(&error), qPrintable(error));
    QCOMPARE(rig.ptt(), QByteArray("0"));
    // Receive first on the new connection, then transmit, as the switch still asks.
    QTRY_COMPARE_WITH_TIMEOUT(rig.ptt(), QByteArray("1"), RecoverMs);
    QTRY_COMPARE_WITH_TIMEOUT(shown(*s), Transmitting, WaitMs);
    s->footswitch().release();
    QTRY_COMPARE_WITH_TIMEOUT(rig.ptt(), QByteArray("0"), WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(shown(*s), Receiving, WaitMs);
    toldOnce(*s, QStringLiteral("was lost"));
    QTRY_VERIFY(s->boxes.notice.isEmpty());
}

// The session bus dies under a keyed rig and the switch is released; a new bus and a new
// service come: the rig hears receive first, and later presses key it again.
void tst_LinkFaults::busDies()
{
    QVERIFY(m_rigsim.start());
    auto s = keyedOnAutomation();
    QVERIFY(s);

    m_bus.kill();
    s->footswitch().release();
    QTRY_COMPARE_WITH_TIMEOUT(shown(*s), NotDelivered, WaitMs);
    QVERIFY(!s->boxes.notice.isEmpty());
    QTest::qWait(OutageMs);
    QString error;
    QVERIFY2(m_bus.restart(&error), qPrintable(error));
    QVERIFY2(m_rigsim.restart(&error), qPrintable(error));

    QTRY_COMPARE_WITH_TIMEOUT(shown(*s), Receiving, RecoverMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_rigsim.commands().constLast(), Unkeyed, WaitMs);
    toldOnce(*s, QStringLiteral("may still be transmitting"));
    QTRY_VERIFY(s->boxes.notice.isEmpty());

    s->footswitch().press();
    QTRY_COMPARE_WITH_TIMEOUT(m_rigsim.commands().constLast(), Keyed, WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(shown(*s), Transmitting, WaitMs);
    s->footswitch().release();
    QTRY_COMPARE_WITH_TIMEOUT(m_rigsim.commands().constLast(), Unkeyed, WaitMs);
}

// The service ends while the rig is keyed and the release finds it gone; it comes back.
void tst_LinkFaults::serviceGone()
{
    QVERIFY(m_rigsim.start());
    auto s = keyedOnAutomation();
    QVERIFY(s);

    m_rigsim.stop();
    s->footswitch().release();
    QTRY_COMPARE_WITH_TIMEOUT(shown(*s), NotDelivered, WaitMs);
    QTest::qWait(OutageMs);
    QCOMPARE(shown(*s), NotDelivered);
    QVERIFY(m_rigsim.restart());

    QTRY_COMPARE_WITH_TIMEOUT(shown(*s), Receiving, RecoverMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_rigsim.commands().constLast(), Unkeyed, WaitMs);
    QCOMPARE(m_rigsim.commands().count(Keyed), 1);
    toldOnce(*s, QStringLiteral("may still be transmitting"));
    QTRY_VERIFY(s->boxes.notice.isEmpty());
}

// The service stops answering while the rig is keyed: the window goes on at its pace,
// the release shows as not delivered, and once the service runs again the rig is unkeyed.
void tst_LinkFaults::serviceFreezes()
{
    QVERIFY(m_rigsim.start());
    auto s = keyedOnAutomation();
    QVERIFY(s);

    QVERIFY(m_rigsim.freeze());
    s->footswitch().release();
    // The poll goes on while calls wait for their answers.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(ticksPass(*s->window, 20));
    QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(shown(*s), NotDelivered, WaitMs);
    QTest::qWait(OutageMs);

    QVERIFY(m_rigsim.thaw());
    QTRY_COMPARE_WITH_TIMEOUT(shown(*s), Receiving, RecoverMs);
    QTRY_VERIFY_WITH_TIMEOUT(!s->window->keyer().isBusy(), WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_rigsim.commands().constLast(), Unkeyed, WaitMs);
    QVERIFY(!RigView::of(m_rigsim.commands()).automationKeyed);
    toldOnce(*s, QStringLiteral("may still be transmitting"));
    QTRY_VERIFY(s->boxes.notice.isEmpty());
}

// The cable to a remote rig server is pulled while keyed and the switch released: the
// link is found dead within seconds, and once the cable is back the rig hears receive
// on a new connection, never the old connection's commands in a burst.
void tst_LinkFaults::halfOpen()
{
    const QString unavailable = HalfOpenLink::unavailableReason();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    HalfOpenLink link;
    QString error;
    QVERIFY2(link.create(&error), qPrintable(error));
    QVERIFY2(link.startServer(&error), qPrintable(error));
    RigsimProcess &rig = link.server();
    auto s = keyedOnTcp(link.farAddress().toString(), link.serverPort(),
                        [&] { return RigView::of(rig.commands()).tcpKeyed; });
    QVERIFY(s);

    QVERIFY2(link.takeDown(&error), qPrintable(error));
    s->footswitch().release();
    QTRY_COMPARE_WITH_TIMEOUT(shown(*s), NotDelivered, 8000);
    QVERIFY(s->window->keyer().isReconnecting());
    QVERIFY(RigView::of(rig.commands()).tcpKeyed);
    const qsizetype before = rig.commands().size();

    QVERIFY2(link.bringUp(&error), qPrintable(error));
    QTRY_COMPARE_WITH_TIMEOUT(shown(*s), Receiving, RecoverMs);
    QTRY_VERIFY_WITH_TIMEOUT(!RigView::of(rig.commands()).tcpKeyed, WaitMs);
    QTest::qWait(500);
    // Receive, perhaps more than once (the old connection's may arrive too), and nothing
    // else: no transmit from the outage.
    const QStringList log = rig.commands().mid(before);
    const QStringList after = log.filter(QStringLiteral("tcp \""));
    QVERIFY2(!after.isEmpty() && after.count(TcpUnkeyed) == after.size(),
             qPrintable(log.join(u'\n')));
    toldOnce(*s, QStringLiteral("may still be transmitting"));
    QTRY_VERIFY(s->boxes.notice.isEmpty());
}

// A server that no longer reads: once a MiB waits, the switch's changes are refused, the
// operator is told, the connection is dropped and made anew, and receive goes first.
void tst_LinkFaults::stoppedReading()
{
    QVERIFY(m_rigsim.start({QStringLiteral("--no-dbus")}));
    auto s = keyedOnTcp(QStringLiteral("127.0.0.1"), m_rigsim.tcpPort(),
                        [&] { return RigView::of(m_rigsim.commands()).tcpKeyed; });
    QVERIFY(s);
    // Long texts fill the system's buffers in fewer changes.
    const QString padding(30000, u' ');
    s->window->txtMacro()[0]->setText(QStringLiteral("RX;") + padding);
    s->window->txtMacro()[1]->setText(QStringLiteral("TX;") + padding);

    QVERIFY(m_rigsim.freeze());
    // The switch's changes come faster than the poll would bring them.
    for (int change = 0; change < 2000 && s->boxes.notices.isEmpty(); ++change) {
        withKeyer(*s->window,
                  [change](Keyer &keyer) { keyer.setPtt(change % 2 != 0, Keyer::Source::Switch); });
        QCoreApplication::processEvents();
    }
    toldOnce(*s, QStringLiteral("has stopped reading"));
    s->footswitch().release();
    (void)ticksPass(*s->window, 2);
    withKeyer(*s->window, [](Keyer &keyer) { keyer.setPtt(false, Keyer::Source::Switch); });

    QVERIFY(m_rigsim.thaw());
    QTRY_COMPARE_WITH_TIMEOUT(shown(*s), Receiving, RecoverMs);
    QTRY_VERIFY_WITH_TIMEOUT(!RigView::of(m_rigsim.commands()).tcpKeyed, RecoverMs);
    // A new connection took over; what the old one still held may reach the server
    // too, but receive is the last the rig hears.
    QVERIFY(
        m_rigsim.commands().filter(QRegularExpression(QStringLiteral("^tcp-connect "))).size() >=
        2);
    toldOnce(*s, QStringLiteral("has stopped reading"));
    QTRY_VERIFY(s->boxes.notice.isEmpty());
}

// The switch's line chatters at 800 changes a second: after a few the rig is unkeyed and
// the switch ignored, with one word to the operator, until it keeps still.
void tst_LinkFaults::chatter(LinkMode link)
{
    std::unique_ptr<KeyingStation> s;
    std::function<RigView()> rig = [&] { return RigView::of(m_rigsim.commands()); };
    const auto rigKeyed = [&] {
        return link == LinkMode::Tcp ? rig().tcpKeyed : rig().automationKeyed;
    };
    if (link == LinkMode::Tcp) {
        QVERIFY(m_rigsim.start({QStringLiteral("--no-dbus")}));
        s = keyedOnTcp(QStringLiteral("127.0.0.1"), m_rigsim.tcpPort(), rigKeyed);
    } else {
        QVERIFY(m_rigsim.start());
        s = keyedOnAutomation();
    }
    QVERIFY(s);
    const qsizetype before = m_rigsim.commands().size();

    {
        Chattering line(s->footswitch(), 1250, 3000);
        QTest::qWait(3000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!s->window->keyer().isBusy(), WaitMs);
    QVERIFY(!rigKeyed());
    QCOMPARE(shown(*s), Receiving);
    const qsizetype keyings = transmitsIn(m_rigsim.commands().mid(before));
    QVERIFY2(keyings <= 6, qPrintable(QStringLiteral("%1 transmit commands").arg(keyings)));
    toldOnce(*s, QStringLiteral("chattering"));

    // Steady for a second: the switch is followed again.
    QTRY_VERIFY_WITH_TIMEOUT(s->boxes.notice.isEmpty(), WaitMs);
    s->footswitch().press();
    QTRY_VERIFY_WITH_TIMEOUT(rigKeyed(), WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(shown(*s), Transmitting, WaitMs);
    s->footswitch().release();
    QTRY_VERIFY_WITH_TIMEOUT(!rigKeyed(), WaitMs);
    QCOMPARE(s->boxes.notices.size(), 1);
}

void tst_LinkFaults::endWithTheServiceUnusable_data()
{
    QTest::addColumn<EndFault>("fault");
    // clang-format off
    QTest::newRow("service gone") << EndFault::ServiceGone;
    QTest::newRow("service frozen") << EndFault::ServiceFrozen;
    QTest::newRow("bus dead") << EndFault::BusDead;
    // clang-format on
}

// SIGTERM to the built program, keyed on the automation link that can no longer be
// reached: it makes its one attempt, says on stderr what failed, and ends within the
// bound, without a box to wait on.
void tst_LinkFaults::endWithTheServiceUnusable()
{
    QFETCH(EndFault, fault);
    QVERIFY(m_rigsim.start());
    TestEnvironment env;
    env.writeSettings("COMPORT=" + QByteArray::number(FootswitchPort) + "\nLINK=0\nAUTO=1\n");
    VirtualFootswitch footswitch;
    QString error;
    QVERIFY2(footswitch.create(&error), qPrintable(error));
    footswitch.mapPort(env.configFolder(), FootswitchPort);

    ProgramProcess program(QStringLiteral(GORVIK_PATH));
    program.setConfigFolder(env.configFolder());
    program.setRuntimeFolder(env.runtimeFolder());
    program.setBusAddress(m_bus.address());
    program.setEnvironmentSetup(
        [&](QProcessEnvironment &environment) { footswitch.addTo(environment); });
    QVERIFY2(program.start(&error), qPrintable(error));
    QVERIFY(program.waitUntilCatchingSignals(20000));
    QTRY_VERIFY_WITH_TIMEOUT(footswitch.dtr(), 20000);
    footswitch.press();
    QVERIFY2(m_rigsim.waitForCommand(Keyed, 20000), qPrintable(program.errorOutput()));

    switch (fault) {
    case EndFault::ServiceGone:
        m_rigsim.stop();
        break;
    case EndFault::ServiceFrozen:
        QVERIFY(m_rigsim.freeze());
        break;
    case EndFault::BusDead:
        m_bus.kill();
        break;
    }
    QElapsedTimer clock;
    clock.start();
    QVERIFY(program.sendSignal(SIGTERM));
    QVERIFY2(program.waitForExit(int(ExitBoundMs)),
             qPrintable(QStringLiteral("still running after %1 ms").arg(clock.elapsed())));
    QVERIFY2(clock.elapsed() <= ExitBoundMs, qPrintable(QString::number(clock.elapsed())));
    qInfo("ended %lld ms after SIGTERM", clock.elapsed());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    const QByteArray said = program.errorOutput();
    QVERIFY2(said.contains("could not unkey the rig"), said.constData());

    if (fault == EndFault::ServiceFrozen) {
        // The call went out: the service carries it out once it runs again.
        QVERIFY(m_rigsim.thaw());
        QVERIFY(m_rigsim.waitForCommand(Unkeyed, WaitMs));
        QVERIFY(!RigView::of(m_rigsim.commands()).automationKeyed);
    } else {
        // Nothing reached the rig: the program said so, and what the rig heard last is
        // the transmit.
        QCOMPARE(m_rigsim.commands().filter(QStringLiteral("SendRigCommand")).constLast(), Keyed);
    }
}

QTEST_MAIN(tst_LinkFaults)
#include "tst_linkfaults.moc"
