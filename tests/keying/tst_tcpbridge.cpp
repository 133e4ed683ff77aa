// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "KeyingCalls.h"
#include "WindowStation.h"
#include "keying/Keyer.h"
#include "ui_frmGORVIK.h"
#include "window/frmGORVIK.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

// How a station reaches its rig's CAT port: the command texts cross a TCP-to-serial
// bridge onto a serial line, here a pseudo-terminal the test made.
class tst_TcpBridge : public QObject
{
    Q_OBJECT

private slots:
    void commandsReachTheSerialLineByteForByte();

private:
    QByteArray readLine(int fd, int wanted);
};

QByteArray tst_TcpBridge::readLine(int fd, int wanted)
{
    QByteArray received;
    QElapsedTimer clock;
    clock.start();
    while (received.size() < wanted && clock.elapsed() < 5000) {
        QCoreApplication::processEvents();
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 20) == 1 && (ready.revents & POLLIN)) {
            char buffer[256];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0)
                received.append(buffer, int(n));
        }
    }
    return received;
}

void tst_TcpBridge::commandsReachTheSerialLineByteForByte()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty(),
             "socat is needed (scripts/setup.sh installs it)");

    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
    const QString line = QString::fromLocal8Bit(::ptsname(master));
    termios raw{};
    ::tcgetattr(master, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(master, TCSANOW, &raw);

    quint16 port = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    QProcess bridge;
    bridge.setProcessChannelMode(QProcess::SeparateChannels);
    bridge.start(QStringLiteral("socat"),
                 {QStringLiteral("-d"), QStringLiteral("-d"),
                  QStringLiteral("TCP-LISTEN:%1,bind=127.0.0.1,reuseaddr").arg(port),
                  QStringLiteral("%1,raw,echo=0").arg(line)});
    QVERIFY(bridge.waitForStarted());
    QByteArray log;
    QTRY_VERIFY2_WITH_TIMEOUT((log += bridge.readAllStandardError()).contains("listening on"),
                              log.constData(), 5000);

    {
        WindowStation station(
            QStringLiteral("LINK=1\nTCPIP=127.0.0.1\nTCPPORT=%1\n").arg(port).toUtf8());
        ArrivedSignals opened(&station.window->keyer(), &Keyer::linkOpened);
        withKeyer(*station.window, [](Keyer &keyer) { keyer.openLink(); });
        QTRY_COMPARE(opened.size(), 1);
        QVERIFY2(opened.at(0).at(0).toBool(), qPrintable(opened.at(0).at(1).toString()));

        station.ui().cmdPTT->click();
        QCOMPARE(readLine(master, 3), QByteArray("TX;"));
        station.ui().cmdPTT->click();
        QCOMPARE(readLine(master, 3), QByteArray("RX;"));
        QVERIFY(station.boxes.criticals.isEmpty());
    }

    bridge.terminate();
    if (!bridge.waitForFinished(3000)) {
        bridge.kill();
        bridge.waitForFinished();
    }
    ::close(master);
}

QTEST_MAIN(tst_TcpBridge)
#include "tst_tcpbridge.moc"
