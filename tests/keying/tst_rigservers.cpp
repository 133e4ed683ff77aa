// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ChildProcesses.h"
#include "RigctldProcess.h"
#include "VirtualFootswitch.h"
#include "WindowStation.h"
#include "core/SettingsStore.h"
#include "core/StoredSettings.h"
#include "footswitch/Footswitch.h"
#include "keying/Keyer.h"
#include "keying/RigPresets.h"
#include "ui_frmGORVIK.h"
#include "window/frmGORVIK.h"

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr int FootswitchPort = 3;
constexpr int Rounds = 3;
// Generous: the machine is shared, and nothing here is a measure of speed.
constexpr int WaitMs = 15000;

quint16 freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// A real server the test starts and always stops, by its own process.
class Server
{
public:
    ~Server() { ChildProcesses::end(process); }

    bool start(const QString &program, const QString &package, const QStringList &arguments,
               QString *error)
    {
        const QString path = QStandardPaths::findExecutable(program);
        if (path.isEmpty()) {
            *error = QStringLiteral("%1 is not installed: scripts/setup.sh installs it (Debian "
                                    "package %2)")
                         .arg(program, package);
            return false;
        }
        // A real server, without the test's fake modem lines.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("LD_PRELOAD"));
        environment.remove(VirtualFootswitch::stateFolderVariable());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        ChildProcesses::endWithParent(process);
        process.start(path, arguments);
        if (!process.waitForStarted(5000)) {
            *error = path + QStringLiteral(": ") + process.errorString();
            return false;
        }
        return true;
    }

    QProcess process;
};

// The operator's station: the window, its footswitch on a pseudo-terminal, the TCP
// link to the server and the command texts as the program itself stores them.
class Station : public WindowStation
{
public:
    Station(quint16 serverPort, const QString &tx, const QString &rx)
        : WindowStation("COMPORT=" + QByteArray::number(FootswitchPort) +
                            "\nLINK=1\nTCPIP=127.0.0.1\nTCPPORT=" + QByteArray::number(serverPort) +
                            "\n",
                        LoadLater)
    {
        {
            SettingsStore store(env.configFolder());
            store.write(StoredSettingsKeys::Program, StoredSettingsKeys::SetupSection,
                        QStringLiteral("MACROTX"), tx);
            store.write(StoredSettingsKeys::Program, StoredSettingsKeys::SetupSection,
                        QStringLiteral("MACRORX"), rx);
            store.sync();
        }
        if (footswitch.create())
            footswitch.mapPort(env.configFolder(), FootswitchPort);
        load();
    }
    // The window closes its port before the switch goes away.
    ~Station() override { window.reset(); }

    VirtualFootswitch footswitch;
};

// OPEN: the link's connect first, then the footswitch's port.
void openWithTheLink(Station &s)
{
    s.window->form().chkOpen->click();
    QTRY_VERIFY_WITH_TIMEOUT(s.window->footswitch().isPortOpen(), WaitMs);
    QVERIFY(s.window->keyer().isConnected());
    QVERIFY2(s.boxes.criticals.isEmpty(), qPrintable(s.boxes.criticals.join('\n')));
}

// The rig's end of a serial line: a pseudo-terminal master in raw mode.
class SerialLineEnd
{
public:
    SerialLineEnd()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        termios raw{};
        ::tcgetattr(m_master, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(m_master, TCSANOW, &raw);
        m_device = QString::fromLocal8Bit(::ptsname(m_master));
    }
    ~SerialLineEnd()
    {
        if (m_master >= 0)
            ::close(m_master);
    }

    QString device() const { return m_device; }

    // Reads until at least `wanted` bytes are in, or a generous deadline passes.
    QByteArray read(int wanted)
    {
        QByteArray received;
        const QDeadlineTimer deadline(WaitMs);
        while (received.size() < wanted && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            pollfd ready{m_master, POLLIN, 0};
            if (::poll(&ready, 1, 20) == 1 && (ready.revents & POLLIN)) {
                char buffer[256];
                const ssize_t n = ::read(m_master, buffer, sizeof buffer);
                if (n > 0)
                    received.append(buffer, int(n));
            }
        }
        return received;
    }

private:
    int m_master = -1;
    QString m_device;
};

} // namespace

