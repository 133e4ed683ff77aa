// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ModalAnswerer.h"
#include "PrivateBus.h"
#include "RecordingMessageBoxes.h"
#include "RigsimProcess.h"
#include "TestEnvironment.h"
#include "WindowStation.h"
#include "core/Colours.h"
#include "keying/AutomationService.h"
#include "ui_frmGORVIK.h"
#include "window/frmGORVIK.h"

#include "footswitch/Footswitch.h"
#include "keying/Keyer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <functional>
#include <memory>

namespace {

const QString Keyed = QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\"");
const QString Released = QStringLiteral("dbus SendRigCommand 43 0 0 0 \"RX;\"");
// Each call to a hung service gives up after a second; a few may be needed for one action.
constexpr qint64 ActionBoundMs = 5000;
// Far below the second a call may take: the window never waits for one.
constexpr qint64 NoWaitMs = 500;

// The window on the automation link with the default settings. With boxes given, they
// take the window's messages; otherwise the window shows its own.
class Station : public WindowStation
{
public:
    explicit Station(MessageBoxes *boxes = nullptr) : WindowStation(QByteArray(), LoadLater)
    {
        window->setMessageBoxes(boxes);
        load();
    }

    QColor pttIndicator() const { return ui().shaPTT->palette().color(QPalette::Window); }
};

QColor buttonFace()
{
    return QGuiApplication::palette().color(QPalette::Button);
}

// The process that owns the service's name on the test's bus, as the bus knows it.
qint64 serviceOwnerPid()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
    call << QLatin1String(AutomationService::Name);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toLongLong()
                                                      : -1;
}

} // namespace

class tst_AutomationFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void serviceAbsentAtStart();
    void serviceDiesAndComesBack_data();
    void serviceDiesAndComesBack();
    void hungService_data();
    void hungService();

private:
    PrivateBus m_bus;
    RigsimProcess m_rigsim;
};

void tst_AutomationFaults::initTestCase()
{
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
}

void tst_AutomationFaults::cleanup()
{
    m_rigsim.stop();
}

// Corvane is not running when the program starts: the window comes up without a word,
// and the first PTT says plainly what is missing.
void tst_AutomationFaults::serviceAbsentAtStart()
{
    ModalAnswerer answerer;
    Station station;
    QVERIFY(station.window->isVisible());
    QCOMPARE(station.ui().lblConnect->text(), "OLE Link - PORT1: CLOSED");
    QTest::qWait(100);
    QCOMPARE(answerer.seen.size(), 0);

    station.ui().cmdPTT->click();
    QTRY_COMPARE(answerer.seen.size(), 1);
    const ModalAnswerer::Seen box = answerer.seen.first();
    QCOMPARE(box.className, "QMessageBox");
    QCOMPARE(box.title, "Gorvik");
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.text, "The rig-control automation service (net.corvane.Varnex) is not running.");
    QVERIFY(!station.window->keyer().isKeyed());
    QCOMPARE(station.pttIndicator(), buttonFace());

    // Started later, it is found by the next press.
    QVERIFY(m_rigsim.start());
    station.ui().cmdPTT->click();
    QTRY_VERIFY(station.window->keyer().isKeyed());
    QVERIFY(m_rigsim.waitForCommand(Keyed));
    QCOMPARE(answerer.seen.size(), 1);
}

void tst_AutomationFaults::serviceDiesAndComesBack_data()
{
    QTest::addColumn<bool>("killed");
    // clang-format off
    QTest::newRow("ends") << false;
    QTest::newRow("is killed") << true;
    // clang-format on
}

