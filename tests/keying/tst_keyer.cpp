// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "PrivateBus.h"
#include "RigsimProcess.h"
#include "core/PttState.h"
#include "keying/AutomationService.h"
#include "keying/Keyer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <sys/socket.h>

using namespace std::chrono_literals;

namespace {

// A keyer with the default command texts, and what it reports.
struct Station
{
    Station() { keyer.setCommands(QStringLiteral("RX;"), QStringLiteral("TX;")); }

    // Asks for the change as the operator does and waits for its answer: true once the
    // rig was told, false with the failure's text.
    bool change(bool keyed, QString &error)
    {
        const qsizetype before = failures.size();
        keyer.setPtt(keyed);
        (void)QTest::qWaitFor([&] { return keyer.isKeyed() == keyed || failures.size() > before; },
                              5000);
        if (failures.size() > before) {
            error = failures.last().value(0).toString();
            return false;
        }
        return keyer.isKeyed() == keyed;
    }

    // Every pttChanged() so far, in order.
    QList<bool> pttReports() const
    {
        QList<bool> reports;
        for (const QList<QVariant> &report : ptt)
            reports << report.at(0).toBool();
        return reports;
    }

    Keyer keyer;
    QSignalSpy ptt{&keyer, &Keyer::pttChanged};
    QSignalSpy failures{&keyer, &Keyer::failure};
    QSignalSpy notices{&keyer, &Keyer::notice};
    QSignalSpy recoveries{&keyer, &Keyer::recovered};
};

// How a rig server treats each connection it takes.
enum class Drop
{
    Never,
    AtOnce,
    // Reads what comes first, then resets the connection.
    ResetAfterFirstBytes,
    // Closes it after half a second: once the connect has settled, well before the link
    // has proved itself.
    AfterAMoment,
};

// A rig server on 127.0.0.1 that drops each new connection as it is told, and notes when
// each came and what it heard.
struct DroppingServer
{
    DroppingServer()
    {
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            while (QTcpSocket *peer = server.nextPendingConnection())
                take(peer);
        });
        clock.start();
    }

    void take(QTcpSocket *peer)
    {
        arrivals << clock.elapsed();
        peers << peer;
        QObject::connect(peer, &QTcpSocket::readyRead, peer, [this, peer] {
            heard += peer->readAll();
            if (drop == Drop::ResetAfterFirstBytes) {
                const linger reset{1, 0};
                ::setsockopt(int(peer->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset,
                             sizeof reset);
                peer->abort();
            }
        });
        if (drop == Drop::AtOnce)
            peer->close();
        else if (drop == Drop::AfterAMoment)
            QTimer::singleShot(500ms, peer, [peer] { peer->close(); });
    }

    // For a failure's message.
    QString arrivalsText() const
    {
        QStringList times;
        for (const qint64 at : arrivals)
            times << QString::number(at);
        return QStringLiteral("connections at %1 ms").arg(times.join(QStringLiteral(", ")));
    }

    // From now on, each new connection is dropped; the clock starts again.
    void startDropping(Drop how)
    {
        drop = how;
        arrivals.clear();
        heard.clear();
        clock.restart();
    }

    QTcpServer server;
    Drop drop = Drop::Never;
    QElapsedTimer clock;
    // When each connection came, on the clock.
    QList<qint64> arrivals;
    // The server's own sockets, in the order they came.
    QList<QTcpSocket *> peers;
    QByteArray heard;
};

} // namespace

class tst_Keyer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void automationKeying_data();
    void automationKeying();
    void askedAndToldKeptApart();
    void repeatedStateSendsAgain();
    void loadedSettingsSendNothing();
    void serviceAbsentAtStartThenPresent();
    void serviceComesBackAfterRestart();
    void undeliveredReceiveIsRetried();
    void hungServiceFails();

    void tcpNotConnectedFails();
    void tcpSendsTextsAsTheyStand_data();
    void tcpSendsTextsAsTheyStand();
    void tcpServerClosesAndIsReconnected();
    void tcpDroppingServerIsNotHammered_data();
    void tcpDroppingServerIsNotHammered();
    void tcpLinkThatStaysUpStartsTheWaitsOver();
    void tcpReceivedDataIsDropped();

private:
    void findService(Station &station);
    void openTcp(Station &station, QTcpServer &server);
    bool keyThenDrop(Station &station, DroppingServer &server, Drop drop);
    void connectTcp(Station &station, QTcpServer &server, QTcpSocket *&peer);

    PrivateBus m_bus;
    RigsimProcess m_rigsim;
};