// The command texts against the servers stations really run, each started here.
class tst_RigServers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rigctldKeysAndUnkeysTheRig_data();
    void rigctldKeysAndUnkeysTheRig();
    void rigctldRestartsOnItsPort();
    void bridgeCarriesTheBytesExactly_data();
    void bridgeCarriesTheBytesExactly();
};

void tst_RigServers::initTestCase()
{
    QVERIFY2(VirtualFootswitch::preloadActive(), "the fake modem library is not preloaded");
}

void tst_RigServers::rigctldKeysAndUnkeysTheRig_data()
{
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QString>("rx");
    QTest::newRow("short commands") << "T 1\\n"
                                    << "T 0\\n";
    QTest::newRow("long commands") << "\\set_ptt 1\\n"
                                   << "\\set_ptt 0\\n";
    const RigLinkSettings preset = RigPresets::applied(RigPreset::Rigctld, RigLinkSettings());
    QTest::newRow("the setup's preset") << preset.tx << preset.rx;
}

void tst_RigServers::rigctldKeysAndUnkeysTheRig()
{
    QFETCH(QString, tx);
    QFETCH(QString, rx);
    RigctldProcess rig;
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    QCOMPARE(rig.ptt(), QByteArray("0"));

    Station s(rig.port(), tx, rx);
    QVERIFY(s.footswitch.isCreated());
    QCOMPARE(s.window->txtMacro()[1]->text(), tx);
    QCOMPARE(s.window->txtMacro()[0]->text(), rx);
    openWithTheLink(s);
    if (QTest::currentTestFailed())
        return;

    for (int round = 0; round < Rounds; ++round) {
        s.footswitch.press();
        QTRY_VERIFY_WITH_TIMEOUT(s.window->keyer().isKeyed(), WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(rig.ptt(), QByteArray("1"), WaitMs);
        s.footswitch.release();
        QTRY_VERIFY_WITH_TIMEOUT(!s.window->keyer().isKeyed(), WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(rig.ptt(), QByteArray("0"), WaitMs);
    }
    QVERIFY2(s.boxes.criticals.isEmpty(), qPrintable(s.boxes.criticals.join('\n')));
    QVERIFY(rig.isRunning());
}

// What the fault tests lean on: a restarted rig server is where the program left it.
void tst_RigServers::rigctldRestartsOnItsPort()
{
    RigctldProcess rig;
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    const quint16 port = rig.port();
    QTcpSocket program;
    program.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(program.waitForConnected(WaitMs));
    program.write("T 1\n");
    QTRY_COMPARE_WITH_TIMEOUT(rig.ptt(), QByteArray("1"), WaitMs);

    QVERIFY2(rig.restart(&error), qPrintable(error));
    QCOMPARE(rig.port(), port);
    // The old connection is gone; the dummy rig starts unkeyed.
    QTRY_COMPARE_WITH_TIMEOUT(program.state(), QAbstractSocket::UnconnectedState, WaitMs);
    QCOMPARE(rig.ptt(), QByteArray("0"));
    program.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(program.waitForConnected(WaitMs));
    program.write("T 1\n");
    QTRY_COMPARE_WITH_TIMEOUT(rig.ptt(), QByteArray("1"), WaitMs);

    rig.stop();
    QVERIFY(!rig.isRunning());
    QVERIFY(rig.ptt().startsWith("no answer"));
}

void tst_RigServers::bridgeCarriesTheBytesExactly_data()
{
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QByteArray>("keyBytes");
    QTest::addColumn<QByteArray>("unkeyBytes");

    QTest::newRow("CAT texts") << "TX;"
                               << "RX;" << QByteArray("TX;") << QByteArray("RX;");
    // An IC-7300 at its default address 94h, from the controller E0h: 1C 00 sets the
    // transmit state.
    QTest::newRow("CI-V frames") << "\\xFE\\xFE\\x94\\xE0\\x1C\\x00\\x01\\xFD"
                                 << "\\xfe\\xfe\\x94\\xe0\\x1c\\x00\\x00\\xfd"
                                 << QByteArray("\xFE\xFE\x94\xE0\x1C\x00\x01\xFD", 8)
                                 << QByteArray("\xFE\xFE\x94\xE0\x1C\x00\x00\xFD", 8);
    QTest::newRow("line ends, other backslashes and UTF-8")
        << "T 1\\r\\n\\q"
        << "é\\tT 0\\\\n"
        << QByteArray("T 1\r\n\\q") << QByteArray("\xC3\xA9\tT 0\\n");
    // The setup's presets for rigs behind a bridge.
    const auto preset = [](RigPreset rig, quint8 address = RigPresets::DefaultCivAddress) {
        return RigPresets::applied(rig, RigLinkSettings(), address);
    };
    QTest::newRow("Kenwood preset")
        << preset(RigPreset::KenwoodElecraft).tx << preset(RigPreset::KenwoodElecraft).rx
        << QByteArray("TX;") << QByteArray("RX;");
    QTest::newRow("Yaesu preset") << preset(RigPreset::Yaesu).tx << preset(RigPreset::Yaesu).rx
                                  << QByteArray("TX1;") << QByteArray("TX0;");
    QTest::newRow("Icom preset, IC-705")
        << preset(RigPreset::IcomCiv, 0xA4).tx << preset(RigPreset::IcomCiv, 0xA4).rx
        << QByteArray("\xFE\xFE\xA4\xE0\x1C\x00\x01\xFD", 8)
        << QByteArray("\xFE\xFE\xA4\xE0\x1C\x00\x00\xFD", 8);
}

void tst_RigServers::bridgeCarriesTheBytesExactly()
{
    QFETCH(QString, tx);
    QFETCH(QString, rx);
    QFETCH(QByteArray, keyBytes);
    QFETCH(QByteArray, unkeyBytes);

    SerialLineEnd rigPort;
    QVERIFY(!rigPort.device().isEmpty());
    const quint16 port = freePort();
    QVERIFY(port != 0);
    Server bridge;
    QString error;
    QVERIFY2(bridge.start(QStringLiteral("socat"), QStringLiteral("socat"),
                          {QStringLiteral("-d"), QStringLiteral("-d"),
                           QStringLiteral("TCP-LISTEN:%1,bind=127.0.0.1,reuseaddr").arg(port),
                           QStringLiteral("%1,raw,echo=0").arg(rigPort.device())},
                          &error),
             qPrintable(error));
    QByteArray log;
    QTRY_VERIFY2_WITH_TIMEOUT(
        (log += bridge.process.readAllStandardError()).contains("listening on"), log.constData(),
        WaitMs);

    Station s(port, tx, rx);
    QVERIFY(s.footswitch.isCreated());
    openWithTheLink(s);
    if (QTest::currentTestFailed())
        return;

    for (int round = 0; round < Rounds; ++round) {
        s.footswitch.press();
        QCOMPARE(rigPort.read(keyBytes.size()), keyBytes);
        s.footswitch.release();
        QCOMPARE(rigPort.read(unkeyBytes.size()), unkeyBytes);
    }
    QVERIFY2(s.boxes.criticals.isEmpty(), qPrintable(s.boxes.criticals.join('\n')));

    // The box and the settings keep what the operator typed, not the bytes.
    QCOMPARE(s.window->txtMacro()[1]->text(), tx);
    QCOMPARE(s.window->txtMacro()[0]->text(), rx);
    s.window->close();
    QCOMPARE(s.stored(QStringLiteral("MACROTX")), tx);
    QCOMPARE(s.stored(QStringLiteral("MACRORX")), rx);
}

QTEST_MAIN(tst_RigServers)
#include "tst_rigservers.moc"
