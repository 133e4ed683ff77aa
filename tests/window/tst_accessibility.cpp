// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "AccessibleSession.h"
#include "AtspiProbe.h"
#include "AtspiTree.h"
#include "RigsimProcess.h"
#include "TestEnvironment.h"
#include "VirtualDisplay.h"
#include "VirtualFootswitch.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSet>
#include <QTcpServer>
#include <QTest>

#include <csignal>

using namespace AtspiTree;

// The built program as a screen reader meets it: on a virtual display with the toolkit's
// accessibility bridge on, an accessibility bus on the test's private session bus, its
// tree and its events read over AT-SPI as Orca reads them.
namespace {

constexpr int WaitMs = 20000;
const QString Application = QStringLiteral("Gorvik");
const QString PttIndicator = QStringLiteral("PTT indicator");
const QString PortIndicator = QStringLiteral("Footswitch port indicator");

// What a screen reader reads as the window's controls: every object that takes the focus.
QList<QJsonObject> focusable(const QJsonObject &window)
{
    QList<QJsonObject> controls;
    for (const QJsonObject &object : objectsOf(window)) {
        if (statesOf(object).contains(QStringLiteral("focusable")))
            controls << object;
    }
    return controls;
}

// Empty when every control has a name of its own.
QString namingFaults(const QList<QJsonObject> &controls)
{
    QStringList faults;
    QSet<QString> seen;
    for (const QJsonObject &control : controls) {
        const QString name = nameOf(control);
        if (name.trimmed().isEmpty())
            faults << QStringLiteral("a %1 without a name").arg(roleOf(control));
        else if (seen.contains(name))
            faults << QStringLiteral("two controls named \"%1\"").arg(name);
        seen.insert(name);
    }
    return faults.join(QStringLiteral("; "));
}

std::optional<QJsonObject> objectDescribedAs(const QJsonObject &window, const QString &description)
{
    for (const QJsonObject &object : objectsOf(window)) {
        if (object.value(QStringLiteral("description")).toString() == description)
            return object;
    }
    return std::nullopt;
}

// An indicator's news as Orca takes it: the notification shows again under its new name.
std::function<bool(const QJsonObject &)> announcement(const QString &indicator)
{
    return [indicator](const QJsonObject &event) {
        return event.value(QStringLiteral("type")).toString() ==
                   QLatin1String("object:state-changed:showing") &&
               event.value(QStringLiteral("detail1")).toInt() == 1 &&
               roleOf(event) == QLatin1String("notification") &&
               event.value(QStringLiteral("description")).toString() == indicator;
    };
}

// The window has the focus and the bridge sends: what is shown from now on is news.
bool focusArrived(const QJsonObject &event)
{
    return event.value(QStringLiteral("type")).toString() ==
               QLatin1String("object:state-changed:focused") &&
           event.value(QStringLiteral("detail1")).toInt() == 1;
}

// The names an indicator announced after the window first took the focus.
QStringList announced(const QList<QJsonObject> &events, const QString &indicator)
{
    QStringList names;
    bool focused = false;
    for (const QJsonObject &event : events) {
        if (focused && announcement(indicator)(event))
            names << nameOf(event);
        focused = focused || focusArrived(event);
    }
    return names;
}

bool pressKey(const QString &key)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
    return xdotool.waitForFinished(WaitMs) && xdotool.exitCode() == 0;
}

// A port on 127.0.0.1 where nothing listens.
quint16 closedPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        return 0;
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

} // namespace

class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void footswitchIsAnnounced_data();
    void footswitchIsAnnounced();
    void manualPttIsAnnounced();
    void connectDialogFieldsAreNamed();

private:
    // The program on env's folders, with the bridge on and the private session bus.
    void startProgram(const TestEnvironment &env);
    // The same with the footswitch on port 2, opened at start (rigsim the rig on both
    // links), the probe listening from before the start; returns once the window has the
    // focus, the port's opening was announced and the poll reads the switch.
    void startWithFootswitch(TestEnvironment &env, const QByteArray &setup,
                             VirtualFootswitch &footswitch, AtspiProbe &probe);
    bool endProgram();

    AccessibleSession m_session;
    RigsimProcess m_rigsim;
    std::unique_ptr<ProgramProcess> m_program;
};

void tst_Accessibility::initTestCase()
{
    QString error;
    QVERIFY2(m_session.start(&error), qPrintable(error));
    QVERIFY2(m_rigsim.start({}, &error), qPrintable(error));
}

void tst_Accessibility::cleanupTestCase()
{
    m_rigsim.stop();
    m_session.stop();
}

void tst_Accessibility::cleanup()
{
    if (m_program && m_program->isRunning())
        QVERIFY2(endProgram(), "the program did not end at SIGTERM");
    m_program.reset();
    m_rigsim.takeCommands();
}

void tst_Accessibility::startProgram(const TestEnvironment &env)
{
    m_program = m_session.program(QStringLiteral(GORVIK_PATH), env);
    QString error;
    QVERIFY2(m_program->start(&error), qPrintable(error));
}

