// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "PrivateBus.h"
#include "RigsimProcess.h"
#include "guard/GuardClient.h"
#include "keying/Keyer.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

// What the keyer tells its guard, seen where it counts: the guard's unkey at the rig. The
// guard's client ending while keyed stands in for the program's death (the guard unkeys as
// its end of the pair closes), so the keyer's hook points can be driven in one process.
namespace {

constexpr int WaitMs = 15000;
// For things that must not happen: long enough for them to have happened.
constexpr int QuietMs = 300;

enum class Step
{
    // After the TCP link is up, the receive text changes.
    ReceiveChangedOnTcp,
    // After the service was found, AUTO PTT goes on.
    AutoPttOnAfterFound,
    // The TCP link is up, then the operator chooses the automation link and keys there.
    LinkChangedFromTcp,
    // A transmit on the automation link, then a receive: the guard has nothing to do.
    ReceiveSent,
    // Transmit, receive, transmit at once: the receive's answer comes while the second
    // transmit is on its way, which leaves the rig keyed.
    TransmitBehindAReceive,
};

// Asks for a change and waits until the rig has been told it and nothing is on its way.
bool told(Keyer &keyer, bool keyed)
{
    keyer.setPtt(keyed);
    return QTest::qWaitFor(
        [&] { return keyer.isKeyed() == keyed && !keyer.isBusy() && keyer.wantsKeyed() == keyed; },
        WaitMs);
}

} // namespace

class tst_UnkeyGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void guardUnkeysWhatTheKeyerLastTold_data();
    void guardUnkeysWhatTheKeyerLastTold();
    void serverSeesTheCloseOfAReconnect();
    void guardUnkeysOnTheConnectionGotBack();

private:
    bool openTcp(Keyer &keyer);

    PrivateBus m_bus;
    RigsimProcess m_rigsim;
};

void tst_UnkeyGuard::initTestCase()
{
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
}

void tst_UnkeyGuard::cleanup()
{
    m_rigsim.stop();
}

bool tst_UnkeyGuard::openTcp(Keyer &keyer)
{
    keyer.setLink(LinkMode::Tcp);
    keyer.setServer(QStringLiteral("127.0.0.1"), QString::number(m_rigsim.tcpPort()));
    QSignalSpy opened(&keyer, &Keyer::linkOpened);
    keyer.openLink();
    return opened.wait(WaitMs) && opened.first().at(0).toBool();
}

void tst_UnkeyGuard::guardUnkeysWhatTheKeyerLastTold_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QStringList>("afterTheEnd");
    // clang-format off
    QTest::newRow("receive text changed on TCP")
        << Step::ReceiveChangedOnTcp << QStringList{QStringLiteral("tcp \"RX2;\"")};
    QTest::newRow("AUTO PTT on after the service was found")
        << Step::AutoPttOnAfterFound << QStringList{QStringLiteral("dbus SetRigPTT 0")};
    QTest::newRow("link changed from TCP to the automation link")
        << Step::LinkChangedFromTcp
        << QStringList{QStringLiteral("dbus SendRigCommand 43 0 0 0 \"RX;\"")};
    QTest::newRow("receive sent") << Step::ReceiveSent << QStringList();
    QTest::newRow("transmit behind a receive")
        << Step::TransmitBehindAReceive
        << QStringList{QStringLiteral("dbus SendRigCommand 43 0 0 0 \"RX;\"")};
    // clang-format on
}

