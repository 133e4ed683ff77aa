// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "FormFont.h"
#include "RecordingMessageBoxes.h"
#include "TestEnvironment.h"
#include "WindowStation.h"
#include "core/BusyPointer.h"
#include "core/Clock.h"
#include "ui_frmGORVIK.h"
#include "ui_frmPTTTCPConnect.h"
#include "window/frmGORVIK.h"
#include "window/frmPTTTCPConnect.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <sys/socket.h>

#include <deque>
#include <functional>

namespace {

// What one connection dialog showed when it opened.
struct DialogSeen
{
    QString title;
    QString message;
    QString host;
    QString port;
    QString focus;
    bool pointerBusy = false;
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
    }

    void add(const Answer &answer) { m_answers.push_back(answer); }
    QList<DialogSeen> seen;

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
                           m_pointer.isBusy()};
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

// Starts at a second before midnight and falls back to 0 once the wait has begun.
class MidnightClock : public Clock
{
public:
    float secondsSinceMidnight() const override { return m_readings++ == 0 ? 86399.95f : 0.01f; }
    void sleep(int milliseconds) override { sleeps << milliseconds; }
    QList<int> sleeps;

private:
    mutable int m_readings = 0;
};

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

    void connect(bool &err, QString &msg)
    {
        msg = QStringLiteral("<untouched>");
        err = !window->connector().connect(msg);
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
        bool err;
        QString msg;
        f->connect(err, msg);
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
    void waitAcrossMidnightEndsAtOnce();
    void serverCloses();
    void serverResets();
    void receivedDataIsDroppedAsItComes();
    void commandTextsGoOutUnchanged();
    void handWrittenCommandTextsGoOutWhole();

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
    bool err;
    QString msg;
    QElapsedTimer clock;
    clock.start();
    f.connect(err, msg);
    // Close, one wait step and both settle pauses at least.
    QVERIFY(clock.elapsed() >= 50 + 30 + 250 + 30);
    QCOMPARE(err, false);
    QCOMPARE(msg, QString());
    QVERIFY(f.state().TCPConnected);
    QVERIFY(f.answers.seen.isEmpty());
    QVERIFY(!f.window->pointer().isBusy());
    f.window->refreshStatus();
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
    bool err;
    QString msg;
    f.connect(err, msg);

    QCOMPARE(f.answers.seen.size(), 1);
    const DialogSeen &seen = f.answers.seen.first();
    QCOMPARE(seen.title, "Form1");
    QCOMPARE(seen.message, QStringLiteral("Unable to connect 127.0.0.1:%1\nMake sure of your "
                                          "settings and click OK to resume or Cancel to abort")
                               .arg(port));
    QCOMPARE(seen.host, "127.0.0.1");
    QCOMPARE(seen.port, QString::number(port));
    QCOMPARE(seen.focus, "cmdOK");
    QVERIFY(!seen.pointerBusy);
    QCOMPARE(err, true);
    QCOMPARE(msg, tcpError(QStringLiteral("127.0.0.1"), port));
    QVERIFY(!f.state().TCPConnected);
    QVERIFY(!f.state().RetryConnect);
    QVERIFY(!f.window->pointer().isBusy());
}

void tst_TcpConnect::okUnchangedTriesAgain()
{
    const quint16 port = closedPort();
    Fixture f(QStringLiteral("127.0.0.1"), QString::number(port));
    f.answers.add(clickOK);
    f.answers.add(clickCancel);
    bool err;
    QString msg;
    f.connect(err, msg);
    QCOMPARE(f.answers.seen.size(), 2);
    QCOMPARE(f.answers.seen[1].message, f.answers.seen[0].message);
    QCOMPARE(msg, tcpError(QStringLiteral("127.0.0.1"), port));
}

void tst_TcpConnect::okWithCorrectedAddressConnects()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    const QString goodPort = QString::number(server.serverPort());
    Fixture f(QStringLiteral("localhost"), QString::number(closedPort()));
    f.answers.add(typeAndOK(QStringLiteral("  127.0.0.1  "), QStringLiteral(" ") + goodPort));
    bool err;
    QString msg;
    f.connect(err, msg);
    QCOMPARE(err, false);
    QCOMPARE(msg, QString());
    QVERIFY(f.state().TCPConnected);
    QCOMPARE(f.state().TCPHost, "127.0.0.1");
    QCOMPARE(f.state().TCPPort, goodPort);
    QCOMPARE(f.ui().txtIP->text(), "127.0.0.1");
    QCOMPARE(f.ui().txtPort->text(), goodPort);
}

