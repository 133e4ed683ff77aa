// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ChildProcesses.h"
#include "GuardHarness.h"
#include "PrivateBus.h"
#include "ProgramProcess.h"
#include "RigctldProcess.h"
#include "RigsimProcess.h"
#include "TestEnvironment.h"
#include "VirtualDisplay.h"
#include "VirtualFootswitch.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <memory>

// The built program, keyed by its footswitch, dies in each way a program can die; the rig
// must hear receive from the program's guard all the same, and nothing when it was not
// keyed. Read back on the rig's side: rigctld's PTT on a second connection, rigsim's log.
namespace {

// Generous: the machine is shared, and nothing here is a measure of speed.
constexpr int WaitMs = 15000;
// How long after the program's death the rig may still be keyed.
constexpr qint64 UnkeyedWithinNs = 100'000'000;
// For things that must not happen: long enough for them to have happened.
constexpr int QuietMs = 300;

enum class Peer
{
    Rigctld,
    RigsimTcp,
    Automation,
    AutomationPtt,
};

enum class Death
{
    Kill,
    Segv,
    Abrt,
    Quit,
    XServerKilled,
    NormalExit,
};

int signalOf(Death death)
{
    switch (death) {
    case Death::Kill:
        return SIGKILL;
    case Death::Segv:
        return SIGSEGV;
    case Death::Abrt:
        return SIGABRT;
    case Death::Quit:
        return SIGQUIT;
    case Death::NormalExit:
        return SIGTERM;
    case Death::XServerKilled:
        break;
    }
    return 0;
}

// The program catches these and ends the normal way, unkeying the rig itself.
bool endsNormally(Death death)
{
    return death == Death::NormalExit || death == Death::Quit;
}

// The crash dumps of the deaths asked for would land in the test's working folder.
void noCoreDumps()
{
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
}

// The rig's side of a row: rigctld, or rigsim on TCP or on the private bus.
class Rig
{
public:
    bool start(Peer peer, QString *error)
    {
        m_peer = peer;
        switch (peer) {
        case Peer::Rigctld:
            return m_rigctld.start(error);
        case Peer::RigsimTcp:
            return m_rigsim.start({QStringLiteral("--no-dbus")}, error);
        case Peer::Automation:
        case Peer::AutomationPtt:
            return m_rigsim.start({QStringLiteral("--no-tcp")}, error);
        }
        return false;
    }

    bool isTcp() const { return m_peer == Peer::Rigctld || m_peer == Peer::RigsimTcp; }
    bool isRigctld() const { return m_peer == Peer::Rigctld; }

    QByteArray setup() const
    {
        switch (m_peer) {
        case Peer::Rigctld:
            return "LINK=1\nTCPIP=127.0.0.1\nTCPPORT=" + QByteArray::number(m_rigctld.port()) +
                   "\nMACROTX=T 1\\\\n\nMACRORX=T 0\\\\n\n";
        case Peer::RigsimTcp:
            return "LINK=1\nTCPIP=127.0.0.1\nTCPPORT=" + QByteArray::number(m_rigsim.tcpPort()) +
                   "\n";
        case Peer::Automation:
            return "LINK=0\n";
        case Peer::AutomationPtt:
            return "LINK=0\nAUTOPTT=1\n";
        }
        return {};
    }

    bool waitKeyed(bool keyed)
    {
        if (isRigctld())
            return QTest::qWaitFor([&] { return m_rigctld.ptt() == (keyed ? "1" : "0"); }, WaitMs);
        return m_rigsim.waitForCommand(command(keyed), WaitMs);
    }

    QByteArray ptt() { return m_rigctld.ptt(); }
    QStringList log() { return m_rigsim.commands(); }

    // What rigsim logs after the death: receive when it was keyed, and on TCP the close.
    QStringList expectedAfter(const QStringList &before, bool keyed) const
    {
        QStringList after;
        if (keyed)
            after << command(false);
        if (m_peer == Peer::RigsimTcp) {
            QString close = before.value(0);
            after << close.replace(QLatin1String("tcp-connect "), QLatin1String("tcp-close "));
        }
        return after;
    }

    // Everything rigsim was told once the exchange is over.
    QStringList settledLog(int expected)
    {
        m_rigsim.waitForCommandCount(expected, WaitMs);
        // Nothing more may come; give it the chance.
        m_rigsim.waitForCommandCount(expected + 1, QuietMs);
        return m_rigsim.commands();
    }

private:
    QString command(bool keyed) const
    {
        const QString text = keyed ? QStringLiteral("\"TX;\"") : QStringLiteral("\"RX;\"");
        switch (m_peer) {
        case Peer::RigsimTcp:
            return QStringLiteral("tcp ") + text;
        case Peer::AutomationPtt:
            return QStringLiteral("dbus SetRigPTT %1").arg(keyed ? 1 : 0);
        default:
            return QStringLiteral("dbus SendRigCommand 43 0 0 0 ") + text;
        }
    }