// Corvane goes away while the rig is keyed and is started again: the release that failed
// is reported, the rig still counts as keyed and shows receive not delivered, and once
// the service is back it hears receive first, unasked; keying works again without a
// restart.
void tst_AutomationFaults::serviceDiesAndComesBack()
{
    QFETCH(bool, killed);
    QVERIFY(m_rigsim.start());
    ModalAnswerer answerer;
    Station station;
    QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus RigCommands")));
    station.ui().cmdPTT->click();
    QVERIFY(m_rigsim.waitForCommand(Keyed));
    QTRY_VERIFY(station.window->keyer().isKeyed());

    if (killed) {
        const qint64 pid = serviceOwnerPid();
        QVERIFY(pid > 0);
        QVERIFY(::kill(pid_t(pid), SIGKILL) == 0);
        QTRY_VERIFY(!m_rigsim.isRunning());
    } else {
        m_rigsim.stop();
    }

    station.ui().cmdPTT->click();
    QTRY_COMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, "Gorvik");
    QCOMPARE(answerer.seen.first().icon, QMessageBox::Critical);
    QVERIFY2(answerer.seen.first().text.contains(QLatin1String(AutomationService::Name)),
             qPrintable(answerer.seen.first().text));
    QVERIFY(station.window->keyer().isKeyed());
    QCOMPARE(station.pttIndicator(), QColor(Colours::Magenta));
    QCOMPARE(station.ui().shaPTT->stateText(), "Receive not delivered");

    QVERIFY(m_rigsim.start());
    QVERIFY(m_rigsim.waitForCommand(Released, 10000));
    QTRY_VERIFY(!station.window->keyer().isKeyed());
    QCOMPARE(station.pttIndicator(), buttonFace());
    station.ui().cmdPTT->click();
    QVERIFY(m_rigsim.waitForCommand(Keyed));
    // The service is looked for anew, and receive is the first thing it hears.
    QCOMPARE(m_rigsim.commands(),
             QStringList({QStringLiteral("dbus RigCommands"), Released, Keyed}));
    QCOMPARE(answerer.seen.size(), 1);
}

void tst_AutomationFaults::hungService_data()
{
    QTest::addColumn<bool>("hungAtStart");
    // clang-format off
    QTest::newRow("hung from the start") << true;
    QTest::newRow("hangs once the link is made") << false;
    // clang-format on
}

// A service that takes calls and never answers: the start goes on without a box, each
// PTT action returns at once and gives up with a box within the bound, and the window
// keeps answering meanwhile.
void tst_AutomationFaults::hungService()
{
    QFETCH(bool, hungAtStart);
    if (!hungAtStart)
        QVERIFY(m_rigsim.start());
    else
        QVERIFY(m_rigsim.start({QStringLiteral("--hang")}));

    RecordingMessageBoxes boxes;
    QElapsedTimer clock;
    clock.start();
    Station station(&boxes);
    QVERIFY2(clock.elapsed() < ActionBoundMs, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(boxes.criticals.isEmpty());
    if (!hungAtStart) {
        QVERIFY(m_rigsim.waitForCommand(QStringLiteral("dbus RigCommands")));
        m_rigsim.stop();
        QVERIFY(m_rigsim.start({QStringLiteral("--hang")}));
    }

    const std::function<void()> actions[] = {
        [&] { station.ui().cmdPTT->click(); },
        [&] { station.ui().optTRX_1->click(); },
        [&] { station.ui().optTRX_0->click(); },
        [&] { station.ui().cmdPTT->click(); },
    };
    for (const auto &action : actions) {
        const int boxesBefore = int(boxes.criticals.size());
        qint64 queuedCallRanAt = -1;
        QTimer::singleShot(0, station.window.get(), [&] { queuedCallRanAt = clock.elapsed(); });
        clock.restart();
        action();
        const qint64 took = clock.elapsed();
        QTRY_VERIFY(queuedCallRanAt >= 0);
        QVERIFY2(took < NoWaitMs, qPrintable(QString::number(took)));
        QVERIFY2(queuedCallRanAt < NoWaitMs, qPrintable(QString::number(queuedCallRanAt)));
        // The link change to TCP sends nothing: nothing there is connected.
        if (station.window->keyer().link() == LinkMode::Automation) {
            QTRY_COMPARE_WITH_TIMEOUT(boxes.criticals.size(), boxesBefore + 1, ActionBoundMs);
            QVERIFY2(clock.elapsed() < ActionBoundMs, qPrintable(QString::number(clock.elapsed())));
            QVERIFY(!boxes.criticals.last().isEmpty());
        }
        QVERIFY(!station.window->keyer().isKeyed());
    }
    QCOMPARE(station.pttIndicator(), buttonFace());
    QCOMPARE(boxes.criticals.size(), 3);

    clock.restart();
    station.window->close();
    QVERIFY2(clock.elapsed() < ActionBoundMs, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!station.window->isVisible());
}

QTEST_MAIN(tst_AutomationFaults)
#include "tst_automationfaults.moc"