void tst_Accessibility::startWithFootswitch(TestEnvironment &env, const QByteArray &setup,
                                            VirtualFootswitch &footswitch, AtspiProbe &probe)
{
    env.writeSettings("COMPORT=2\nAUTO=1\nTCPPORT=" + QByteArray::number(m_rigsim.tcpPort()) +
                      "\n" + setup);
    QString error;
    QVERIFY2(footswitch.create(&error), qPrintable(error));
    footswitch.mapPort(env.configFolder(), 2);
    QVERIFY2(probe.listen(Application, &error), qPrintable(error));
    startProgram(env);
    QVERIFY2(probe.waitForEvent(focusArrived, WaitMs), "the window never took the focus");
    // AUTO opens the port once the window is shown, which is said once.
    const std::optional<QJsonObject> opened =
        probe.waitForEvent(announcement(PortIndicator), WaitMs);
    QVERIFY2(opened, "the port's opening at start was not announced");
    QCOMPARE(nameOf(*opened), "Port open");
    // The poll reads the switch.
    QTRY_VERIFY_WITH_TIMEOUT(footswitch.dsrReads() > 2, WaitMs);
}

bool tst_Accessibility::endProgram()
{
    return m_program->sendSignal(SIGTERM) && m_program->waitForExit(WaitMs);
}

void tst_Accessibility::everyControlIsNamed_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<QString>("selectedLink");

    QTest::newRow("OLE link") << QByteArray("LINK=0\n") << "OLE link (Corvane)";
    QTest::newRow("TCP link") << QByteArray("LINK=1\n") << "TCP link";
}

void tst_Accessibility::everyControlIsNamed()
{
    QFETCH(QByteArray, setup);
    QFETCH(QString, selectedLink);
    TestEnvironment env;
    env.writeSettings(setup);
    AtspiProbe probe;
    QString error;
    QVERIFY2(probe.listen(Application, &error), qPrintable(error));
    startProgram(env);
    if (QTest::currentTestFailed())
        return;
    // The focus starts on the selected option of the link group.
    const std::optional<QJsonObject> start = probe.waitForEvent(focusArrived, WaitMs);
    QVERIFY2(start, "the window never took the focus");
    QCOMPARE(nameOf(*start), selectedLink);
    QVERIFY(statesOf(*start).contains(QStringLiteral("checked")));

    const std::optional<QJsonObject> tree = probe.tree(Application, &error);
    QVERIFY2(tree, qPrintable(error));
    const std::optional<QJsonObject> window = windowWithRole(*tree, QStringLiteral("filler"));
    QVERIFY2(window, "no main window in the tree");
    QCOMPARE(nameOf(*window), Application);

    const QList<QJsonObject> controls = focusable(*window);
    const QString faults = namingFaults(controls);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QStringList names;
    for (const QJsonObject &control : controls)
        names << nameOf(control);
    names.sort();
    QStringList expected = {QStringLiteral("OLE link (Corvane)"),
                            QStringLiteral("TCP link"),
                            QStringLiteral("Rig server address"),
                            QStringLiteral("Rig server TCP port"),
                            QStringLiteral("Footswitch serial port number"),
                            QStringLiteral("Transmit command text"),
                            QStringLiteral("Receive command text"),
                            QStringLiteral("Open the port at start"),
                            QStringLiteral("Open the footswitch port and link"),
                            QStringLiteral("Exit"),
                            QStringLiteral("Help"),
                            QStringLiteral("Manual PTT"),
                            QStringLiteral("Use the automation PTT command"),
                            QStringLiteral("Keep the window on top")};
    expected.sort();
    QCOMPARE(names, expected);

    // The indicators say in words what their colours show.
    const std::optional<QJsonObject> ptt = objectDescribedAs(*window, PttIndicator);
    QVERIFY(ptt);
    QCOMPARE(nameOf(*ptt), "Receiving");
    const std::optional<QJsonObject> port = objectDescribedAs(*window, PortIndicator);
    QVERIFY(port);
    QCOMPARE(nameOf(*port), "Port closed");
}

void tst_Accessibility::footswitchIsAnnounced_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<QString>("keyed");
    QTest::addColumn<QString>("unkeyed");

    QTest::newRow("TCP link") << QByteArray("LINK=1\nTCPIP=127.0.0.1\n") << "tcp \"TX;\""
                              << "tcp \"RX;\"";
    QTest::newRow("OLE link") << QByteArray("LINK=0\n") << "dbus SendRigCommand 43 0 0 0 \"TX;\""
                              << "dbus SendRigCommand 43 0 0 0 \"RX;\"";
}

