// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "FormFont.h"
#include "KeyingCalls.h"
#include "RecordingMessageBoxes.h"
#include "TestEnvironment.h"
#include "WindowStation.h"
#include "core/BusyPointer.h"
#include "footswitch/Footswitch.h"
#include "keying/Keyer.h"
#include "ui_frmGORVIK.h"
#include "ui_frmPTTTCPConnect.h"
#include "window/frmGORVIK.h"
#include "window/frmPTTTCPConnect.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <sys/socket.h>

#include <deque>
#include <functional>

namespace {

// The connect's timers are coarse: each may fire up to 5% early.
constexpr qint64 earliest(qint64 milliseconds)
{
    return milliseconds * 95 / 100;
}

// The pause after the close, and the wait for the server to answer.
constexpr qint64 PauseAfterCloseMs = 50;
constexpr qint64 AnswerWaitMs = 1000;
constexpr qint64 SettlePauseMs = 280;

// What one connection dialog showed when it opened.
struct DialogSeen
{
    QString title;
    QString message;
    QString host;
    QString port;
    QString focus;
    bool pointerBusy = false;
    // Since the connect began.
    qint64 shownAtMs = 0;
};

// Answers each connection dialog in turn with the next queued answer.
class DialogAnswers : public QObject
{
public:
    using Answer = std::function<void(frmPTTTCPConnect &)>;

    explicit DialogAnswers(const BusyPointer &pointer) : m_pointer(pointer)
    {
        connect(&m_timer, &QTimer::timeout, this, &DialogAnswers::poll);
        m_timer.start(10);
        clock.start();
    }

    void add(const Answer &answer) { m_answers.push_back(answer); }
    QList<DialogSeen> seen;
    // Restarted when a connect begins.
    QElapsedTimer clock;

private:
    void poll()
    {
        auto *dialog = qobject_cast<frmPTTTCPConnect *>(QApplication::activeModalWidget());
        if (!dialog || dialog == m_last || m_answers.empty())
            return;
        m_last = dialog;
        Ui::frmPTTTCPConnect &ui = dialog->form();
        QWidget *focus = dialog->focusWidget();
        seen << DialogSeen{dialog->windowTitle(),
                           ui.lblConnect->text(),
                           ui.txtIP_0->text(),
                           ui.txtIP_1->text(),
                           focus ? focus->objectName() : QString(),
                           m_pointer.isBusy(),
                           clock.elapsed()};
        const Answer answer = m_answers.front();
        m_answers.pop_front();
        answer(*dialog);
    }

    const BusyPointer &m_pointer;
    QTimer m_timer;
    std::deque<Answer> m_answers;
    QPointer<frmPTTTCPConnect> m_last;
};

void clickOK(frmPTTTCPConnect &d)
{
    d.form().cmdOK->click();
}

void clickCancel(frmPTTTCPConnect &d)
{
    d.form().cmdCancel->click();
}

DialogAnswers::Answer typeAndOK(const QString &host, const QString &port)
{
    return [=](frmPTTTCPConnect &d) {
        d.form().txtIP_0->setText(host);
        d.form().txtIP_1->setText(port);
        d.form().cmdOK->click();
    };
}

// A port on which nothing listens: the system hands it out, then it is given back.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// How a connect ended, as the keyer reported it.
struct Report
{
    bool reported = false;
    bool connected = false;
    QString error = QStringLiteral("<no report>");
};

// Starts the connect that OPEN starts and waits for its report, dialogs and all.
Report openLink(frmGORVIK &window)
{
    ArrivedSignals opened(&window.keyer(), &Keyer::linkOpened);
    withKeyer(window, [](Keyer &keyer) { keyer.openLink(); });
    Report report;
    if (!QTest::qWaitFor([&] { return !opened.isEmpty(); }, 30000))
        return report;
    report.reported = true;
    report.connected = opened.at(0).at(0).toBool();
    report.error = opened.at(0).at(1).toString();
    return report;
}

// The window on the TCP link to the given address, its boxes recorded and its dialogs
// answered.
class Fixture : public WindowStation
{
public:
    Fixture(const QString &host, const QString &port)
        : WindowStation(
              QStringLiteral("LINK=1\nTCPIP=\"%1\"\nTCPPORT=\"%2\"\n").arg(host, port).toUtf8())
    {
    }