    Peer m_peer = Peer::Rigctld;
    RigctldProcess m_rigctld;
    RigsimProcess m_rigsim;
};

// The built program on its footswitch, on the test's folders, with the rig's link.
class Station
{
public:
    // program: the built one unless given (a copy beside another guard).
    explicit Station(const QString &program = QStringLiteral(GORVIK_PATH)) : m_program(program) {}

    bool start(const Rig &rig, const QString &bus, VirtualDisplay *display, QString *error,
               bool guarded = true)
    {
        m_env.writeSettings("COMPORT=2\nAUTO=1\n" + rig.setup());
        if (!m_footswitch.create(error))
            return false;
        m_footswitch.mapPort(m_env.configFolder(), 2);
        m_program.setConfigFolder(m_env.configFolder());
        m_program.setRuntimeFolder(m_env.runtimeFolder());
        m_program.setBusAddress(rig.isTcp() ? QString() : bus);
        if (display) {
            m_program.setPlatform(QStringLiteral("xcb"));
            m_program.setEnvironmentValue(QStringLiteral("DISPLAY"), display->name());
        }
        QProcessEnvironment preload;
        m_footswitch.addTo(preload);
        for (const QString &name : preload.keys())
            m_program.setEnvironmentValue(name, preload.value(name));
        m_program.setErrorFile(m_env.path(QStringLiteral("stderr")));
        m_program.setChildSetup(noCoreDumps);
        if (!m_program.start(error))
            return false;
        // AUTO opens the port at start, after the link; the first ticks read the switch.
        if (!QTest::qWaitFor([&] { return m_footswitch.dsrReads() > 2; }, WaitMs)) {
            *error = QStringLiteral("the program did not open the footswitch's port");
            return false;
        }
        m_guard = ChildProcesses::childNamed(m_program.pid(), "gorvik-guard");
        if (guarded && m_guard < 0) {
            *error = QStringLiteral("the program has no guard");
            return false;
        }
        return true;
    }