void tst_Keyer::initTestCase()
{
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
}

void tst_Keyer::cleanup()
{
    m_rigsim.stop();
}

void tst_Keyer::findService(Station &station)
{
    station.keyer.findAutomationService();
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus RigCommands")));
    m_rigsim.takeCommands();
}

void tst_Keyer::automationKeying_data()
{
    QTest::addColumn<bool>("autoPtt");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QString>("keyed");
    QTest::addColumn<QString>("unkeyed");

    // clang-format off
    QTest::newRow("command texts") << false << "RX;" << "TX;"
                                   << "dbus SendRigCommand 43 0 0 0 \"TX;\""
                                   << "dbus SendRigCommand 43 0 0 0 \"RX;\"";
    QTest::newRow("texts are trimmed of spaces") << false << " RX; " << "  TX;  "
                                                 << "dbus SendRigCommand 43 0 0 0 \"TX;\""
                                                 << "dbus SendRigCommand 43 0 0 0 \"RX;\"";
    QTest::newRow("only spaces are trimmed") << false << "\tRX;" << "TX;\t"
                                             << "dbus SendRigCommand 43 0 0 0 \"TX;\\x09\""
                                             << "dbus SendRigCommand 43 0 0 0 \"\\x09RX;\"";
    QTest::newRow("empty text is still sent") << false << "" << ""
                                              << "dbus SendRigCommand 43 0 0 0 \"\""
                                              << "dbus SendRigCommand 43 0 0 0 \"\"";
    QTest::newRow("generic PTT") << true << "RX;" << "TX;"
                                 << "dbus SetRigPTT 1" << "dbus SetRigPTT 0";
    // clang-format on
}

void tst_Keyer::automationKeying()
{
    QFETCH(bool, autoPtt);
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QVERIFY(m_rigsim.start());
    Station station;
    station.keyer.setAutoPtt(autoPtt);
    station.keyer.setCommands(rx, tx);
    findService(station);

    QString error;
    QVERIFY2(station.change(true, error), qPrintable(error));
    QVERIFY(station.keyer.isKeyed());
    QCOMPARE(station.pttReports(), QList<bool>({true}));
    QVERIFY(station.change(false, error));
    QVERIFY(!station.keyer.isKeyed());
    QCOMPARE(station.pttReports(), QList<bool>({true, false}));

    QVERIFY(m_rigsim.waitForCommandCount(2));
    QFETCH(QString, keyed);
    QFETCH(QString, unkeyed);
    QCOMPARE(m_rigsim.takeCommands(), QStringList({keyed, unkeyed}));
}

// The state follows the service's answer, not the call: until then only the request is
// known.
void tst_Keyer::askedAndToldKeptApart()
{
    QVERIFY(m_rigsim.start());
    Station station;
    findService(station);
    station.keyer.setPtt(true);
    QVERIFY(station.keyer.wantsKeyed());
    QVERIFY(!station.keyer.isKeyed());
    QCOMPARE(station.keyer.pttState(), PttState::Receive);
    QCOMPARE(station.pttReports(), QList<bool>());
    QTRY_VERIFY(station.keyer.isKeyed());
    QCOMPARE(station.keyer.pttState(), PttState::Transmit);
    QCOMPARE(station.pttReports(), QList<bool>({true}));
}

void tst_Keyer::repeatedStateSendsAgain()
{
    QVERIFY(m_rigsim.start());
    Station station;
    findService(station);
    QString error;
    QVERIFY(station.change(false, error));
    QVERIFY(station.change(false, error));
    QVERIFY(m_rigsim.waitForCommandCount(2));
    QCOMPARE(m_rigsim.takeCommands(),
             QStringList(2, QStringLiteral("dbus SendRigCommand 43 0 0 0 \"RX;\"")));
    // The state did not change, so nothing is reported.
    QCOMPARE(station.pttReports(), QList<bool>());
}