    Keyer &keyer() const { return window->keyer(); }

    Report connect()
    {
        answers.clock.restart();
        return openLink(*window);
    }

    DialogAnswers answers{window->pointer()};
};

// A window whose link is connected to a server of the test's own.
struct Connected
{
    QTcpServer server;
    std::unique_ptr<Fixture> f;
    QTcpSocket *peer = nullptr;

    Connected()
    {
        if (!server.listen(QHostAddress::LocalHost, 0))
            return;
        f = std::make_unique<Fixture>(QStringLiteral("127.0.0.1"),
                                      QString::number(server.serverPort()));
        if (!f->connect().connected)
            return;
        if (QTest::qWaitFor([this] { return server.hasPendingConnections(); }))
            peer = server.nextPendingConnection();
    }
};

QString tcpError(const QString &host, quint16 port)
{
    return QStringLiteral("TCP ERROR - HOST = %1 PORT = %2").arg(host).arg(port);
}

} // namespace

class tst_TcpConnect : public QObject
{
    Q_OBJECT

private slots:
    void serverAcceptsAtOnce();
    void nothingListeningShowsTheDialog_data();
    void nothingListeningShowsTheDialog();
    void okUnchangedTriesAgain();
    void okWithCorrectedAddressConnects();
    void okWithEmptyBoxes();
    void addressNotDefined_data();
    void addressNotDefined();
    void portTheSocketRefuses_data();
    void portTheSocketRefuses();
    void openRefusedWhileConnecting();
    void pttButtonFromTheConnectReport();
    void serverCloses();
    void serverResets();
    void receivedDataIsDroppedAsItComes();
    void commandTextsGoOutUnchanged();
    void handWrittenCommandTextsGoOutWhole();
    void autoConnectsOnceTheWindowIsShown_data();
    void autoConnectsOnceTheWindowIsShown();

    void dialogControls_data();
    void dialogControls();
    void dialogWindow();
    void dialogKeys_data();
    void dialogKeys();
};

void tst_TcpConnect::serverAcceptsAtOnce()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    Fixture f(QStringLiteral("127.0.0.1"), QString::number(server.serverPort()));
    ArrivedSignals waiting(&f.keyer(), &Keyer::connectWaiting);
    QElapsedTimer clock;
    clock.start();
    const Report report = f.connect();
    // The close pause and the settle pause at least.
    QVERIFY2(clock.elapsed() >= earliest(PauseAfterCloseMs + SettlePauseMs),
             qPrintable(QString::number(clock.elapsed())));
    QVERIFY(report.reported);
    QCOMPARE(report.connected, true);
    QCOMPARE(report.error, QString());
    QVERIFY(f.keyer().isConnected());
    QVERIFY(f.answers.seen.isEmpty());
    // Busy while the server was awaited, the default pointer again since.
    QCOMPARE(waiting.size(), 2);
    QCOMPARE(waiting.at(0).at(0).toBool(), true);
    QCOMPARE(waiting.at(1).at(0).toBool(), false);
    QVERIFY(!f.window->pointer().isBusy());
    QCOMPARE(f.ui().lblConnect->text(),
             QStringLiteral("TCP: 127.0.0.1 Port %1 - PORT1: CLOSED").arg(server.serverPort()));
}

void tst_TcpConnect::nothingListeningShowsTheDialog_data()
{
    QTest::addColumn<int>("way");
    // clang-format off
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("the frame's close box") << 2;
    // clang-format on
}

void tst_TcpConnect::nothingListeningShowsTheDialog()
{
    QFETCH(int, way);
    const quint16 port = closedPort();
    Fixture f(QStringLiteral("127.0.0.1"), QString::number(port));
    f.answers.add([way](frmPTTTCPConnect &d) {
        if (way == 0)
            d.form().cmdCancel->click();
        else if (way == 1)
            QTest::keyClick(d.form().txtIP_0, Qt::Key_Escape);
        else
            d.close();
    });
    const Report report = f.connect();

    QCOMPARE(f.answers.seen.size(), 1);
    const DialogSeen &seen = f.answers.seen.first();
    // The close pause, then a second for the server.
    QVERIFY2(seen.shownAtMs >= earliest(PauseAfterCloseMs + AnswerWaitMs),
             qPrintable(QString::number(seen.shownAtMs)));
    QCOMPARE(seen.title, "Form1");
    QCOMPARE(seen.message, QStringLiteral("Unable to connect 127.0.0.1:%1\nMake sure of your "
                                          "settings and click OK to resume or Cancel to abort")
                               .arg(port));
    QCOMPARE(seen.host, "127.0.0.1");
    QCOMPARE(seen.port, QString::number(port));
    QCOMPARE(seen.focus, "cmdOK");
    QVERIFY(!seen.pointerBusy);
    QVERIFY(report.reported);
    QCOMPARE(report.connected, false);
    QCOMPARE(report.error, tcpError(QStringLiteral("127.0.0.1"), port));
    QVERIFY(!f.keyer().isConnected());
    QVERIFY(!f.window->pointer().isBusy());
}

