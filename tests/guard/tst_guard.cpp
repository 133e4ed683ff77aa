// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ChildProcesses.h"
#include "GuardHarness.h"
#include "PrivateBus.h"
#include "RigctldProcess.h"
#include "RigsimProcess.h"
#include "guard/GuardClient.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

namespace {

// Generous: the machine is shared, and nothing here is a measure of speed.
constexpr int WaitMs = 15000;
// How long after the program's death the rig may still be keyed.
constexpr qint64 UnkeyedWithinNs = 100'000'000;
// For things that must not happen: long enough for them to have happened.
constexpr int QuietMs = 300;

const QString Guard = QStringLiteral(GORVIK_GUARD_PATH);

bool startGuard(GuardClient &guard, QString *error)
{
    guard.setProgram(Guard);
    return guard.start(error);
}

// The rig's side of a row, started for it: rigctld, or rigsim on TCP or on a private bus.
class Peer
{
public:
    bool start(const QString &kind, QString *error)
    {
        m_kind = kind;
        if (kind == QLatin1String("rigctld")) {
            m_link = {QStringLiteral("tcp"), QString(), QStringLiteral("T 1\n"),
                      QStringLiteral("T 0\n")};
            if (!m_rigctld.start(error))
                return false;
            m_link[1] = QString::number(m_rigctld.port());
            return true;
        }
        if (kind == QLatin1String("rigsim TCP")) {
            if (!m_rigsim.start({QStringLiteral("--no-dbus")}, error))
                return false;
            m_link = {QStringLiteral("tcp"), QString::number(m_rigsim.tcpPort()),
                      QStringLiteral("TX;"), QStringLiteral("RX;")};
            return true;
        }
        const bool setRigPtt = kind.contains(QLatin1String("SetRigPTT"));
        if (!m_bus.start(error) || !m_rigsim.start({QStringLiteral("--no-tcp")}, error))
            return false;
        // One kind on the bus's own address, the other on the session bus it stands for.
        m_link = {QStringLiteral("bus"), setRigPtt ? m_bus.address() : QStringLiteral("session"),
                  setRigPtt ? QStringLiteral("ptt") : QStringLiteral("command"),
                  QStringLiteral("TX;"), QStringLiteral("RX;")};
        return true;
    }

    QStringList link() const { return m_link; }

    // What the guard says it did when it unkeyed here.
    QString guardSays() const
    {
        QString done;
        if (m_kind == QLatin1String("rigctld"))
            done = QStringLiteral("sent the 4 receive bytes to the rig server 127.0.0.1:%1")
                       .arg(m_rigctld.port());
        else if (m_kind == QLatin1String("rigsim TCP"))
            done = QStringLiteral("sent the 3 receive bytes to the rig server 127.0.0.1:%1")
                       .arg(m_rigsim.tcpPort());
        else if (m_kind.contains(QLatin1String("SetRigPTT")))
            done = QStringLiteral("SetRigPTT(0) on net.corvane.Varnex /RigCommands: done");
        else
            done = QStringLiteral("SendRigCommand(43, 0, 0, 0, receive text) on "
                                  "net.corvane.Varnex /RigCommands: done");
        return QStringLiteral("gorvik-guard: Gorvik ended while the rig was keyed; unkeyed: ") +
               done + QLatin1Char('.');
    }
    bool isRigctld() const { return m_kind == QLatin1String("rigctld"); }
    QByteArray ptt() { return m_rigctld.ptt(); }

    QString keyCommand() const { return rigsimCommand(true); }
    QString unkeyCommand() const { return rigsimCommand(false); }
    bool waitForCommand(const QString &line) { return m_rigsim.waitForCommand(line, WaitMs); }

    // Everything rigsim was told, once the exchange is over: on TCP the close ends it.
    QStringList finalLog()
    {
        if (m_kind == QLatin1String("rigsim TCP"))
            m_rigsim.waitForCommand(closeLine(), WaitMs);
        // Nothing more may come; give it the chance.
        m_rigsim.waitForCommandCount(m_rigsim.commands().size() + 1, QuietMs);
        return m_rigsim.commands();
    }