// What the load hands the keyer reaches neither the rig nor the PTT state.
void tst_Keyer::loadedSettingsSendNothing()
{
    QVERIFY(m_rigsim.start());
    Station station;
    findService(station);
    QSignalSpy links(&station.keyer, &Keyer::linkChanged);
    station.keyer.setLink(LinkMode::Tcp);
    station.keyer.setLink(LinkMode::Automation);
    station.keyer.setCommands(QStringLiteral("R;"), QStringLiteral("T;"));
    station.keyer.setAutoPtt(true);
    station.keyer.setServer(QStringLiteral("127.0.0.1"), QStringLiteral("9200"));
    QCOMPARE(links.size(), 2);
    QTest::qWait(200);
    QCOMPARE(m_rigsim.commands(), QStringList());
    QVERIFY(!station.keyer.isKeyed());
    QCOMPARE(station.pttReports(), QList<bool>());
    QCOMPARE(station.failures.size(), 0);
}

void tst_Keyer::serviceAbsentAtStartThenPresent()
{
    Station station;
    // Quietly: a missing service is no failure at start.
    station.keyer.findAutomationService();
    QCOMPARE(station.failures.size(), 0);

    // Still absent: the PTT change is an error and nothing is recorded.
    QString error;
    QVERIFY(!station.change(true, error));
    QVERIFY2(error.contains(QLatin1String(AutomationService::Name)), qPrintable(error));
    QVERIFY(!station.keyer.isKeyed());
    QCOMPARE(station.pttReports(), QList<bool>());

    QVERIFY(m_rigsim.start());
    QVERIFY2(station.change(true, error), qPrintable(error));
    QVERIFY(station.keyer.isKeyed());
    QCOMPARE(station.pttReports(), QList<bool>({true}));
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\"")));
}

void tst_Keyer::serviceComesBackAfterRestart()
{
    QVERIFY(m_rigsim.start());
    Station station;
    findService(station);
    m_rigsim.stop();
    QString error;
    QVERIFY(!station.change(true, error));
    QVERIFY(!station.keyer.isKeyed());

    QVERIFY(m_rigsim.start());
    QVERIFY2(station.change(true, error), qPrintable(error));
    QVERIFY(station.keyer.isKeyed());
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\"")));
}

// A receive that fails leaves the rig counted as keyed, shown as a state of its own, and
// is sent again until the rig hears it.
void tst_Keyer::undeliveredReceiveIsRetried()
{
    QVERIFY(m_rigsim.start());
    Station station;
    findService(station);
    QString error;
    QVERIFY(station.change(true, error));
    m_rigsim.stop();
    QVERIFY(m_rigsim.start({QStringLiteral("--fail")}));

    for (bool autoPtt : {false, true}) {
        station.keyer.setAutoPtt(autoPtt);
        error.clear();
        QVERIFY(!station.change(false, error));
        QVERIFY(!error.isEmpty());
        QVERIFY(station.keyer.isKeyed());
        QCOMPARE(station.keyer.pttState(), PttState::ReceiveNotDelivered);
        QCOMPARE(station.pttReports(), QList<bool>({true}));
    }

    const qsizetype failures = station.failures.size();
    m_rigsim.stop();
    QVERIFY(m_rigsim.start());
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus SetRigPTT 0"), 15000));
    QTRY_VERIFY(!station.keyer.isKeyed());
    QCOMPARE(station.keyer.pttState(), PttState::Receive);
    QCOMPARE(station.pttReports(), QList<bool>({true, false}));
    // Tried again quietly: the operator has been told.
    QCOMPARE(station.failures.size(), failures);
}

