// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "PrivateBus.h"
#include "RigctldProcess.h"
#include "RigsimProcess.h"
#include "WindowStation.h"
#include "keying/RigPresets.h"
#include "setup/SetupDialog.h"
#include "ui_SetupDialog.h"
#include "ui_frmGORVIK.h"
#include "window/frmGORVIK.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

Q_DECLARE_METATYPE(RigPreset)

namespace {

// A rig's CAT port: the master side of a pseudo-terminal, served over TCP by ser2net as
// the README starts it.
class Ser2netRig
{
public:
    ~Ser2netRig()
    {
        if (m_bridge.state() != QProcess::NotRunning) {
            m_bridge.terminate();
            if (!m_bridge.waitForFinished(5000))
                m_bridge.kill();
            m_bridge.waitForFinished(5000);
        }
        if (m_master >= 0)
            ::close(m_master);
    }

    bool start(QString *error)
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
            *error = QStringLiteral("no pseudo-terminal");
            return false;
        }
        termios raw{};
        ::tcgetattr(m_master, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(m_master, TCSANOW, &raw);
        {
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost, 0)) {
                *error = probe.errorString();
                return false;
            }
            m_port = probe.serverPort();
        }
        const QString config = m_dir.filePath(QStringLiteral("rig-bridge.yaml"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(QStringLiteral("connection: &rig\n"
                                      "  accepter: tcp,127.0.0.1,%1\n"
                                      "  connector: serialdev,%2,38400n81,local\n")
                           .arg(m_port)
                           .arg(QString::fromLocal8Bit(::ptsname(m_master)))
                           .toUtf8()) < 0) {
            *error = file.errorString();
            return false;
        }
        file.close();
        m_bridge.setProcessChannelMode(QProcess::MergedChannels);
        m_bridge.start(QStringLiteral("ser2net"),
                       {QStringLiteral("-n"), QStringLiteral("-u"), QStringLiteral("-P"),
                        m_dir.filePath(QStringLiteral("ser2net.pid")), QStringLiteral("-c"),
                        config});
        if (!m_bridge.waitForStarted()) {
            *error = m_bridge.errorString();
            return false;
        }
        // Listening once a connection is taken.
        return QTest::qWaitFor(
            [this] {
                QTcpSocket probe;
                probe.connectToHost(QHostAddress::LocalHost, m_port);
                const bool up = probe.waitForConnected(200);
                probe.abort();
                return up;
            },
            10000);
    }

    quint16 port() const { return m_port; }

    // What the rig got, once wanted bytes are there (or the time is up).
    QByteArray receive(int wanted)
    {
        const bool arrived = QTest::qWaitFor(
            [&] {
                char buffer[256];
                const ssize_t count = ::read(m_master, buffer, sizeof buffer);
                if (count > 0)
                    m_received.append(buffer, int(count));
                return m_received.size() >= wanted;
            },
            5000);
        if (!arrived)
            return std::exchange(m_received, QByteArray());
        return std::exchange(m_received, m_received.mid(wanted)).left(wanted);
    }

    bool answer(const QByteArray &bytes)
    {
        return ::write(m_master, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }

private:
    QTemporaryDir m_dir;
    QProcess m_bridge;
    int m_master = -1;
    quint16 m_port = 0;
    QByteArray m_received;
};

// The window and its setup, showing the rig page.
class Station : public WindowStation
{
public:
    Station() : WindowStation("COMPORT=1\n")
    {
        window->openSetup();
        dialog = window->setupDialog();
        if (dialog) {
            dialog->rigTest().setKeyedTime(std::chrono::milliseconds(1000));
            dialog->rigTest().setGuardProgram(QStringLiteral(GORVIK_GUARD_PATH));
            form().pages->setCurrentWidget(form().rigPage);
        }
    }
    Ui::SetupDialog &form() { return dialog->form(); }

    void choose(RigPreset preset)
    {
        const int index = form().preset->findData(int(preset));
        form().preset->setCurrentIndex(index);
        emit form().preset->activated(index);
    }
    static void retype(QLineEdit *box, const QString &text)
    {
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    QString result() { return form().testResult->text(); }

    SetupDialog *dialog = nullptr;
};

} // namespace

class tst_RigTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void rigctldIsKeyedForASecond();
    void bridgeCarriesThePresetsTexts_data();
    void bridgeCarriesThePresetsTexts();
    void automationPresetKeysThroughTheService();
    void serverThatIsNotThereIsSaid();
    void deathWhileKeyedIsUnkeyed_data();
    void deathWhileKeyedIsUnkeyed();
    void acceptedPresetReachesTheWindow();

private:
    PrivateBus m_bus;
};

void tst_RigTest::initTestCase()
{
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
}