    // The whole exchange as rigsim logs it: one key, one unkey, on the one connection.
    QStringList expectedLog()
    {
        if (m_kind == QLatin1String("rigsim TCP"))
            return {openLine(), keyCommand(), unkeyCommand(), closeLine()};
        return {QStringLiteral("dbus RigCommands"), keyCommand(), unkeyCommand()};
    }

private:
    QString rigsimCommand(bool keyed) const
    {
        const QString text = keyed ? QStringLiteral("\"TX;\"") : QStringLiteral("\"RX;\"");
        if (m_kind == QLatin1String("rigsim TCP"))
            return QStringLiteral("tcp ") + text;
        if (m_kind.contains(QLatin1String("SetRigPTT")))
            return QStringLiteral("dbus SetRigPTT %1").arg(keyed ? 1 : 0);
        return QStringLiteral("dbus SendRigCommand 43 0 0 0 ") + text;
    }

    QString openLine()
    {
        const QStringList log = m_rigsim.commands();
        return log.isEmpty() ? QString() : log.constFirst();
    }

    QString closeLine()
    {
        QString line = openLine();
        return line.replace(QLatin1String("tcp-connect "), QLatin1String("tcp-close "));
    }

    QString m_kind;
    QStringList m_link;
    RigctldProcess m_rigctld;
    PrivateBus m_bus;
    RigsimProcess m_rigsim;
};

} // namespace

// The guard unkeys the rig when its program dies while keyed, however it dies, and stays
// out of the way otherwise.
class tst_Guard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unkeysWhenTheProgramDies_data();
    void unkeysWhenTheProgramDies();
    void signalToTheGuard_data();
    void signalToTheGuard();
    void serverSeesTheCloseOnceBothClose_data();
    void serverSeesTheCloseOnceBothClose();
    void newConnectionTakesTheOldOnesPlace();
    void startSaysWhatWentWrong_data();
    void startSaysWhatWentWrong();
    void refusesToRunByHand();

private:
    QTemporaryDir m_dir;
    int m_row = 0;
};

void tst_Guard::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The guard outlives its program by design; adopting it lets the test see it end.
    QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
}

void tst_Guard::unkeysWhenTheProgramDies_data()
{
    QTest::addColumn<QString>("peer");
    QTest::addColumn<QString>("death");
    QTest::addColumn<bool>("keyed");
    // exit1 is what the toolkit does when the display goes away: exit(1), no destructors.
    const QStringList deaths{QStringLiteral("SIGKILL"), QStringLiteral("SIGSEGV"),
                             QStringLiteral("SIGABRT"), QStringLiteral("SIGQUIT"),
                             QStringLiteral("exit1"),   QStringLiteral("normal")};
    const QStringList peers{QStringLiteral("rigctld"), QStringLiteral("rigsim TCP"),
                            QStringLiteral("rigsim bus SetRigPTT"),
                            QStringLiteral("rigsim bus SendRigCommand")};
    for (const QString &peer : peers) {
        for (const QString &death : deaths) {
            for (const bool keyed : {true, false})
                QTest::addRow("%s, %s, %s", qPrintable(peer), qPrintable(death),
                              keyed ? "keyed" : "not keyed")
                    << peer << death << keyed;
        }
    }
}

void tst_Guard::unkeysWhenTheProgramDies()
{
    QFETCH(QString, peer);
    QFETCH(QString, death);
    QFETCH(bool, keyed);
    QString error;
    Peer rig;
    QVERIFY2(rig.start(peer, &error), qPrintable(error));
    const QString errorFile = m_dir.filePath(QStringLiteral("stderr-%1").arg(++m_row));
    GuardHarness program(QStringLiteral(GUARDHARNESS_PATH), Guard);
    QVERIFY2(program.start(rig.link(), errorFile, &error), qPrintable(error));
    // Out of reach of a signal to the program's group.
    QCOMPARE(::getpgid(program.guardPid()), program.guardPid());

    QVERIFY(program.request("key", "keyed"));
    if (rig.isRigctld())
        QTRY_COMPARE_WITH_TIMEOUT(rig.ptt(), QByteArray("1"), WaitMs);
    else
        QVERIFY(rig.waitForCommand(rig.keyCommand()));
    if (!keyed) {
        QVERIFY(program.request("unkey", "unkeyed"));
        if (rig.isRigctld())
            QTRY_COMPARE_WITH_TIMEOUT(rig.ptt(), QByteArray("0"), WaitMs);
        else
            QVERIFY(rig.waitForCommand(rig.unkeyCommand()));
    }

    const qint64 deathNs = program.die(death);
    QVERIFY(deathNs > 0);
    QVERIFY(program.endedAs(death));
    if (rig.isRigctld()) {
        const qint64 early = deathNs + UnkeyedWithinNs - GuardHarness::monotonicNs();
        if (early > 0)
            QThread::usleep(quint64(early / 1000));
        QCOMPARE(rig.ptt(), QByteArray("0"));
    }

    int status = 0;
    QVERIFY2(ChildProcesses::waitGone(program.guardPid(), WaitMs, &status),
             "the guard outlived its program");
    // -1: collected by the harness itself, which waits for it on a normal exit.
    QVERIFY2(status == -1 || (WIFEXITED(status) && WEXITSTATUS(status) == 0),
             qPrintable(QStringLiteral("guard status %1").arg(status)));

    if (!rig.isRigctld())
        QCOMPARE(rig.finalLog(), rig.expectedLog());
    else
        QCOMPARE(rig.ptt(), QByteArray("0"));

    // One line when it unkeyed, none otherwise.
    QCOMPARE(GuardHarness::guardLines(errorFile),
             keyed ? QStringList{rig.guardSays()} : QStringList());
}