void tst_UnkeyGuard::guardUnkeysWhatTheKeyerLastTold()
{
    QFETCH(Step, step);
    QFETCH(QStringList, afterTheEnd);
    QVERIFY(m_rigsim.start());
    auto guard = std::make_unique<GuardClient>();
    guard->setProgram(QStringLiteral(GORVIK_GUARD_PATH));
    QString error;
    QVERIFY2(guard->start(&error), qPrintable(error));
    Keyer keyer;
    keyer.setGuard(guard.get());
    keyer.setCommands(QStringLiteral("RX;"), QStringLiteral("TX;"));

    switch (step) {
    case Step::ReceiveChangedOnTcp:
        QVERIFY(openTcp(keyer));
        keyer.setCommands(QStringLiteral("RX2;"), QStringLiteral("TX;"));
        QVERIFY(told(keyer, true));
        break;
    case Step::AutoPttOnAfterFound:
        keyer.findAutomationService();
        QTRY_VERIFY_WITH_TIMEOUT(keyer.automationLink().isLinked(), WaitMs);
        keyer.setAutoPtt(true);
        QVERIFY(told(keyer, true));
        break;
    case Step::LinkChangedFromTcp:
        QVERIFY(openTcp(keyer));
        keyer.changeLink(LinkMode::Automation);
        QVERIFY(told(keyer, true));
        break;
    case Step::ReceiveSent:
        keyer.setLink(LinkMode::Automation);
        QVERIFY(told(keyer, true));
        QVERIFY(told(keyer, false));
        break;
    case Step::TransmitBehindAReceive:
        keyer.setLink(LinkMode::Automation);
        keyer.setPtt(true);
        keyer.setPtt(false);
        QVERIFY(told(keyer, true));
        // Each went out; the last two after the first had its answer.
        const QStringList sent = m_rigsim.commands();
        QCOMPARE(sent.mid(sent.size() - 3),
                 (QStringList{QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\""),
                              QStringLiteral("dbus SendRigCommand 43 0 0 0 \"RX;\""),
                              QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\"")}));
        break;
    }
    QVERIFY(m_rigsim.waitForCommandCount(1, WaitMs));
    QTest::qWait(QuietMs);
    const QStringList before = m_rigsim.commands();

    // The guard's end of the pair closes: it unkeys on the link it was last told of.
    guard.reset();
    if (!afterTheEnd.isEmpty())
        QVERIFY(m_rigsim.waitForCommandCount(int(before.size() + afterTheEnd.size()), WaitMs));
    QTest::qWait(QuietMs);
    // As after a death, the guard also ends the connection it unkeyed on.
    QStringList after = m_rigsim.commands().mid(before.size());
    after.removeIf(
        [](const QString &line) { return line.startsWith(QLatin1String("tcp-close ")); });
    QCOMPARE(after, afterTheEnd);
}

void tst_UnkeyGuard::serverSeesTheCloseOfAReconnect()
{
    QVERIFY(m_rigsim.start({QStringLiteral("--no-dbus")}));
    GuardClient guard;
    guard.setProgram(QStringLiteral(GORVIK_GUARD_PATH));
    QString error;
    QVERIFY2(guard.start(&error), qPrintable(error));
    Keyer keyer;
    keyer.setGuard(&guard);
    QVERIFY(openTcp(keyer));
    QVERIFY(m_rigsim.waitForCommandCount(1, WaitMs));
    const QString first = m_rigsim.commands().constFirst();
    QVERIFY(first.startsWith(QLatin1String("tcp-connect ")));

    // The guard holds a copy of that connection; the server must see it close all the same.
    QVERIFY(openTcp(keyer));
    QString closed = first;
    closed.replace(QLatin1String("tcp-connect "), QLatin1String("tcp-close "));
    QVERIFY(m_rigsim.waitForCommand(closed, WaitMs));
}

// The server closes the connection while the rig is keyed; the keyer gets it back in the
// background and sends receive first. Keyed again, the guard unkeys on the new connection.
void tst_UnkeyGuard::guardUnkeysOnTheConnectionGotBack()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    auto guard = std::make_unique<GuardClient>();
    guard->setProgram(QStringLiteral(GORVIK_GUARD_PATH));
    QString error;
    QVERIFY2(guard->start(&error), qPrintable(error));
    auto keyer = std::make_unique<Keyer>();
    keyer->setGuard(guard.get());
    keyer->setCommands(QStringLiteral("RX;"), QStringLiteral("TX;"));
    keyer->setLink(LinkMode::Tcp);
    keyer->setServer(QStringLiteral("127.0.0.1"), QString::number(server.serverPort()));
    QSignalSpy opened(keyer.get(), &Keyer::linkOpened);
    keyer->openLink();
    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), WaitMs);
    std::unique_ptr<QTcpSocket> first(server.nextPendingConnection());
    QVERIFY(opened.wait(WaitMs));
    QVERIFY(told(*keyer, true));
    QByteArray heard;
    QTRY_VERIFY_WITH_TIMEOUT((heard += first->readAll()) == "TX;", WaitMs);

    first->disconnectFromHost();
    QTRY_VERIFY_WITH_TIMEOUT(keyer->isReconnecting(), WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), WaitMs);
    std::unique_ptr<QTcpSocket> second(server.nextPendingConnection());
    heard.clear();
    QTRY_VERIFY_WITH_TIMEOUT((heard += second->readAll()) == "RX;", WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!keyer->isReconnecting() && !keyer->isKeyed(), WaitMs);
    QVERIFY(told(*keyer, true));
    QTRY_VERIFY_WITH_TIMEOUT((heard += second->readAll()) == "RX;TX;", WaitMs);

    // The guard's end of the pair closes while keyed: it unkeys on the connection it holds.
    guard.reset();
    QTRY_VERIFY_WITH_TIMEOUT((heard += second->readAll()) == "RX;TX;RX;", WaitMs);
}

QTEST_GUILESS_MAIN(tst_UnkeyGuard)
#include "tst_unkeyguard.moc"