void tst_Accessibility::footswitchIsAnnounced()
{
    QFETCH(QByteArray, setup);
    QFETCH(QString, keyed);
    QFETCH(QString, unkeyed);
    TestEnvironment env;
    VirtualFootswitch footswitch;
    AtspiProbe probe;
    startWithFootswitch(env, setup, footswitch, probe);
    if (QTest::currentTestFailed())
        return;
    // A link tells the rig receive first when it comes up.
    const qsizetype receivesBefore = m_rigsim.commands().count(unkeyed);
    const QStringList portBefore = announced(probe.events(), PortIndicator);

    for (int round = 1; round <= 2; ++round) {
        footswitch.press();
        const std::optional<QJsonObject> transmit =
            probe.waitForEvent(announcement(PttIndicator), WaitMs);
        QVERIFY2(transmit, "the press was not announced");
        QCOMPARE(nameOf(*transmit), "Transmitting");
        QTRY_COMPARE_WITH_TIMEOUT(m_rigsim.commands().count(keyed), round, WaitMs);

        footswitch.release();
        const std::optional<QJsonObject> receive =
            probe.waitForEvent(announcement(PttIndicator), WaitMs);
        QVERIFY2(receive, "the release was not announced");
        QCOMPARE(nameOf(*receive), "Receiving");
        QTRY_COMPARE_WITH_TIMEOUT(m_rigsim.commands().count(unkeyed), receivesBefore + round,
                                  WaitMs);
    }

    // One announcement for each change, none in between; the port stayed open, unsaid.
    QVERIFY(endProgram());
    QCOMPARE(announced(probe.events(), PttIndicator),
             QStringList({"Transmitting", "Receiving", "Transmitting", "Receiving"}));
    QCOMPARE(announced(probe.events(), PortIndicator), portBefore);
}

void tst_Accessibility::manualPttIsAnnounced()
{
    TestEnvironment env;
    VirtualFootswitch footswitch;
    AtspiProbe probe;
    startWithFootswitch(env, QByteArray("LINK=0\n"), footswitch, probe);
    if (QTest::currentTestFailed())
        return;

    // Enter keys the rig by hand; while it does, the footswitch is held off.
    QVERIFY(pressKey(QStringLiteral("Return")));
    QVERIFY(
        m_rigsim.waitForCommand(QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\""), WaitMs));
    std::optional<QJsonObject> port = probe.waitForEvent(announcement(PortIndicator), WaitMs);
    QVERIFY2(port, "the manual PTT's hold on the footswitch was not announced");
    QCOMPARE(nameOf(*port), "Manual PTT holds the footswitch");

    // Enter again, at a person's pace (a press within the repeat interval of the release
    // counts as the held key's repeat): receive, and the released footswitch agrees again.
    QTest::qWait(200);
    QVERIFY(pressKey(QStringLiteral("Return")));
    port = probe.waitForEvent(announcement(PortIndicator), WaitMs);
    QVERIFY2(port, "the footswitch's return was not announced");
    QCOMPARE(nameOf(*port), "Port open");
    QVERIFY(
        m_rigsim.waitForCommand(QStringLiteral("dbus SendRigCommand 43 0 0 0 \"RX;\""), WaitMs));

    QVERIFY(endProgram());
    QCOMPARE(announced(probe.events(), PttIndicator), QStringList({"Transmitting", "Receiving"}));
}

void tst_Accessibility::connectDialogFieldsAreNamed()
{
    // A rig server that does not answer: the open shows the connection dialog.
    const quint16 port = closedPort();
    QVERIFY(port != 0);
    TestEnvironment env;
    env.writeSettings(
        "COMPORT=2\nAUTO=1\nLINK=1\nTCPIP=127.0.0.1\nTCPPORT=" + QByteArray::number(port) + "\n");
    VirtualFootswitch footswitch;
    QString error;
    QVERIFY2(footswitch.create(&error), qPrintable(error));
    footswitch.mapPort(env.configFolder(), 2);
    startProgram(env);
    if (QTest::currentTestFailed())
        return;

    std::optional<QJsonObject> dialog;
    const bool shown = QTest::qWaitFor(
        [&] {
            const std::optional<QJsonObject> tree = AtspiProbe().tree(Application, &error);
            if (tree)
                dialog = windowWithRole(*tree, QStringLiteral("dialog"));
            return dialog.has_value();
        },
        WaitMs);
    QVERIFY2(shown, qPrintable(QStringLiteral("no connection dialog: ") + error));

    const QList<QJsonObject> controls = focusable(*dialog);
    const QString faults = namingFaults(controls);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QStringList fields;
    for (const QJsonObject &control : controls) {
        if (roleOf(control) == QLatin1String("text"))
            fields << nameOf(control);
    }
    QCOMPARE(fields.size(), 2);
    QVERIFY2(fields.contains(QStringLiteral("Rig server address")), qPrintable(fields.join(',')));
    QVERIFY2(fields.contains(QStringLiteral("Rig server TCP port")), qPrintable(fields.join(',')));
}

int main(int argc, char **argv)
{
    if (!VirtualDisplay::inTheRunOnTheDisplay())
        return VirtualDisplay::runAgainOnADisplay(argc, argv);
    QCoreApplication app(argc, argv);
    tst_Accessibility test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibility.moc"