void tst_TcpConnect::okUnchangedTriesAgain()
{
    const quint16 port = closedPort();
    Fixture f(QStringLiteral("127.0.0.1"), QString::number(port));
    f.answers.add(clickOK);
    f.answers.add(clickCancel);
    const Report report = f.connect();
    QCOMPARE(f.answers.seen.size(), 2);
    QCOMPARE(f.answers.seen[1].message, f.answers.seen[0].message);
    // The retry waits its own second for the server.
    QVERIFY(f.answers.seen[1].shownAtMs - f.answers.seen[0].shownAtMs >=
            earliest(PauseAfterCloseMs + AnswerWaitMs));
    QCOMPARE(report.error, tcpError(QStringLiteral("127.0.0.1"), port));
}

void tst_TcpConnect::okWithCorrectedAddressConnects()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    const QString goodPort = QString::number(server.serverPort());
    Fixture f(QStringLiteral("localhost"), QString::number(closedPort()));
    f.answers.add(typeAndOK(QStringLiteral("  127.0.0.1  "), QStringLiteral(" ") + goodPort));
    const Report report = f.connect();
    QVERIFY(report.reported);
    QCOMPARE(report.connected, true);
    QCOMPARE(report.error, QString());
    QVERIFY(f.keyer().isConnected());
    QTRY_VERIFY(server.hasPendingConnections());
    QCOMPARE(f.ui().txtIP->text(), "127.0.0.1");
    QCOMPARE(f.ui().txtPort->text(), goodPort);
    QCOMPARE(f.ui().lblConnect->text(),
             QStringLiteral("TCP: 127.0.0.1 Port %1 - PORT1: CLOSED").arg(goodPort));
    // The settings keep the corrected address.
    f.window->close();
    QCOMPARE(f.stored(QStringLiteral("TCPIP")), "127.0.0.1");
    QCOMPARE(f.stored(QStringLiteral("TCPPORT")), goodPort);
}

void tst_TcpConnect::okWithEmptyBoxes()
{
    Fixture f(QStringLiteral("127.0.0.1"), QString::number(closedPort()));
    f.answers.add(typeAndOK(QString(), QString()));
    const Report report = f.connect();
    QVERIFY(report.reported);
    QCOMPARE(report.connected, false);
    QCOMPARE(report.error, "TCP Port not defined");
    QCOMPARE(f.answers.seen.size(), 1);
    QCOMPARE(f.ui().txtIP->text(), "");
    QCOMPARE(f.ui().txtPort->text(), "");
    QVERIFY(!f.window->pointer().isBusy());
}

void tst_TcpConnect::addressNotDefined_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    // clang-format off
    QTest::newRow("port of spaces") << "127.0.0.1" << "   ";
    QTest::newRow("empty host") << "" << "9200";
    QTest::newRow("both empty") << "" << "";
    // clang-format on
}

void tst_TcpConnect::addressNotDefined()
{
    QFETCH(QString, host);
    QFETCH(QString, port);
    Connected c;
    QVERIFY(c.peer);
    Fixture &f = *c.f;
    f.ui().txtIP->setText(host);
    f.ui().txtPort->setText(port);
    // Neither the socket nor the connection is touched.
    const Report report = f.connect();
    QVERIFY(report.reported);
    QCOMPARE(report.connected, false);
    QCOMPARE(report.error, "TCP Port not defined");
    QVERIFY(f.keyer().isConnected());
    QCOMPARE(f.keyer().tcpLink().socket().state(), QAbstractSocket::ConnectedState);
    QCOMPARE(c.peer->state(), QAbstractSocket::ConnectedState);
    QVERIFY(f.answers.seen.isEmpty());
    QVERIFY(!f.window->pointer().isBusy());
}