void tst_TcpConnect::okWithEmptyBoxes()
{
    Fixture f(QStringLiteral("127.0.0.1"), QString::number(closedPort()));
    f.answers.add(typeAndOK(QString(), QString()));
    bool err;
    QString msg;
    f.connect(err, msg);
    QCOMPARE(err, true);
    QCOMPARE(msg, "TCP Port not defined");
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
    Fixture f(QStringLiteral("127.0.0.1"), QStringLiteral("9200"));
    f.state().TCPHost = host;
    f.state().TCPPort = port;
    // Neither the socket nor the flag is touched.
    f.state().TCPConnected = true;
    bool err;
    QString msg;
    f.connect(err, msg);
    QCOMPARE(err, true);
    QCOMPARE(msg, "TCP Port not defined");
    QVERIFY(f.state().TCPConnected);
    QCOMPARE(f.window->commandLink().socket().state(), QAbstractSocket::UnconnectedState);
    QVERIFY(f.answers.seen.isEmpty());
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
    bool err;
    QString msg;
    f.connect(err, msg);
    QCOMPARE(err, true);
    QCOMPARE(msg, QStringLiteral("TCP ERROR - HOST = 127.0.0.1 PORT = ") + port);
    QVERIFY(f.answers.seen.isEmpty());
    QVERIFY(!f.window->pointer().isBusy());
}

void tst_TcpConnect::waitAcrossMidnightEndsAtOnce()
{
    Fixture f(QStringLiteral("127.0.0.1"), QString::number(closedPort()));
    MidnightClock clock;
    f.window->setClock(&clock);
    f.answers.add(clickCancel);
    bool err;
    QString msg;
    f.connect(err, msg);
    f.window->setClock(nullptr);
    // The close pause, a single wait step, then the pause before the failure returns.
    QCOMPARE(clock.sleeps, QList<int>({50, 30, 30}));
    QCOMPARE(f.answers.seen.size(), 1);
    QCOMPARE(err, true);
}

void tst_TcpConnect::serverCloses()
{
    Connected c;
    QVERIFY(c.peer);
    Fixture &f = *c.f;
    QVERIFY(f.state().TCPConnected);
    c.peer->close();
    QTRY_VERIFY(!f.state().TCPConnected);
    // The socket is left as it is until the next connect.
    QString error;
    QVERIFY(f.window->dispatch().sendMacro(QStringLiteral("TX;"), error));
    QCOMPARE(f.ui().lblConnect->text(), "Disconnected");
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
    QTRY_VERIFY(!f.state().TCPConnected);
    f.ui().cmdPTT->click();
    QVERIFY(!f.state().PTTState);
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
        mostWaiting = qMax(mostWaiting, f.window->commandLink().socket().bytesAvailable());
    }
    QVERIFY2(mostWaiting <= 64 * 1024, qPrintable(QString::number(mostWaiting)));
    QVERIFY(f.state().TCPConnected);
    QVERIFY(!f.state().PTTState);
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
    QString error;
    QVERIFY2(station.window->connector().connect(error), qPrintable(error));
    QTRY_VERIFY(server.hasPendingConnections());
    QTcpSocket *peer = server.nextPendingConnection();

    station.ui().cmdPTT->click();
    station.ui().cmdPTT->click();
    QByteArray received;
    QTRY_COMPARE((received += peer->readAll()), QByteArray("TX1;RX;FA00014200000;"));
    QVERIFY(station.boxes.criticals.isEmpty());
}

namespace {

// The dialog on its own, over a main window's two address boxes.
GorvikState defaultAddress()
{
    GorvikState state;
    state.TCPHost = QStringLiteral("127.0.0.1");
    state.TCPPort = QStringLiteral("9200");
    return state;
}

struct DialogFixture
{
    GorvikState state = defaultAddress();
    BusyPointer pointer;
    QLineEdit mainHost;
    QLineEdit mainPort;
    frmPTTTCPConnect dialog{state, pointer, mainHost, mainPort};
};

} // namespace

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
    QTEST(f.state.RetryConnect, "retry");
    if (f.state.RetryConnect) {
        QCOMPARE(f.state.TCPHost, "rig.local");
        QCOMPARE(f.mainHost.text(), "rig.local");
        QCOMPARE(f.mainPort.text(), "9200");
    } else {
        QCOMPARE(f.state.TCPHost, "127.0.0.1");
        QCOMPARE(f.mainHost.text(), "");
    }
}

QTEST_MAIN(tst_TcpConnect)
#include "tst_tcpconnect.moc"