void tst_Guard::signalToTheGuard_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("unkeys");
    // What a closing terminal or session sends its group: the guard is in no such group,
    // and ignores them anyway.
    QTest::newRow("SIGINT") << int(SIGINT) << false << false;
    QTest::newRow("SIGHUP") << int(SIGHUP) << false << false;
    // Asked to end, it unkeys first: a hung program may be killed next.
    QTest::newRow("SIGTERM") << int(SIGTERM) << true << true;
    QTest::newRow("SIGKILL") << int(SIGKILL) << true << false;
    QTest::newRow("SIGSEGV") << int(SIGSEGV) << true << false;
}

void tst_Guard::signalToTheGuard()
{
    QFETCH(int, signal);
    QFETCH(bool, ends);
    QFETCH(bool, unkeys);
    RigsimProcess rigsim;
    QString error;
    QVERIFY2(rigsim.start({QStringLiteral("--no-dbus")}, &error), qPrintable(error));
    GuardClient guard;
    QVERIFY2(startGuard(guard, &error), qPrintable(error));
    QSignalSpy lost(&guard, &GuardClient::lost);
    const pid_t pid = pid_t(guard.processId());
    QCOMPARE(::getpgid(pid), pid);
    QVERIFY(::getpgid(pid) != ::getpgrp());
    QTcpSocket link;
    link.connectToHost(QHostAddress::LocalHost, rigsim.tcpPort());
    QVERIFY(link.waitForConnected(WaitMs));
    QVERIFY(guard.setTcpRecipe(int(link.socketDescriptor()), "RX;"));
    QVERIFY(guard.setKeyed(true));

    QCOMPARE(::kill(pid, signal), 0);
    const QString unkey = QStringLiteral("tcp \"RX;\"");
    if (!ends) {
        QVERIFY(!lost.wait(QuietMs));
        QVERIFY(guard.isRunning());
        QVERIFY(!rigsim.waitForCommand(unkey, QuietMs));
        QVERIFY(guard.setKeyed(false));
        return;
    }
    QVERIFY(lost.wait(WaitMs));
    QCOMPARE(lost.size(), 1);
    const QString reason = lost.constFirst().constFirst().toString();
    QVERIFY2(reason.contains(QStringLiteral("killed by signal %1").arg(signal)),
             qPrintable(reason));
    QCOMPARE(rigsim.waitForCommand(unkey, unkeys ? WaitMs : QuietMs), unkeys);
    QVERIFY(!guard.isRunning());
    // Collected: no zombie left behind.
    QVERIFY(::kill(pid, 0) != 0 && errno == ESRCH);
    // The program carries on; the guard's calls just say it is not there.
    QVERIFY(!guard.setKeyed(false));
    QVERIFY(!guard.errorString().isEmpty());
}

void tst_Guard::serverSeesTheCloseOnceBothClose_data()
{
    QTest::addColumn<bool>("dropFirst");
    QTest::newRow("drop, then close") << true;
    QTest::newRow("close, then drop") << false;
}

