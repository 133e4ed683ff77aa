// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "PrivateBus.h"
#include "RigsimProcess.h"
#include "TestEnvironment.h"
#include "VirtualFootswitch.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <csignal>

// The built program as an operator runs it: the footswitch on a serial port, rigsim as
// the station's rig server and automation service.
class tst_Program : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void footswitchKeysTheRig_data();
    void footswitchKeysTheRig();

private:
    PrivateBus m_bus;
    RigsimProcess m_rigsim;
};

void tst_Program::initTestCase()
{
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
}

void tst_Program::cleanup()
{
    m_rigsim.stop();
}

void tst_Program::footswitchKeysTheRig_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<QString>("keyed");
    QTest::addColumn<QString>("unkeyed");

    // clang-format off
    QTest::newRow("TCP") << QByteArray("LINK=1\nTCPIP=127.0.0.1\n") << "tcp \"TX;\""
                         << "tcp \"RX;\"";
    QTest::newRow("automation, command texts")
        << QByteArray("LINK=0\n") << "dbus SendRigCommand 43 0 0 0 \"TX;\""
        << "dbus SendRigCommand 43 0 0 0 \"RX;\"";
    QTest::newRow("automation, generic PTT")
        << QByteArray("LINK=0\nAUTOPTT=1\n") << "dbus SetRigPTT 1" << "dbus SetRigPTT 0";
    // clang-format on
}

void tst_Program::footswitchKeysTheRig()
{
    QFETCH(QByteArray, setup);
    QFETCH(QString, keyed);
    QFETCH(QString, unkeyed);
    QVERIFY(m_rigsim.start());

    TestEnvironment env;
    env.writeSettings("COMPORT=2\nAUTO=1\nTCPPORT=" + QByteArray::number(m_rigsim.tcpPort()) +
                      "\n" + setup);
    VirtualFootswitch footswitch;
    QString error;
    QVERIFY2(footswitch.create(&error), qPrintable(error));
    footswitch.mapPort(env.configFolder(), 2);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), env.configFolder());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), env.runtimeFolder());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    environment.remove(QStringLiteral("LD_PRELOAD"));
    footswitch.addTo(environment);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(GORVIK_PATH), {});
    QVERIFY(program.waitForStarted());

    // AUTO opens the port at start; the first tick reads the switch.
    QTRY_VERIFY_WITH_TIMEOUT(footswitch.dsrReads() > 2, 10000);
    QVERIFY(footswitch.dtr());
    QVERIFY(!footswitch.rts());
    for (int round = 0; round < 2; ++round) {
        footswitch.press();
        QTRY_COMPARE_WITH_TIMEOUT(m_rigsim.commands().count(keyed), round + 1, 5000);
        footswitch.release();
        QTRY_COMPARE_WITH_TIMEOUT(m_rigsim.commands().count(unkeyed), round + 1, 5000);
    }

    // A termination ends it as the close button does: port closed, settings saved.
    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(footswitch.events().last().text(), "close");
    SettingsStore store(env.configFolder());
    QCOMPARE(store.read("GORVIK", "Setup", "COMPORT", "?"), "2");
    QCOMPARE(store.read("GORVIK", "Setup", "AUTO", "?"), "1");
}

QTEST_GUILESS_MAIN(tst_Program)
#include "tst_program.moc"