void tst_TcpConnect::portTheSocketRefuses_data()
{
    QTest::addColumn<QString>("port");
    // clang-format off
    QTest::newRow("letters") << "92x0";
    QTest::newRow("beyond 16 bits") << "70000";
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-1";
    // clang-format on
}

void tst_TcpConnect::portTheSocketRefuses()
{
    QFETCH(QString, port);
    Fixture f(QStringLiteral("127.0.0.1"), port);
    const Report report = f.connect();
    QVERIFY(report.reported);
    QCOMPARE(report.connected, false);
    QCOMPARE(report.error, QStringLiteral("TCP ERROR - HOST = 127.0.0.1 PORT = ") + port);
    QVERIFY(f.answers.seen.isEmpty());
    QVERIFY(!f.window->pointer().isBusy());
}

// OPEN stays pressed while its connect runs; Cancel ends both and says why.
void tst_TcpConnect::openRefusedWhileConnecting()
{
    const quint16 port = closedPort();
    Fixture f(QStringLiteral("127.0.0.1"), QString::number(port));
    f.ui().chkAuto->setChecked(true);
    ArrivedSignals opened(&f.keyer(), &Keyer::linkOpened);
    f.answers.add(clickCancel);

    f.ui().chkOpen->click();
    QVERIFY(f.ui().chkOpen->isChecked());
    QVERIFY(f.window->footswitch().isOpen());
    f.ui().chkOpen->click();
    QVERIFY(f.ui().chkOpen->isChecked());
    QVERIFY(f.window->footswitch().isOpen());
    QVERIFY(opened.isEmpty());

    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 10000);
    QCOMPARE(f.answers.seen.size(), 1);
    QTRY_COMPARE(f.boxes.criticals, QStringList({tcpError(QStringLiteral("127.0.0.1"), port)}));
    QVERIFY(!f.ui().chkOpen->isChecked());
    QVERIFY(!f.window->footswitch().isOpen());
    QVERIFY(!f.ui().chkAuto->isChecked());
    QVERIFY(!f.window->pointer().isBusy());
}

// Once the server's answer is in, the button keys, though the settle pause still runs.
void tst_TcpConnect::pttButtonFromTheConnectReport()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    Fixture f(QStringLiteral("127.0.0.1"), QString::number(server.serverPort()));
    ArrivedSignals opened(&f.keyer(), &Keyer::linkOpened);
    bool clicked = false;
    bool openedAtClick = true;
    QObject context;
    QObject::connect(&f.keyer(), &Keyer::connectedChanged, &context, [&](bool connected) {
        if (!connected || clicked)
            return;
        clicked = true;
        openedAtClick = !opened.isEmpty();
        f.ui().cmdPTT->click();
    });

    withKeyer(*f.window, [](Keyer &keyer) { keyer.openLink(); });
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 10000);
    QVERIFY(clicked);
    QVERIFY(!openedAtClick);
    QCOMPARE(opened.at(0).at(0).toBool(), true);
    QVERIFY(f.keyer().isKeyed());
    QTRY_VERIFY(server.hasPendingConnections());
    QTcpSocket *peer = server.nextPendingConnection();
    QByteArray received;
    QTRY_COMPARE((received += peer->readAll()), QByteArray("TX;"));
    QVERIFY(f.boxes.criticals.isEmpty());
}