void tst_Guard::serverSeesTheCloseOnceBothClose()
{
    QFETCH(bool, dropFirst);
    RigsimProcess rigsim;
    QString error;
    QVERIFY2(rigsim.start({QStringLiteral("--no-dbus")}, &error), qPrintable(error));
    GuardClient guard;
    QVERIFY2(startGuard(guard, &error), qPrintable(error));

    QTcpSocket link;
    link.connectToHost(QHostAddress::LocalHost, rigsim.tcpPort());
    QVERIFY(link.waitForConnected(WaitMs));
    const QString peer = QStringLiteral("127.0.0.1:%1").arg(link.localPort());
    QVERIFY(rigsim.waitForCommand(QStringLiteral("tcp-connect ") + peer));
    QVERIFY(guard.setTcpRecipe(int(link.socketDescriptor()), "RX;"));

    const QString close = QStringLiteral("tcp-close ") + peer;
    if (dropFirst)
        QVERIFY(guard.dropTcpSocket());
    else
        link.close();
    QVERIFY(!rigsim.waitForCommand(close, QuietMs));
    if (dropFirst)
        link.close();
    else
        QVERIFY(guard.dropTcpSocket());
    QVERIFY(rigsim.waitForCommand(close, WaitMs));
    // Nothing was sent on it but the close.
    QCOMPARE(rigsim.commands(), QStringList({QStringLiteral("tcp-connect ") + peer, close}));
}

void tst_Guard::newConnectionTakesTheOldOnesPlace()
{
    RigsimProcess rigsim;
    QString error;
    QVERIFY2(rigsim.start({QStringLiteral("--no-dbus")}, &error), qPrintable(error));
    auto guard = std::make_unique<GuardClient>();
    QVERIFY2(startGuard(*guard, &error), qPrintable(error));

    QTcpSocket first;
    first.connectToHost(QHostAddress::LocalHost, rigsim.tcpPort());
    QVERIFY(first.waitForConnected(WaitMs));
    const QString firstPeer = QStringLiteral("127.0.0.1:%1").arg(first.localPort());
    QVERIFY(rigsim.waitForCommand(QStringLiteral("tcp-connect ") + firstPeer));
    QVERIFY(guard->setTcpRecipe(int(first.socketDescriptor()), "RX;"));
    // A program that forgets to drop the old socket before its next connection, which
    // may well get the same descriptor number.
    first.close();
    QTcpSocket second;
    second.connectToHost(QHostAddress::LocalHost, rigsim.tcpPort());
    QVERIFY(second.waitForConnected(WaitMs));
    const QString secondPeer = QStringLiteral("127.0.0.1:%1").arg(second.localPort());
    QVERIFY(rigsim.waitForCommand(QStringLiteral("tcp-connect ") + secondPeer));
    QVERIFY(guard->setTcpRecipe(int(second.socketDescriptor()), "RX;"));
    QVERIFY(rigsim.waitForCommand(QStringLiteral("tcp-close ") + firstPeer, WaitMs));

    // The program ends while keyed: the unkey goes on the second connection.
    QVERIFY(guard->setKeyed(true));
    guard.reset();
    QVERIFY(rigsim.waitForCommand(QStringLiteral("tcp-close ") + secondPeer, WaitMs));
    QCOMPARE(rigsim.commands(),
             QStringList({QStringLiteral("tcp-connect ") + firstPeer,
                          QStringLiteral("tcp-connect ") + secondPeer,
                          QStringLiteral("tcp-close ") + firstPeer, QStringLiteral("tcp \"RX;\""),
                          QStringLiteral("tcp-close ") + secondPeer}));
}

void tst_Guard::startSaysWhatWentWrong_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("says");
    QTest::newRow("missing") << QStringLiteral("/nonexistent/gorvik-guard")
                             << QStringLiteral("No such file or directory");
    const QString plainFile = m_dir.filePath(QStringLiteral("not-a-program"));
    QFile file(plainFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QTest::newRow("not executable") << plainFile << QStringLiteral("Permission denied");
    QTest::newRow("not the guard")
        << QStringLiteral("/bin/true") << QStringLiteral("it ended at once (exit status 0)");
}

void tst_Guard::startSaysWhatWentWrong()
{
    QFETCH(QString, program);
    QFETCH(QString, says);
    GuardClient guard;
    guard.setProgram(program);
    QString error;
    QVERIFY(!guard.start(&error));
    QVERIFY2(error.contains(program) && error.contains(says), qPrintable(error));
    QVERIFY(!guard.isRunning());
    QVERIFY(!guard.setKeyed(true));
}

void tst_Guard::refusesToRunByHand()
{
    QProcess guard;
    guard.start(Guard, {});
    QVERIFY(guard.waitForFinished(WaitMs));
    QCOMPARE(guard.exitStatus(), QProcess::NormalExit);
    QCOMPARE(guard.exitCode(), 2);
    QVERIFY(guard.readAllStandardError().contains("not run by hand"));
}

QTEST_GUILESS_MAIN(tst_Guard)
#include "tst_guard.moc"
