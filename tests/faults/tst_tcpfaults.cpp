// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "KeyingCalls.h"
#include "LoopbackPeer.h"
#include "ModalAnswerer.h"
#include "ProcessMemory.h"
#include "RecordingMessageBoxes.h"
#include "TestEnvironment.h"
#include "WindowStation.h"
#include "ui_frmGORVIK.h"
#include "window/frmGORVIK.h"

#include "footswitch/Footswitch.h"
#include "keying/Keyer.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

constexpr qint64 MiB = 1024 * 1024;
// What the link may add to the process while it works, far above its real needs.
constexpr qint64 MemoryMarginKiB = 30 * 1024;

// A port where nothing listens: the system hands it out, then it is given back.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// The window on the TCP link, loaded from settings that name the given port.
class Station : public WindowStation
{
public:
    explicit Station(quint16 port)
        : WindowStation(QByteArray("LINK=1\nTCPIP=127.0.0.1\nTCPPORT=") + QByteArray::number(port) +
                        "\n")
    {
    }

    bool connect(QString *message = nullptr) { return openTcpLink(*window, message); }
};

QString tcpError(quint16 port)
{
    return QStringLiteral("TCP ERROR - HOST = 127.0.0.1 PORT = %1").arg(port);
}

} // namespace

class tst_TcpFaults : public QObject
{
    Q_OBJECT

private slots:
    void openAgainstAFailingServer_data();
    void openAgainstAFailingServer();
    void serverResetsWhileKeyed();
    void floodingServerLeavesMemoryFlat();
    void serverThatNeverReads_data();
    void serverThatNeverReads();
};

void tst_TcpFaults::openAgainstAFailingServer_data()
{
    QTest::addColumn<int>("behaviour");
    // clang-format off
    QTest::newRow("nothing listening") << -1;
    QTest::newRow("accepts and closes at once") << int(LoopbackPeer::Behaviour::CloseAtOnce);
    QTest::newRow("resets at once") << int(LoopbackPeer::Behaviour::ResetAtOnce);
    // clang-format on
}

// Whichever way the server fails (no answer at all, or an answer and a close or reset
// before anything was sent), OPEN ends with one box for the operator and nothing left
// half open.
void tst_TcpFaults::openAgainstAFailingServer()
{
    QFETCH(int, behaviour);
    std::unique_ptr<LoopbackPeer> peer;
    quint16 port = closedPort();
    if (behaviour >= 0) {
        peer = std::make_unique<LoopbackPeer>(LoopbackPeer::Behaviour(behaviour));
        QString error;
        QVERIFY2(peer->start(&error), qPrintable(error));
        port = peer->port();
    }

    Station station(port);
    ModalAnswerer answerer;
    station.ui().chkOpen->click();

    QTRY_COMPARE_WITH_TIMEOUT(station.boxes.criticals.size(), 1, 30000);
    const QString box = station.boxes.criticals.first();
    // Either the connection failed, or it was gone before the footswitch port was tried.
    if (!answerer.seen.isEmpty()) {
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().className, "frmPTTTCPConnect");
        QCOMPARE(box, tcpError(port));
    } else {
        QVERIFY(peer);
        QVERIFY2(box.contains(station.env.path(QStringLiteral("no-such-port-1"))), qPrintable(box));
    }
    QVERIFY(!station.ui().chkOpen->isChecked());
    QVERIFY(!station.ui().chkAuto->isChecked());
    QVERIFY(!station.window->footswitch().pollTimer().isActive());
    QTRY_VERIFY(!station.window->keyer().isConnected());
    QCOMPARE(station.ui().lblConnect->text(), "TCP Disconnected - PORT1: CLOSED");
    QVERIFY(station.ui().txtPort->isEnabled());

    // Without a link the PTT button has nothing to key, and says nothing.
    station.ui().cmdPTT->click();
    QVERIFY(!station.window->keyer().isKeyed());
    QCOMPARE(station.boxes.criticals.size(), 1);
    QVERIFY(station.window->isVisible());
}