// rigctld's dummy rig, read back with "t" on a connection of its own: keyed during the
// test's second, unkeyed after it, and rigctld's answers shown.
void tst_RigTest::rigctldIsKeyedForASecond()
{
    RigctldProcess rigctld;
    QString error;
    QVERIFY2(rigctld.start(&error), qPrintable(error));
    Station s;
    QVERIFY(s.dialog);
    s.choose(RigPreset::Rigctld);
    QCOMPARE(s.form().host->text(), "127.0.0.1");
    QCOMPARE(s.form().tcpPort->text(), "4532");
    QCOMPARE(s.form().txText->text(), "T 1\\n");
    QCOMPARE(s.form().rxText->text(), "T 0\\n");
    Station::retype(s.form().tcpPort, QString::number(rigctld.port()));
    QCOMPARE(s.form().preset->currentData().toInt(), int(RigPreset::Rigctld));

    QVERIFY(s.form().testWarning->text().contains(u"transmits"));
    s.form().testButton->click();
    QVERIFY(!s.form().testButton->isEnabled());
    QTRY_VERIFY2(s.result().startsWith(u"Transmitting"), qPrintable(s.result()));
    QTRY_COMPARE(rigctld.ptt(), QByteArray("1"));
    QTRY_VERIFY_WITH_TIMEOUT(s.result().startsWith(u"Keyed for 1 s"), 5000);
    QCOMPARE(rigctld.ptt(), QByteArray("0"));
    QVERIFY2(s.result().contains(u"The server answered: RPRT 0\\x0aRPRT 0\\x0a"),
             qPrintable(s.result()));
    QVERIFY(s.form().testButton->isEnabled());
}

void tst_RigTest::bridgeCarriesThePresetsTexts_data()
{
    QTest::addColumn<RigPreset>("preset");
    QTest::addColumn<QString>("civAddress");
    QTest::addColumn<QByteArray>("transmit");
    QTest::addColumn<QByteArray>("receive");

    QTest::newRow("Kenwood, Elecraft")
        << RigPreset::KenwoodElecraft << QString() << QByteArray("TX;") << QByteArray("RX;");
    QTest::newRow("Yaesu") << RigPreset::Yaesu << QString() << QByteArray("TX1;")
                           << QByteArray("TX0;");
    QTest::newRow("Icom at its default address")
        << RigPreset::IcomCiv << QString() << QByteArray("\xFE\xFE\x94\xE0\x1C\x00\x01\xFD", 8)
        << QByteArray("\xFE\xFE\x94\xE0\x1C\x00\x00\xFD", 8);
    QTest::newRow("Icom IC-705 at A4")
        << RigPreset::IcomCiv << "a4h" << QByteArray("\xFE\xFE\xA4\xE0\x1C\x00\x01\xFD", 8)
        << QByteArray("\xFE\xFE\xA4\xE0\x1C\x00\x00\xFD", 8);
}

// Through ser2net onto the rig's line, byte for byte, and the rig's answer shown.
void tst_RigTest::bridgeCarriesThePresetsTexts()
{
    QFETCH(RigPreset, preset);
    QFETCH(QString, civAddress);
    QFETCH(QByteArray, transmit);
    QFETCH(QByteArray, receive);
    QVERIFY2(
        !QStandardPaths::findExecutable(QStringLiteral("ser2net"),
                                        {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")})
             .isEmpty(),
        "ser2net is needed (scripts/setup.sh installs it)");
    Ser2netRig rig;
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));

    Station s;
    QVERIFY(s.dialog);
    s.choose(preset);
    QCOMPARE(s.form().civAddress->isEnabled(), preset == RigPreset::IcomCiv);
    if (!civAddress.isEmpty())
        Station::retype(s.form().civAddress, civAddress);
    Station::retype(s.form().tcpPort, QString::number(rig.port()));
    QCOMPARE(s.form().preset->currentData().toInt(), int(preset));

    s.form().testButton->click();
    QCOMPARE(rig.receive(transmit.size()), transmit);
    QVERIFY(rig.answer("?;"));
    QCOMPARE(rig.receive(receive.size()), receive);
    QTRY_VERIFY_WITH_TIMEOUT(s.result().startsWith(u"Keyed for 1 s"), 5000);
    QVERIFY2(s.result().contains(u"The server answered: ?;"), qPrintable(s.result()));
}

// The automation preset: the service's PTT call, on and off, in the simulator's log.
void tst_RigTest::automationPresetKeysThroughTheService()
{
    RigsimProcess rigsim;
    QString error;
    QVERIFY2(rigsim.start({QStringLiteral("--no-tcp")}, &error), qPrintable(error));
    Station s;
    QVERIFY(s.dialog);
    s.choose(RigPreset::Automation);
    QVERIFY(s.form().autoPtt->isChecked());
    QVERIFY(!s.form().host->isEnabled());
    s.form().testButton->click();
    QVERIFY(rigsim.waitForCommand(QStringLiteral("dbus SetRigPTT 1")));
    QVERIFY(!rigsim.commands().contains(QStringLiteral("dbus SetRigPTT 0")));
    QVERIFY(rigsim.waitForCommand(QStringLiteral("dbus SetRigPTT 0")));
    QTRY_VERIFY2(s.result().contains(u"took both calls"), qPrintable(s.result()));
    // Told the rig is unkeyed, the test's guard ends without a word to the rig.
    QTest::qWait(300);
    QStringList calls = rigsim.commands();
    calls.removeAll(QStringLiteral("dbus RigCommands"));
    QCOMPARE(calls.join(u'\n'), QStringLiteral("dbus SetRigPTT 1\ndbus SetRigPTT 0"));
}