void tst_TcpConnect::serverCloses()
{
    Connected c;
    QVERIFY(c.peer);
    Fixture &f = *c.f;
    QVERIFY(f.keyer().isConnected());
    c.peer->close();
    QTRY_VERIFY(!f.keyer().isConnected());
    QCOMPARE(f.ui().lblConnect->text(), "TCP Disconnected - PORT1: CLOSED");
    // Said once in the notice, no box; a change asked meanwhile is refused, not dropped.
    QCOMPARE(f.boxes.notices.size(), 1);
    QVERIFY2(f.boxes.notice.contains("was lost"), qPrintable(f.boxes.notice));
    withKeyer(*f.window, [](Keyer &keyer) { keyer.setPtt(true); });
    QTRY_COMPARE(f.boxes.criticals.size(), 1);
    QVERIFY(!f.keyer().isKeyed());
    QCOMPARE(f.keyer().tcpLink().socket().bytesToWrite(), 0);

    // Got back in the background, with no dialog and no busy pointer; the notice goes.
    QTRY_VERIFY_WITH_TIMEOUT(f.keyer().isConnected() && !f.keyer().isReconnecting(), 5000);
    QVERIFY(c.server.hasPendingConnections());
    QCOMPARE(f.ui().lblConnect->text(),
             QStringLiteral("TCP: 127.0.0.1 Port %1 - PORT1: CLOSED").arg(c.server.serverPort()));
    QVERIFY(f.boxes.notice.isEmpty());
    QCOMPARE(f.boxes.notices.size(), 1);
    QCOMPARE(f.boxes.criticals.size(), 1);
    QVERIFY(f.answers.seen.isEmpty());
    QVERIFY(!f.window->pointer().isBusy());
}

void tst_TcpConnect::serverResets()
{
    Connected c;
    QVERIFY(c.peer);
    Fixture &f = *c.f;
    QTcpSocket *peer = c.peer;
    const linger reset{1, 0};
    QVERIFY(::setsockopt(int(peer->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset,
                         sizeof reset) == 0);
    peer->abort();
    QTRY_VERIFY(!f.keyer().isConnected());
    f.ui().cmdPTT->click();
    QVERIFY(!f.keyer().isKeyed());
    QVERIFY(f.boxes.criticals.isEmpty());
}

void tst_TcpConnect::receivedDataIsDroppedAsItComes()
{
    Connected c;
    QVERIFY(c.peer);
    Fixture &f = *c.f;
    QTcpSocket *peer = c.peer;

    // A server that never stops talking: what waits here stays bounded.
    const QByteArray chunk(256 * 1024, 'x');
    qint64 mostWaiting = 0;
    for (int i = 0; i < 200; ++i) {
        if (peer->bytesToWrite() < 4 * chunk.size())
            peer->write(chunk);
        QCoreApplication::processEvents();
        mostWaiting = qMax(mostWaiting, f.keyer().tcpLink().socket().bytesAvailable());
    }
    QVERIFY2(mostWaiting <= 64 * 1024, qPrintable(QString::number(mostWaiting)));
    QVERIFY(f.keyer().isConnected());
    QVERIFY(!f.keyer().isKeyed());
}

void tst_TcpConnect::commandTextsGoOutUnchanged()
{
    Connected c;
    QVERIFY(c.peer);
    Fixture &f = *c.f;
    QTcpSocket *peer = c.peer;
    f.window->txtMacro()[1]->setText(QStringLiteral("TX;"));
    f.window->txtMacro()[0]->setText(QStringLiteral("  RX;  "));

    f.ui().cmdPTT->click();
    QByteArray received;
    QTRY_COMPARE((received += peer->readAll()), QByteArray("TX;"));
    f.ui().cmdPTT->click();
    QTRY_COMPARE((received += peer->readAll()), QByteArray("TX;  RX;  "));
    QVERIFY(f.boxes.criticals.isEmpty());
}

// A settings line typed by hand, "MACROTX=TX1;", sends the whole command, ';' included.
void tst_TcpConnect::handWrittenCommandTextsGoOutWhole()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    WindowStation station(QByteArray("LINK=1\nTCPIP=127.0.0.1\nTCPPORT=") +
                          QByteArray::number(server.serverPort()) +
                          "\nMACROTX=TX1;\nMACRORX=  RX;FA00014200000; \n");
    const Report report = openLink(*station.window);
    QVERIFY2(report.connected, qPrintable(report.error));
    QTRY_VERIFY(server.hasPendingConnections());
    QTcpSocket *peer = server.nextPendingConnection();

    station.ui().cmdPTT->click();
    station.ui().cmdPTT->click();
    QByteArray received;
    QTRY_COMPARE((received += peer->readAll()), QByteArray("TX1;RX;FA00014200000;"));
    QVERIFY(station.boxes.criticals.isEmpty());
}

namespace {

// The dialog on its own, for the address that did not answer.
struct DialogFixture
{
    BusyPointer pointer;
    frmPTTTCPConnect dialog{QStringLiteral("127.0.0.1"), QStringLiteral("9200"), pointer};
};

} // namespace