void tst_Keyer::hungServiceFails()
{
    QVERIFY(m_rigsim.start({QStringLiteral("--hang")}));
    Station station;
    station.keyer.findAutomationService();
    QString error;
    QVERIFY(!station.change(true, error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!station.keyer.isKeyed());
    QCOMPARE(station.pttReports(), QList<bool>());
}

// Through the keyer's own connect, as OPEN does it.
void tst_Keyer::openTcp(Station &station, QTcpServer &server)
{
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    station.keyer.setLink(LinkMode::Tcp);
    station.keyer.setServer(QStringLiteral("127.0.0.1"), QString::number(server.serverPort()));
    QSignalSpy opened(&station.keyer, &Keyer::linkOpened);
    station.keyer.openLink();
    QTRY_COMPARE(opened.size(), 1);
    QCOMPARE(opened.at(0).at(0).toBool(), true);
    QVERIFY(station.keyer.isConnected());
}

void tst_Keyer::connectTcp(Station &station, QTcpServer &server, QTcpSocket *&peer)
{
    openTcp(station, server);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(server.hasPendingConnections());
    peer = server.nextPendingConnection();
}

void tst_Keyer::tcpNotConnectedFails()
{
    Station station;
    station.keyer.setLink(LinkMode::Tcp);
    station.keyer.setServer(QStringLiteral("127.0.0.1"), QStringLiteral("4532"));
    QString error;
    // Nobody hears it: a failure, and the state stays what the rig was last told.
    QVERIFY(!station.change(true, error));
    QCOMPARE(error, "The TCP link to the rig server 127.0.0.1:4532 is not connected.");
    QVERIFY(!station.keyer.isKeyed());
    QCOMPARE(station.pttReports(), QList<bool>());
    QCOMPARE(station.failures.size(), 1);
    QCOMPARE(station.keyer.tcpLink().socket().state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(station.keyer.tcpLink().socket().bytesToWrite(), 0);
}

void tst_Keyer::tcpSendsTextsAsTheyStand_data()
{
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QByteArray>("wire");

    // clang-format off
    QTest::newRow("plain") << "TX;" << QByteArray("TX;");
    QTest::newRow("spaces kept") << "  TX;  " << QByteArray("  TX;  ");
    QTest::newRow("no terminator added") << "FA00014250000;TX1;" << QByteArray("FA00014250000;TX1;");
    QTest::newRow("non-ASCII as UTF-8") << QString::fromUtf8("TX;é") << QByteArray("TX;\xc3\xa9");
    // clang-format on
}

void tst_Keyer::tcpSendsTextsAsTheyStand()
{
    QFETCH(QString, tx);
    Station station;
    station.keyer.setCommands(QStringLiteral("RX;"), tx);
    QTcpServer server;
    QTcpSocket *peer = nullptr;
    connectTcp(station, server, peer);
    QVERIFY(peer);

    QString error;
    QVERIFY2(station.change(true, error), qPrintable(error));
    QFETCH(QByteArray, wire);
    QByteArray received;
    QTRY_COMPARE((received += peer->readAll()), wire);
    QCOMPARE(station.pttReports(), QList<bool>({true}));
    QCOMPARE(station.failures.size(), 0);
}

// The server closes while the rig is keyed: said once, refused meanwhile, connected again
// in the background, and receive is the first thing the new connection carries.
void tst_Keyer::tcpServerClosesAndIsReconnected()
{
    Station station;
    QTcpServer server;
    QTcpSocket *peer = nullptr;
    connectTcp(station, server, peer);
    QVERIFY(peer);
    QString error;
    QVERIFY(station.change(true, error));
    QByteArray first;
    QTRY_COMPARE((first += peer->readAll()), "TX;");
    QSignalSpy connected(&station.keyer, &Keyer::connectedChanged);
    peer->close();
    QTRY_VERIFY(!station.keyer.isConnected());
    QCOMPARE(connected.size(), 1);
    QCOMPARE(connected.at(0).at(0).toBool(), false);
    QCOMPARE(station.notices.size(), 1);
    QVERIFY2(station.notices.first().value(0).toString().contains("may still be transmitting"),
             qPrintable(station.notices.first().value(0).toString()));
    QVERIFY(station.keyer.isReconnecting());

    QVERIFY(!station.change(true, error));
    QVERIFY2(error.contains("reconnects"), qPrintable(error));
    QVERIFY(station.keyer.isKeyed());

    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 5000);
    QTcpSocket *again = server.nextPendingConnection();
    QTRY_VERIFY(station.keyer.isConnected() && !station.keyer.isReconnecting());
    QByteArray received;
    QTRY_COMPARE((received += again->readAll()), "RX;");
    QVERIFY(!station.keyer.isKeyed());
    QCOMPARE(station.recoveries.size(), 1);
    QCOMPARE(station.notices.size(), 1);
    QVERIFY(station.change(true, error));
    QTRY_COMPARE((received += again->readAll()), "RX;TX;");
}

// Keys the rig on a connection the server keeps, then the server closes it and drops each
// new one as told.
bool tst_Keyer::keyThenDrop(Station &station, DroppingServer &server, Drop drop)
{
    openTcp(station, server.server);
    QString error;
    if (QTest::currentTestFailed() || !station.change(true, error))
        return false;
    if (!QTest::qWaitFor([&] { return server.heard == "TX;"; }))
        return false;
    server.startDropping(drop);
    server.peers.first()->close();
    return true;
}

void tst_Keyer::tcpDroppingServerIsNotHammered_data()
{
    QTest::addColumn<int>("drop");
    QTest::newRow("closes each connection at once") << int(Drop::AtOnce);
    QTest::newRow("resets each after its first bytes") << int(Drop::ResetAfterFirstBytes);
    QTest::newRow("closes each after half a second") << int(Drop::AfterAMoment);
}

// The server takes each connection and drops it before the link has proved itself: the
// waits between the attempts go on growing instead of starting over at each connection,
// receive is all the rig hears, and the operator's OPEN starts the waits over.
void tst_Keyer::tcpDroppingServerIsNotHammered()
{
    QFETCH(int, drop);
    Station station;
    DroppingServer server;
    QVERIFY(keyThenDrop(station, server, Drop(drop)));

    QTest::qWait(6000);
    // Waits of 0.5, 1 and 2 s and their connects: three connections in six seconds, where
    // starting over at each would make six or more.
    const QList<qint64> &arrivals = server.arrivals;
    const QString when = server.arrivalsText();
    QVERIFY2(arrivals.size() >= 2 && arrivals.size() <= 4, qPrintable(when));
    // Each wait twice the one before; a timer may fire a little early.
    QVERIFY2(arrivals.at(1) - arrivals.at(0) >= 900, qPrintable(when));
    if (arrivals.size() > 2)
        QVERIFY2(arrivals.at(2) - arrivals.at(1) >= 1800, qPrintable(when));
    QCOMPARE(server.heard, QByteArray("RX;").repeated(server.heard.size() / 3));

    // The operator's OPEN starts over: its connection is dropped too, and the next attempt
    // follows after the first wait, not after four or eight seconds.
    const qsizetype before = server.arrivals.size();
    QSignalSpy opened(&station.keyer, &Keyer::linkOpened);
    station.keyer.openLink();
    QTRY_COMPARE(opened.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(server.arrivals.size() >= before + 2, 10000);
    QVERIFY2(server.arrivals.at(before + 1) - server.arrivals.at(before) < 3000,
             qPrintable(server.arrivalsText()));
    QCOMPARE(server.heard, QByteArray("RX;").repeated(server.heard.size() / 3));
}

// A link got back that stays up has proved itself: when it is lost later, the first
// attempt follows after the first wait again.
void tst_Keyer::tcpLinkThatStaysUpStartsTheWaitsOver()
{
    Station station;
    DroppingServer server;
    QVERIFY(keyThenDrop(station, server, Drop::AtOnce));
    // Two attempts dropped after waits of 0.5 and 1 s: the third follows after 2 s, and
    // the wait after it would be 4 s.
    QTRY_COMPARE_WITH_TIMEOUT(server.arrivals.size(), 2, 5000);
    server.drop = Drop::Never;
    QTRY_COMPARE_WITH_TIMEOUT(server.arrivals.size(), 3, 5000);
    QTRY_VERIFY(station.keyer.isConnected() && !station.keyer.isReconnecting());
    QTRY_COMPARE(server.heard, "RX;");
    QVERIFY(!station.keyer.isKeyed());

    // Well past the time a link takes to prove itself.
    QTest::qWait(3000);
    QVERIFY(station.keyer.isConnected());
    const qint64 lost = server.clock.elapsed();
    server.peers.last()->close();
    QTRY_COMPARE_WITH_TIMEOUT(server.arrivals.size(), 4, 6000);
    QVERIFY2(server.arrivals.at(3) - lost < 2500,
             qPrintable(QStringLiteral("lost at %1 ms, %2").arg(lost).arg(server.arrivalsText())));
    QTRY_VERIFY(station.keyer.isConnected() && !station.keyer.isReconnecting());
}

void tst_Keyer::tcpReceivedDataIsDropped()
{
    Station station;
    QTcpServer server;
    QTcpSocket *peer = nullptr;
    connectTcp(station, server, peer);
    QVERIFY(peer);
    peer->write(QByteArray(64 * 1024, 'x'));
    QTRY_VERIFY(peer->bytesToWrite() == 0);
    QTest::qWait(100);
    QCOMPARE(station.keyer.tcpLink().socket().bytesAvailable(), 0);
    QVERIFY(station.keyer.isConnected());
    QVERIFY(!station.keyer.isKeyed());
    QCOMPARE(station.pttReports(), QList<bool>());
}

QTEST_GUILESS_MAIN(tst_Keyer)
#include "tst_keyer.moc"
