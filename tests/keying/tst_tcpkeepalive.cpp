// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "HalfOpenLink.h"
#include "keying/TcpKeepAlive.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {

// How soon a link that stopped acknowledging must be reported.
constexpr int ReportedWithinMs = 5000;
constexpr int WaitMs = 10000;

int option(qintptr descriptor, int level, int name)
{
    int value = -1;
    socklen_t size = sizeof value;
    return ::getsockopt(int(descriptor), level, name, &value, &size) == 0 ? value : -1;
}

// What the rig server received, run together (rigsim logs each read as it came).
QString receivedBy(HalfOpenLink &link)
{
    QString bytes;
    for (const QString &line : link.server().commands()) {
        if (line.startsWith(QLatin1String("tcp \"")))
            bytes += line.mid(5).chopped(1);
    }
    return bytes;
}

} // namespace

// A TCP link to a rig server whose cable is pulled: reported within seconds, not never.
class tst_TcpKeepAlive : public QObject
{
    Q_OBJECT

private slots:
    void settingsReachTheSocket();
    void badDescriptorSaysWhy();
    void pulledCable_data();
    void pulledCable();

private:
    // A link through the half-open link to its rig server, healthy so far.
    bool connectThrough(HalfOpenLink &link, QTcpSocket &socket);
};

void tst_TcpKeepAlive::settingsReachTheSocket()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(socket.waitForConnected(WaitMs));

    QString error;
    QVERIFY2(TcpKeepAlive::apply(socket.socketDescriptor(), &error), qPrintable(error));
    const qintptr descriptor = socket.socketDescriptor();
    QCOMPARE(option(descriptor, SOL_SOCKET, SO_KEEPALIVE), 1);
    QCOMPARE(option(descriptor, IPPROTO_TCP, TCP_KEEPIDLE), 1);
    QCOMPARE(option(descriptor, IPPROTO_TCP, TCP_KEEPINTVL), 1);
    QCOMPARE(option(descriptor, IPPROTO_TCP, TCP_KEEPCNT), 2);
    QCOMPARE(option(descriptor, IPPROTO_TCP, TCP_USER_TIMEOUT), 2000);
    QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
}

void tst_TcpKeepAlive::badDescriptorSaysWhy()
{
    QString error;
    QVERIFY(!TcpKeepAlive::apply(-1, &error));
    QVERIFY2(error.contains(QLatin1String("SO_KEEPALIVE")), qPrintable(error));
    QVERIFY2(error.contains(QLatin1String("Bad file descriptor")), qPrintable(error));
}

bool tst_TcpKeepAlive::connectThrough(HalfOpenLink &link, QTcpSocket &socket)
{
    QString error;
    if (!link.create(&error) || !link.startServer(&error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    socket.connectToHost(link.farAddress(), link.serverPort());
    if (!socket.waitForConnected(WaitMs)) {
        qWarning("%s", qPrintable(socket.errorString()));
        return false;
    }
    socket.write("RX;");
    return link.server().waitForCommand(QStringLiteral("tcp \"RX;\""), WaitMs);
}

void tst_TcpKeepAlive::pulledCable_data()
{
    QTest::addColumn<bool>("keptAlive");
    QTest::addColumn<QByteArray>("sent");
    // What the rig server has received once the cable is back.
    QTest::addColumn<QString>("received");
    QTest::newRow("a command waits for its acknowledgement")
        << true << QByteArray("TX;") << QStringLiteral("RX;");
    QTest::newRow("idle") << true << QByteArray() << QStringLiteral("RX;");
    // Without it nothing is said, and the stale commands come late, in a burst.
    QTest::newRow("without keep-alive")
        << false << QByteArray("TX;RX;") << QStringLiteral("RX;TX;RX;");
}

void tst_TcpKeepAlive::pulledCable()
{
    QFETCH(bool, keptAlive);
    QFETCH(QByteArray, sent);
    QFETCH(QString, received);
    const QString unavailable = HalfOpenLink::unavailableReason();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));

    HalfOpenLink link;
    QTcpSocket socket;
    QVERIFY(connectThrough(link, socket));
    QString error;
    if (keptAlive)
        QVERIFY2(TcpKeepAlive::apply(socket.socketDescriptor(), &error), qPrintable(error));

    QSignalSpy errors(&socket, &QAbstractSocket::errorOccurred);
    QVERIFY2(link.takeDown(&error), qPrintable(error));
    QElapsedTimer elapsed;
    elapsed.start();
    if (!sent.isEmpty())
        socket.write(sent);
    if (keptAlive) {
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), WaitMs);
        QVERIFY2(elapsed.elapsed() < ReportedWithinMs,
                 qPrintable(QStringLiteral("reported after %1 ms").arg(elapsed.elapsed())));
        QTRY_COMPARE(socket.state(), QAbstractSocket::UnconnectedState);
        qInfo("reported after %lld ms: %s", elapsed.elapsed(), qPrintable(socket.errorString()));
    } else {
        QTest::qWait(ReportedWithinMs);
        QVERIFY(errors.isEmpty());
        QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
    }
    // Nothing reached the rig while the cable was out.
    QCOMPARE(receivedBy(link), QStringLiteral("RX;"));

    QVERIFY2(link.bringUp(&error), qPrintable(error));
    if (!keptAlive) {
        QTRY_COMPARE_WITH_TIMEOUT(receivedBy(link), received, WaitMs * 2);
        // Nor does anything more come later.
        QTest::qWait(500);
        QCOMPARE(receivedBy(link), received);
        return;
    }
    // The socket has given up; a copy of what it last sent may still wait in the system's
    // queue for the far end's address and come out once the link is back. Never more: the
    // program, told of the loss, says receive on a new connection.
    QTest::qWait(1000);
    const QString got = receivedBy(link);
    QVERIFY2(got == received || got == received + QString::fromLatin1(sent), qPrintable(got));
}

QTEST_MAIN(tst_TcpKeepAlive)
#include "tst_tcpkeepalive.moc"