void tst_TcpConnect::autoConnectsOnceTheWindowIsShown_data()
{
    QTest::addColumn<bool>("listening");
    // clang-format off
    QTest::newRow("the server answers") << true;
    QTest::newRow("nothing listens: the dialog over the shown window") << false;
    // clang-format on
}

void tst_TcpConnect::autoConnectsOnceTheWindowIsShown()
{
    QFETCH(bool, listening);
    QTcpServer server;
    quint16 port = closedPort();
    if (listening) {
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        port = server.serverPort();
    }
    WindowStation s(
        QStringLiteral("LINK=1\nAUTO=1\nTCPIP=127.0.0.1\nTCPPORT=%1\n").arg(port).toUtf8(),
        WindowStation::LoadLater);
    DialogAnswers answers(s.window->pointer());
    answers.add(clickCancel);
    bool opened = false;
    bool exposedAtOpen = false;
    QObject::connect(s.ui().chkOpen, &QAbstractButton::toggled, s.window.get(), [&](bool open) {
        if (!open || opened)
            return;
        opened = true;
        const QWindow *native = s.window->windowHandle();
        exposedAtOpen = s.window->isVisible() && native && native->isExposed();
    });
    ArrivedSignals linkOpened(&s.window->keyer(), &Keyer::linkOpened);

    s.window->Form_Load();
    // The load opens nothing: the connect waits for the window.
    QVERIFY(!opened);
    QVERIFY(s.ui().chkAuto->isChecked());
    s.window->show();
    QVERIFY(QTest::qWaitFor([&] { return opened; }, 5000));
    QVERIFY(exposedAtOpen);
    QVERIFY(linkOpened.isEmpty());

    QVERIFY(QTest::qWaitFor([&] { return !linkOpened.isEmpty(); }, 10000));
    QCOMPARE(linkOpened.first().at(0).toBool(), listening);
    if (listening) {
        // The rig side saw the connect.
        QVERIFY(server.hasPendingConnections() ||
                QTest::qWaitFor([&] { return server.hasPendingConnections(); }));
        QVERIFY(answers.seen.isEmpty());
        return;
    }
    // The same dialog and texts as an OPEN by hand, over the window.
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen.first().message,
             QStringLiteral("Unable to connect 127.0.0.1:%1\nMake sure of your "
                            "settings and click OK to resume or Cancel to abort")
                 .arg(port));
    QCOMPARE(linkOpened.first().at(1).toString(), tcpError(QStringLiteral("127.0.0.1"), port));
    QVERIFY(!s.ui().chkOpen->isChecked());
    QVERIFY(!s.ui().chkAuto->isChecked());
}

void tst_TcpConnect::dialogControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    // Twips divided by 15 at a font that fits them; the five inner controls are placed in
    // the frame.
    // clang-format off
    QTest::newRow("fraConnect") << "fraConnect" << "frmPTTTCPConnect" << QRect(2, 2, 297, 129) << "";
    QTest::newRow("lblConnect") << "lblConnect" << "fraConnect" << QRect(8, 14, 283, 61)
                                << "Unable to connect 127.0.0.1:9200\nMake sure of your settings "
                                   // clang-format on
                                   "and click OK to resume or Cancel to abort";
    // clang-format off
    QTest::newRow("lblPort(0)") << "lblPort_0" << "fraConnect" << QRect(6, 78, 201, 13) << "IP Address";
    QTest::newRow("lblPort(1)") << "lblPort_1" << "fraConnect" << QRect(208, 80, 85, 13) << "IP Port";
    QTest::newRow("txtIP(0)") << "txtIP_0" << "fraConnect" << QRect(4, 96, 199, 23) << "127.0.0.1";
    QTest::newRow("txtIP(1)") << "txtIP_1" << "fraConnect" << QRect(208, 96, 83, 23) << "9200";
    QTest::newRow("cmdOK") << "cmdOK" << "frmPTTTCPConnect" << QRect(140, 136, 77, 29) << "&OK";
    QTest::newRow("cmdCancel") << "cmdCancel" << "frmPTTTCPConnect" << QRect(220, 136, 77, 29)
                               << "&Cancel";
    // clang-format on
}