// The server resets the connection while the rig is keyed: no box but one notice, the link
// shows as down, and it is got back in the background with receive first.
void tst_TcpFaults::serverResetsWhileKeyed()
{
    LoopbackPeer peer(LoopbackPeer::Behaviour::ResetAfterFirstBytes);
    QString error;
    QVERIFY2(peer.start(&error), qPrintable(error));
    Station station(peer.port());
    QVERIFY(station.connect());
    QVERIFY(station.window->keyer().isConnected());

    station.ui().cmdPTT->click();
    QVERIFY(station.window->keyer().isKeyed());
    QTRY_COMPARE(peer.connectionsDone(), 1);
    QCOMPARE(peer.received(), QByteArray("TX;"));

    // The switch's commands sent before the reset has been noticed go nowhere, harmlessly;
    // once it has, they are refused.
    for (int i = 0; i < 100; ++i)
        withKeyer(*station.window, [](Keyer &keyer) { keyer.setPtt(true, Keyer::Source::Switch); });
    QTRY_VERIFY(!station.window->keyer().isConnected());
    station.settle();
    QCOMPARE(station.boxes.notices.size(), 1);
    QVERIFY2(station.boxes.notices.first().contains("may still be transmitting"),
             qPrintable(station.boxes.notices.first()));
    QVERIFY(station.boxes.criticals.isEmpty());
    // The program still counts the rig as keyed: nothing told it otherwise.
    QVERIFY(station.window->keyer().isKeyed());

    // This server resets every connection after its first bytes, mostly before its
    // acknowledgement is in: the receive counts as unconfirmed and goes again on the next
    // connection, while the indicator says that it may not have arrived. Receive is all the
    // rig hears after the transmit, and the indicator never says transmit again.
    QTRY_VERIFY_WITH_TIMEOUT(
        peer.received().startsWith("TX;RX;") && peer.connectionsAccepted() >= 3, 10000);
    const QByteArray afterTransmit = peer.received().mid(3);
    QCOMPARE(afterTransmit, QByteArray("RX;").repeated(afterTransmit.size() / 3));
    QVERIFY(station.window->keyer().pttState() != PttState::Transmit);
    QVERIFY(station.boxes.criticals.isEmpty());
}

void tst_TcpFaults::floodingServerLeavesMemoryFlat()
{
    LoopbackPeer peer(LoopbackPeer::Behaviour::Flood, 200 * MiB);
    QString error;
    QVERIFY2(peer.start(&error), qPrintable(error));
    Station station(peer.port());

    const bool peakReset = ProcessMemory::resetPeak();
    const qint64 before = ProcessMemory::residentKiB();
    QVERIFY(before > 0);
    QVERIFY(station.connect());
    // The server closes once it has sent everything; the program sees the end only
    // after it has taken in every byte.
    QTRY_VERIFY_WITH_TIMEOUT(peer.connectionsDone() == 1 && !station.window->keyer().isConnected(),
                             90000);
    const qint64 peak = peakReset ? ProcessMemory::peakResidentKiB() : ProcessMemory::residentKiB();
    QCOMPARE(peer.bytesSent(), 200 * MiB);
    QVERIFY2(
        peak - before < MemoryMarginKiB,
        qPrintable(QStringLiteral("resident before %1 KiB, peak %2 KiB").arg(before).arg(peak)));
    QVERIFY(station.boxes.criticals.isEmpty());
    QVERIFY(station.window->isVisible());
}

void tst_TcpFaults::serverThatNeverReads_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("textBytes");
    // clang-format off
    QTest::newRow("short command texts") << 10000 << 3;
    QTest::newRow("64 KiB command texts") << 2000 << 64 * 1024;
    // clang-format on
}

// A server that takes the connection but never reads: every PTT press still returns at
// once, and what waits to be sent does not grow without bound.
void tst_TcpFaults::serverThatNeverReads()
{
    QFETCH(int, presses);
    QFETCH(int, textBytes);
    LoopbackPeer peer(LoopbackPeer::Behaviour::NeverRead);
    QString error;
    QVERIFY2(peer.start(&error), qPrintable(error));
    Station station(peer.port());
    station.window->txtMacro()[0]->setText(QString(textBytes, u'R'));
    station.window->txtMacro()[1]->setText(QString(textBytes, u'T'));
    QVERIFY(station.connect());

    const bool peakReset = ProcessMemory::resetPeak();
    const qint64 before = ProcessMemory::residentKiB();
    bool queuedCallRan = false;
    QTimer::singleShot(0, station.window.get(), [&] { queuedCallRan = true; });
    for (int press = 0; press < presses; ++press) {
        station.ui().cmdPTT->click();
        // An operator's presses come with the event loop running between them.
        if (press % 10 == 9)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    QVERIFY(queuedCallRan);
    const qint64 peak = peakReset ? ProcessMemory::peakResidentKiB() : ProcessMemory::residentKiB();
    QVERIFY2(peak - before < MemoryMarginKiB,
             qPrintable(QStringLiteral("resident before %1 KiB, peak %2 KiB, waiting to be sent "
                                       "%3 bytes")
                            .arg(before)
                            .arg(peak)
                            .arg(station.window->keyer().tcpLink().socket().bytesToWrite())));
    QVERIFY(station.window->isVisible());
    QCOMPARE(peer.connectionsAccepted(), 1);
}

QTEST_MAIN(tst_TcpFaults)
#include "tst_tcpfaults.moc"
