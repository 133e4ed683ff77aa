// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "PrivateBus.h"
#include "RigsimProcess.h"
#include "core/Colours.h"
#include "core/GorvikState.h"
#include "keying/AutomationLink.h"
#include "keying/PttDispatch.h"
#include "keying/TcpLink.h"

#include <QTcpServer>
#include <QTest>

namespace {

// The main window's side of keying: the check box, the two command boxes, the PTT
// indicator and the status line.
struct FakePanel : KeyingPanel
{
    bool autoPtt = false;
    QString macros[2] = {QStringLiteral("RX;"), QStringLiteral("TX;")};
    quint32 indicator = Colours::ButtonFace;
    QString status;

    bool autoPttChecked() const override { return autoPtt; }
    QString macroText(int index) const override { return macros[index]; }
    void setPttIndicator(quint32 colour) override { indicator = colour; }
    void setStatusLine(const QString &text) override { status = text; }
};

// One dispatch with everything it talks to.
struct Station
{
    GorvikState state;
    FakePanel panel;
    AutomationLink automation;
    TcpLink tcp{state};
    PttDispatch dispatch{state, panel, automation, tcp};
};

} // namespace

class tst_PttDispatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void automationKeying_data();
    void automationKeying();
    void repeatedStateSendsAgain();
    void nothingWhileLoading();
    void serviceAbsentAtStartThenPresent();
    void serviceComesBackAfterRestart();
    void failingServiceKeepsState();
    void hungServiceFails();

    void tcpNotConnected();
    void tcpSendsTextsAsTheyStand_data();
    void tcpSendsTextsAsTheyStand();
    void tcpServerCloses();
    void tcpReceivedDataIsDropped();

private:
    void createLink(Station &station);
    void connectTcp(Station &station, QTcpServer &server, QTcpSocket *&peer);

    PrivateBus m_bus;
    RigsimProcess m_rigsim;
};

void tst_PttDispatch::initTestCase()
{
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
}

void tst_PttDispatch::cleanup()
{
    m_rigsim.stop();
}

void tst_PttDispatch::createLink(Station &station)
{
    QString error;
    QVERIFY2(station.automation.create(error), qPrintable(error));
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus RigCommands")));
    m_rigsim.takeCommands();
}

void tst_PttDispatch::automationKeying_data()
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

void tst_PttDispatch::automationKeying()
{
    QFETCH(bool, autoPtt);
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QVERIFY(m_rigsim.start());
    Station station;
    station.panel.autoPtt = autoPtt;
    station.panel.macros[0] = rx;
    station.panel.macros[1] = tx;
    createLink(station);

    QString error;
    QVERIFY2(station.dispatch.setPtt(true, error), qPrintable(error));
    QCOMPARE(station.state.PTTState, true);
    QCOMPARE(station.panel.indicator, Colours::Red);
    QVERIFY(station.dispatch.setPtt(false, error));
    QCOMPARE(station.state.PTTState, false);
    QCOMPARE(station.panel.indicator, Colours::ButtonFace);

    QVERIFY(m_rigsim.waitForCommandCount(2));
    QFETCH(QString, keyed);
    QFETCH(QString, unkeyed);
    QCOMPARE(m_rigsim.takeCommands(), QStringList({keyed, unkeyed}));
}

void tst_PttDispatch::repeatedStateSendsAgain()
{
    QVERIFY(m_rigsim.start());
    Station station;
    createLink(station);
    QString error;
    QVERIFY(station.dispatch.setPtt(false, error));
    QVERIFY(station.dispatch.setPtt(false, error));
    QVERIFY(m_rigsim.waitForCommandCount(2));
    QCOMPARE(m_rigsim.takeCommands(),
             QStringList(2, QStringLiteral("dbus SendRigCommand 43 0 0 0 \"RX;\"")));
}

void tst_PttDispatch::nothingWhileLoading()
{
    QVERIFY(m_rigsim.start());
    Station station;
    createLink(station);
    QString error;
    station.state.Loading = true;
    station.panel.indicator = 0x123456;
    QVERIFY(station.dispatch.setPtt(true, error));
    QCOMPARE(station.state.PTTState, false);
    QCOMPARE(station.panel.indicator, quint32(0x123456));
    QTest::qWait(200);
    QCOMPARE(m_rigsim.commands(), QStringList());
}