void tst_RigTest::serverThatIsNotThereIsSaid()
{
    quint16 port = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    Station s;
    QVERIFY(s.dialog);
    s.choose(RigPreset::KenwoodElecraft);
    Station::retype(s.form().tcpPort, QString::number(port));
    s.form().testButton->click();
    QTRY_VERIFY2(
        s.result().contains(QStringLiteral("The connection to 127.0.0.1:%1 failed").arg(port)),
        qPrintable(s.result()));
    QVERIFY(s.form().testButton->isEnabled());
}

void tst_RigTest::deathWhileKeyedIsUnkeyed_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("signal");

    QTest::newRow("rigctld, SIGKILL") << "rigctld" << SIGKILL;
    QTest::newRow("rigctld, SIGSEGV") << "rigctld" << SIGSEGV;
    QTest::newRow("automation PTT call, SIGKILL") << "ptt" << SIGKILL;
    QTest::newRow("automation command, SIGKILL") << "command" << SIGKILL;
}

// The program dies in the middle of a Test's keyed second: the rig is unkeyed all the
// same, by the test's own guard, read back at the rig.
void tst_RigTest::deathWhileKeyedIsUnkeyed()
{
    QFETCH(QString, link);
    QFETCH(int, signal);
    RigctldProcess rigctld;
    RigsimProcess rigsim;
    QString error;
    QStringList arguments{QStringLiteral(GORVIK_GUARD_PATH)};
    if (link == u"rigctld") {
        QVERIFY2(rigctld.start(&error), qPrintable(error));
        arguments << QStringLiteral("tcp") << QString::number(rigctld.port())
                  << QStringLiteral("T 1\\n") << QStringLiteral("T 0\\n");
    } else {
        QVERIFY2(rigsim.start({QStringLiteral("--no-tcp")}, &error), qPrintable(error));
        arguments << QStringLiteral("bus") << link << QStringLiteral("TX;")
                  << QStringLiteral("RX;");
    }

    QProcess victim;
    victim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    victim.start(QStringLiteral(RIGTEST_VICTIM_PATH), arguments);
    QVERIFY2(victim.waitForStarted(), qPrintable(victim.errorString()));
    QByteArray said;
    QTRY_VERIFY2_WITH_TIMEOUT((said += victim.readAll()).contains("progress Transmitting"),
                              said.constData(), 10000);
    if (link == u"rigctld")
        QTRY_COMPARE(rigctld.ptt(), QByteArray("1"));
    else
        QVERIFY(rigsim.waitForCommand(
            link == u"ptt" ? QStringLiteral("dbus SetRigPTT 1")
                           : QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\"")));

    ::kill(pid_t(victim.processId()), signal);
    QVERIFY(victim.waitForFinished(5000));
    QCOMPARE(victim.exitStatus(), QProcess::CrashExit);
    if (link == u"rigctld") {
        QTRY_COMPARE_WITH_TIMEOUT(rigctld.ptt(), QByteArray("0"), 2000);
    } else {
        const QString unkey = link == u"ptt"
                                  ? QStringLiteral("dbus SetRigPTT 0")
                                  : QStringLiteral("dbus SendRigCommand 43 0 0 0 \"RX;\"");
        QVERIFY2(rigsim.waitForCommand(unkey, 2000), qPrintable(rigsim.commands().join(u'\n')));
        // The look-ups aside, the transmit and the guard's receive.
        QStringList calls = rigsim.commands();
        calls.removeAll(QStringLiteral("dbus RigCommands"));
        QCOMPARE(calls.size(), 2);
    }
}

// Accepted, the preset is the window's at once and in the file.
void tst_RigTest::acceptedPresetReachesTheWindow()
{
    Station s;
    QVERIFY(s.dialog);
    s.choose(RigPreset::Rigctld);
    s.form().buttons->button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY(!s.window->setupDialog());
    QVERIFY(s.ui().optTRX_1->isChecked());
    QCOMPARE(s.ui().txtPort->text(), "4532");
    QCOMPARE(s.ui().txtMacro_1->text(), "T 1\\n");
    QCOMPARE(s.ui().txtMacro_0->text(), "T 0\\n");
    QCOMPARE(s.stored(QStringLiteral("LINK")), "1");
    QCOMPARE(s.stored(QStringLiteral("TCPPORT")), "4532");
    QCOMPARE(s.stored(QStringLiteral("MACROTX")), "T 1\\n");
    QCOMPARE(s.stored(QStringLiteral("MACRORX")), "T 0\\n");
    QVERIFY(s.boxes.criticals.isEmpty());
}

QTEST_MAIN(tst_RigTest)
#include "tst_rigtest.moc"