void tst_TcpConnect::dialogControls()
{
    QFETCH(QString, name);
    const FormFont font;
    DialogFixture f;
    auto *widget = f.dialog.findChild<QWidget *>(name);
    QVERIFY(widget);
    QTEST(widget->parentWidget()->objectName(), "parentName");
    QTEST(widget->geometry(), "geometry");
    QString text;
    if (auto *label = qobject_cast<QLabel *>(widget))
        text = label->text();
    else if (auto *box = qobject_cast<QLineEdit *>(widget))
        text = box->text();
    else if (auto *button = qobject_cast<QPushButton *>(widget))
        text = button->text();
    QTEST(text, "text");
}

void tst_TcpConnect::dialogWindow()
{
    const FormFont font;
    DialogFixture f;
    QDialog &d = f.dialog;
    QCOMPARE(d.windowTitle(), "Form1");
    QCOMPARE(d.size(), QSize(304, 182));
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QVERIFY(!(d.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(d.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(d.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(d.windowModality(), Qt::ApplicationModal);
    QVERIFY(f.dialog.form().lblConnect->wordWrap());
    QVERIFY(!f.dialog.form().cmdOK->isDefault());
    QVERIFY(!f.dialog.form().cmdCancel->isDefault());

    QStringList order;
    QWidget *widget = f.dialog.form().cmdOK;
    for (int i = 0; i < 4; ++i, widget = widget->nextInFocusChain()) {
        while (widget->focusPolicy() == Qt::NoFocus)
            widget = widget->nextInFocusChain();
        order << widget->objectName();
    }
    QCOMPARE(order, QStringList({"cmdOK", "cmdCancel", "txtIP_0", "txtIP_1"}));

    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.frameGeometry().center(), d.screen()->geometry().center());
    QCOMPARE(d.focusWidget(), f.dialog.form().cmdOK);
    QVERIFY(!f.pointer.isBusy());
    f.dialog.form().cmdCancel->click();
    // Closing hands the busy pointer back to the connect, which goes on waiting or ends.
    QVERIFY(f.pointer.isBusy());
}

void tst_TcpConnect::dialogKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("retry");

    // clang-format off
    QTest::newRow("Alt+O") << "alt-o" << true << true;
    QTest::newRow("Alt+C") << "alt-c" << true << false;
    QTest::newRow("Escape") << "escape" << true << false;
    QTest::newRow("Enter in a text box") << "enter-in-box" << false << false;
    QTest::newRow("Enter on OK") << "enter-on-ok" << true << true;
    // clang-format on
}

void tst_TcpConnect::dialogKeys()
{
    QFETCH(QString, keys);
    DialogFixture f;
    QSignalSpy answered(&f.dialog, &QDialog::finished);
    f.dialog.form().txtIP_0->setText(QStringLiteral("  rig.local "));
    f.dialog.show();
    f.dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog));

    if (keys == "alt-o")
        QTest::keyClick(f.dialog.windowHandle(), Qt::Key_O, Qt::AltModifier);
    else if (keys == "alt-c")
        QTest::keyClick(f.dialog.windowHandle(), Qt::Key_C, Qt::AltModifier);
    else if (keys == "escape")
        QTest::keyClick(f.dialog.form().txtIP_1, Qt::Key_Escape);
    else if (keys == "enter-in-box") {
        f.dialog.form().txtIP_0->setFocus();
        QTest::keyClick(f.dialog.form().txtIP_0, Qt::Key_Return);
    } else {
        f.dialog.form().cmdOK->setFocus();
        QTest::keyClick(f.dialog.form().cmdOK, Qt::Key_Return);
    }

    QFETCH(bool, closed);
    // An access key clicks its button after the button has shown itself pressed.
    if (closed)
        QTRY_VERIFY(!f.dialog.isVisible());
    else
        QTest::qWait(300);
    QCOMPARE(!f.dialog.isVisible(), closed);
    QCOMPARE(answered.size(), closed ? 1 : 0);
    QFETCH(bool, retry);
    if (closed)
        QCOMPARE(answered.at(0).at(0).toInt() == QDialog::Accepted, retry);
    if (retry) {
        // The address to try, trimmed.
        QCOMPARE(f.dialog.host(), "rig.local");
        QCOMPARE(f.dialog.port(), "9200");
    } else {
        QCOMPARE(f.dialog.host(), "127.0.0.1");
        QCOMPARE(f.dialog.port(), "9200");
    }
}

QTEST_MAIN(tst_TcpConnect)
#include "tst_tcpconnect.moc"