void tst_PttDispatch::serviceAbsentAtStartThenPresent()
{
    Station station;
    QString error;
    QVERIFY(!station.automation.create(error));
    QVERIFY(error.contains(AutomationLink::ServiceName));

    // Still absent: the PTT change is an error and nothing is recorded.
    QVERIFY(!station.dispatch.setPtt(true, error));
    QCOMPARE(station.state.PTTState, false);
    QCOMPARE(station.panel.indicator, Colours::ButtonFace);

    QVERIFY(m_rigsim.start());
    QVERIFY2(station.dispatch.setPtt(true, error), qPrintable(error));
    QCOMPARE(station.state.PTTState, true);
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\"")));
}

void tst_PttDispatch::serviceComesBackAfterRestart()
{
    QVERIFY(m_rigsim.start());
    Station station;
    QString error;
    QVERIFY(station.automation.create(error));
    m_rigsim.stop();
    QVERIFY(!station.dispatch.setPtt(true, error));
    QCOMPARE(station.state.PTTState, false);

    QVERIFY(m_rigsim.start());
    QVERIFY2(station.dispatch.setPtt(true, error), qPrintable(error));
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\"")));
}

void tst_PttDispatch::failingServiceKeepsState()
{
    QVERIFY(m_rigsim.start());
    Station station;
    QString error;
    QVERIFY(station.automation.create(error));
    QVERIFY(station.dispatch.setPtt(true, error));
    m_rigsim.stop();
    QVERIFY(m_rigsim.start({QStringLiteral("--fail")}));

    for (bool autoPtt : {false, true}) {
        station.panel.autoPtt = autoPtt;
        error.clear();
        QVERIFY(!station.dispatch.setPtt(false, error));
        QCOMPARE(error, "rig not responding");
        QCOMPARE(station.state.PTTState, true);
        QCOMPARE(station.panel.indicator, Colours::Red);
    }
}

void tst_PttDispatch::hungServiceFails()
{
    QVERIFY(m_rigsim.start({QStringLiteral("--hang")}));
    Station station;
    QString error;
    QVERIFY(!station.automation.create(error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!station.dispatch.setPtt(true, error));
    QCOMPARE(station.state.PTTState, false);
}

void tst_PttDispatch::connectTcp(Station &station, QTcpServer &server, QTcpSocket *&peer)
{
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    station.state.LinkMode = LINK_TCP;
    station.tcp.socket().connectToHost(QHostAddress::LocalHost, server.serverPort());
    QTRY_VERIFY(station.state.TCPConnected);
    QTRY_VERIFY(server.hasPendingConnections());
    peer = server.nextPendingConnection();
}

void tst_PttDispatch::tcpNotConnected()
{
    Station station;
    station.state.LinkMode = LINK_TCP;
    QString error;
    QVERIFY(station.dispatch.setPtt(true, error));
    QCOMPARE(station.panel.status, "Disconnected");
    QCOMPARE(station.state.PTTState, true);
    QCOMPARE(station.panel.indicator, Colours::Red);
    QCOMPARE(station.tcp.socket().bytesToWrite(), 0);
}

void tst_PttDispatch::tcpSendsTextsAsTheyStand_data()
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

void tst_PttDispatch::tcpSendsTextsAsTheyStand()
{
    QFETCH(QString, tx);
    Station station;
    station.panel.macros[1] = tx;
    QTcpServer server;
    QTcpSocket *peer = nullptr;
    connectTcp(station, server, peer);
    QVERIFY(peer);

    QString error;
    QVERIFY(station.dispatch.setPtt(true, error));
    QFETCH(QByteArray, wire);
    QByteArray received;
    QTRY_COMPARE((received += peer->readAll()), wire);
    QCOMPARE(station.panel.status, QString());
}

void tst_PttDispatch::tcpServerCloses()
{
    Station station;
    QTcpServer server;
    QTcpSocket *peer = nullptr;
    connectTcp(station, server, peer);
    QVERIFY(peer);
    peer->close();
    QTRY_VERIFY(!station.state.TCPConnected);

    QString error;
    QVERIFY(station.dispatch.sendMacro(QStringLiteral("TX;"), error));
    QCOMPARE(station.panel.status, "Disconnected");
}

void tst_PttDispatch::tcpReceivedDataIsDropped()
{
    Station station;
    QTcpServer server;
    QTcpSocket *peer = nullptr;
    connectTcp(station, server, peer);
    QVERIFY(peer);
    peer->write(QByteArray(64 * 1024, 'x'));
    QTRY_VERIFY(peer->bytesToWrite() == 0);
    QTest::qWait(100);
    QCOMPARE(station.tcp.socket().bytesAvailable(), 0);
    QVERIFY(station.state.TCPConnected);
    QCOMPARE(station.state.PTTState, false);
}

QTEST_GUILESS_MAIN(tst_PttDispatch)
#include "tst_pttdispatch.moc"