    ProgramProcess &program() { return m_program; }
    VirtualFootswitch &footswitch() { return m_footswitch; }
    qint64 guard() const { return m_guard; }
    QStringList guardSaid() const
    {
        return GuardHarness::guardLines(m_env.path(QStringLiteral("stderr")));
    }
    QString errors() const
    {
        QFile file(m_env.path(QStringLiteral("stderr")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    TestEnvironment m_env;
    VirtualFootswitch m_footswitch;
    ProgramProcess m_program;
    qint64 m_guard = -1;
};

} // namespace

class tst_ProgramDeath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rigHearsReceive_data();
    void rigHearsReceive();
    void carriesOnWithoutItsGuard_data();
    void carriesOnWithoutItsGuard();

private:
    PrivateBus m_bus;
};

void tst_ProgramDeath::initTestCase()
{
    // The guard outlives its program by design; adopting it lets the test see it end.
    QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
}

void tst_ProgramDeath::rigHearsReceive_data()
{
    QTest::addColumn<Peer>("peer");
    QTest::addColumn<Death>("death");
    QTest::addColumn<bool>("keyed");
    const QList<std::pair<Peer, const char *>> peers{{Peer::Rigctld, "rigctld"},
                                                     {Peer::RigsimTcp, "rigsim TCP"},
                                                     {Peer::Automation, "rigsim automation"}};
    const QList<std::pair<Death, const char *>> deaths{{Death::Kill, "SIGKILL"},
                                                       {Death::Segv, "SIGSEGV"},
                                                       {Death::Abrt, "SIGABRT"},
                                                       {Death::Quit, "SIGQUIT"},
                                                       {Death::XServerKilled, "X server killed"},
                                                       {Death::NormalExit, "normal exit"}};
    for (const auto &[peer, peerName] : peers) {
        for (const auto &[death, deathName] : deaths) {
            for (const bool keyed : {true, false})
                QTest::addRow("%s, %s, %s", peerName, deathName, keyed ? "keyed" : "not keyed")
                    << peer << death << keyed;
        }
    }
    // The generic PTT call is the guard's receive when AUTO PTT is on.
    for (const bool keyed : {true, false})
        QTest::addRow("rigsim automation with AUTO PTT, SIGKILL, %s", keyed ? "keyed" : "not keyed")
            << Peer::AutomationPtt << Death::Kill << keyed;
}

void tst_ProgramDeath::rigHearsReceive()
{
    QFETCH(Peer, peer);
    QFETCH(Death, death);
    QFETCH(bool, keyed);
    QString error;
    Rig rig;
    QVERIFY2(rig.start(peer, &error), qPrintable(error));
    std::unique_ptr<VirtualDisplay> display;
    if (death == Death::XServerKilled) {
        display = std::make_unique<VirtualDisplay>();
        QVERIFY2(display->start(&error), qPrintable(error));
    }
    Station station;
    QVERIFY2(station.start(rig, m_bus.address(), display.get(), &error), qPrintable(error));
    // Out of reach of a signal to the program's group.
    QCOMPARE(::getpgid(pid_t(station.guard())), pid_t(station.guard()));

    station.footswitch().press();
    QVERIFY(rig.waitKeyed(true));
    if (!keyed) {
        station.footswitch().release();
        QVERIFY(rig.waitKeyed(false));
    }
    // Whatever the program was to send has gone out.
    QTest::qWait(QuietMs);
    const QStringList before = rig.log();

    qint64 deathNs = 0;
    if (death == Death::XServerKilled) {
        display->killServer();
        QVERIFY(station.program().waitForExit(WaitMs));
        // Seen a moment after it happened: the bound below is the looser for it.
        deathNs = GuardHarness::monotonicNs();
        QCOMPARE(station.program().exitStatus(), QProcess::NormalExit);
        QCOMPARE(station.program().exitCode(), 1);
    } else {
        deathNs = GuardHarness::monotonicNs();
        QVERIFY(station.program().sendSignal(signalOf(death)));
    }
    if (rig.isRigctld()) {
        const qint64 early = deathNs + UnkeyedWithinNs - GuardHarness::monotonicNs();
        if (early > 0)
            QThread::usleep(quint64(early / 1000));
        QCOMPARE(rig.ptt(), QByteArray("0"));
    }
    QVERIFY(station.program().waitForExit(WaitMs));
    if (endsNormally(death)) {
        QCOMPARE(station.program().exitStatus(), QProcess::NormalExit);
        QCOMPARE(station.program().exitCode(), 0);
        // The program ended its guard and collected it before it ended itself.
        QVERIFY2(::kill(pid_t(station.guard()), 0) != 0 && errno == ESRCH,
                 "the guard outlived a normal exit");
    } else if (death != Death::XServerKilled) {
        QCOMPARE(station.program().exitStatus(), QProcess::CrashExit);
    }

    int status = 0;
    QVERIFY2(ChildProcesses::waitGone(station.guard(), WaitMs, &status),
             "the guard outlived its program");
    QVERIFY2(status == -1 || (WIFEXITED(status) && WEXITSTATUS(status) == 0),
             qPrintable(QStringLiteral("guard status %1").arg(status)));

    if (rig.isRigctld()) {
        QCOMPARE(rig.ptt(), QByteArray("0"));
    } else {
        const QStringList after = rig.expectedAfter(before, keyed);
        const QStringList log = rig.settledLog(int(before.size() + after.size()));
        QCOMPARE(log.mid(before.size()), after);
    }
    // The guard speaks only when it unkeyed: the program's own exit unkeys by itself.
    const bool guardUnkeyed = keyed && !endsNormally(death);
    const QStringList said = station.guardSaid();
    QVERIFY2(said.size() == (guardUnkeyed ? 1 : 0), qPrintable(station.errors()));
    if (guardUnkeyed)
        QVERIFY2(said.constFirst().contains(QLatin1String("Gorvik ended while the rig was keyed; "
                                                          "unkeyed: ")),
                 qPrintable(said.constFirst()));
}

void tst_ProgramDeath::carriesOnWithoutItsGuard_data()
{
    QTest::addColumn<bool>("startFails");
    QTest::addColumn<QString>("said");
    QTest::newRow("the guard cannot start")
        << true << QStringLiteral("Cannot start the guard %1: it ended at once (exit status 3)");
    QTest::newRow("the guard is killed")
        << false
        << QStringLiteral("The guard that unkeys the rig if Gorvik dies has ended (killed by "
                          "signal 9 (Killed)); Gorvik carries on without it.");
}

void tst_ProgramDeath::carriesOnWithoutItsGuard()
{
    QFETCH(bool, startFails);
    QFETCH(QString, said);
    // A copy of the program finds the guard beside itself first: there, one that ends at once.
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("gorvik"));
    const QString guard = folder.filePath(QStringLiteral("gorvik-guard"));
    QVERIFY(QFile::copy(QStringLiteral(GORVIK_PATH), copy));
    {
        QFile script(guard);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexit 3\n");
    }
    QVERIFY(QFile::setPermissions(guard, QFile::ReadOwner | QFile::ExeOwner));
    if (startFails)
        said = said.arg(guard);

    QString error;
    Rig rig;
    QVERIFY2(rig.start(Peer::RigsimTcp, &error), qPrintable(error));
    Station station(startFails ? copy : QStringLiteral(GORVIK_PATH));
    QVERIFY2(station.start(rig, m_bus.address(), nullptr, &error, !startFails), qPrintable(error));
    if (startFails) {
        QCOMPARE(station.guard(), -1);
    } else {
        QCOMPARE(::kill(pid_t(station.guard()), SIGKILL), 0);
        int status = 0;
        QVERIFY(ChildProcesses::waitGone(station.guard(), WaitMs, &status));
    }
    // Said once, on standard error as in a box.
    QTRY_VERIFY_WITH_TIMEOUT(station.errors().contains(said), WaitMs);

    for (const bool keyed : {true, false}) {
        station.footswitch().setPressed(keyed);
        QVERIFY(rig.waitKeyed(keyed));
    }
    QCOMPARE(station.errors().count(said), 1);
    QVERIFY(station.program().sendSignal(SIGTERM));
    QVERIFY(station.program().waitForExit(WaitMs));
    QCOMPARE(station.program().exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_ProgramDeath)
#include "tst_programdeath.moc"
