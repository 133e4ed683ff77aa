// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "keying/TcpConnector.h"
#include "keying/TcpLink.h"

#include <QAbstractEventDispatcher>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// How the link connects, and what the system still holds for a server when the program
// lets go of its link: the program's own close delivers it (the last receive must
// arrive), while a link dropped because it takes nothing more must never hand the server
// its stale commands later, when a new connection has already told the rig receive.
namespace {

constexpr int WaitMs = 10000;
// More than the server's small receive buffer takes, so most of it waits at our end.
constexpr int WrittenBytes = 1024 * 1024;

// A server that takes the connection and reads nothing until asked: a rig server that
// stopped reading, then reads again.
class StalledServer
{
public:
    StalledServer()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int small = 4096;
        ::setsockopt(m_listener, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), size) == 0 &&
            ::listen(m_listener, 1) == 0 &&
            ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &size) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~StalledServer()
    {
        if (m_connection >= 0)
            ::close(m_connection);
        ::close(m_listener);
    }
    quint16 port() const { return m_port; }

    // Reads until the connection ends or falls silent; the count, and whether it ended
    // with a reset rather than a close.
    qint64 readAll(bool *reset)
    {
        m_connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        qint64 total = 0;
        *reset = false;
        char buffer[65536];
        pollfd readable{m_connection, POLLIN, 0};
        while (::poll(&readable, 1, WaitMs) > 0) {
            const ssize_t got = ::read(m_connection, buffer, sizeof buffer);
            if (got > 0) {
                total += got;
                continue;
            }
            *reset = got < 0 && errno == ECONNRESET;
            break;
        }
        return total;
    }

private:
    int m_listener = -1;
    int m_connection = -1;
    quint16 m_port = 0;
};

// A server that takes each connection and resets it at once, counting them. It does so
// each time the event loop is about to look at the sockets, so the reset is always there
// before the program looks at its connect: the case on loopback with a quick server.
class ResettingServer
{
public:
    ResettingServer()
    {
        QTcpServer bound;
        if (!bound.listen(QHostAddress::LocalHost, 0))
            return;
        // The duplicate still listens once the server closes its own copy.
        m_listener = ::fcntl(int(bound.socketDescriptor()), F_DUPFD_CLOEXEC, 0);
        ::fcntl(m_listener, F_SETFL, O_NONBLOCK);
        m_port = bound.serverPort();
        bound.close();
        QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance();
        QObject::connect(loop, &QAbstractEventDispatcher::awake, &m_context, [this] { reset(); });
        QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, &m_context,
                         [this] { reset(); });
    }
    ~ResettingServer()
    {
        if (m_listener >= 0)
            ::close(m_listener);
    }
    quint16 port() const { return m_port; }
    int accepted()
    {
        reset();
        return m_accepted;
    }

private:
    void reset()
    {
        int connection = -1;
        while ((connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
            const linger reset{1, 0};
            ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            ::close(connection);
            ++m_accepted;
        }
    }

    QObject m_context;
    int m_listener = -1;
    quint16 m_port = 0;
    int m_accepted = 0;
};

int option(qintptr descriptor, int level, int name)
{
    int value = -1;
    socklen_t size = sizeof value;
    return ::getsockopt(int(descriptor), level, name, &value, &size) == 0 ? value : -1;
}

QHostAddress loopback(const QString &host)
{
    return host == QLatin1String("::1") ? QHostAddress(QHostAddress::LocalHostIPv6)
                                        : QHostAddress(QHostAddress::LocalHost);
}

// A port on which nothing listens: the system hands it out, then it is given back.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// A link knocking on a server of the test's own, what it reports recorded.
struct Attempt
{
    QTcpServer server;
    TcpLink link;
    QSignalSpy connected{&link, &TcpLink::connectedChanged};
    QSignalSpy failed{&link, &TcpLink::attemptFailed};

    bool start(const QString &host)
    {
        QString error;
        return link.connectTo(host, QString::number(server.serverPort()), error);
    }
};

} // namespace

class tst_TcpLink : public QObject
{
    Q_OBJECT

private slots:
    void resettingServerSeesOneConnection_data();
    void resettingServerSeesOneConnection();
    void connects_data();
    void connects();
    void nothingListeningIsRefused_data();
    void nothingListeningIsRefused();
    void abortLeavesNoConnection_data();
    void abortLeavesNoConnection();
    void whatTheServerStillGets_data();
    void whatTheServerStillGets();

private:
    void addHosts();
};

void tst_TcpLink::addHosts()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("IPv4 address") << "127.0.0.1";
    QTest::newRow("IPv6 address") << "::1";
    // Served on 127.0.0.1 only: its IPv6 address, if it has one, is refused and the next
    // one is tried.
    QTest::newRow("host name") << "localhost";
}

void tst_TcpLink::resettingServerSeesOneConnection_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("throughConnector");
    for (const char *host : {"127.0.0.1", "localhost"}) {
        QTest::addRow("%s, the link's attempt", host) << host << false;
        QTest::addRow("%s, a connect in the background", host) << host << true;
    }
}

// A server that resets every connection it takes is knocked on once per attempt, not
// thousands of times while the attempt waits.
void tst_TcpLink::resettingServerSeesOneConnection()
{
    QFETCH(QString, host);
    QFETCH(bool, throughConnector);
    ResettingServer server;
    QVERIFY(server.port() != 0);
    const QString port = QString::number(server.port());
    TcpLink link;
    TcpConnector connector(link);
    QSignalSpy finished(&connector, &TcpConnector::finished);
    QSignalSpy connected(&link, &TcpLink::connectedChanged);
    QSignalSpy failed(&link, &TcpLink::attemptFailed);
    if (throughConnector) {
        connector.start(host, port, TcpConnector::Asking::Nobody);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, WaitMs);
    } else {
        QString error;
        QVERIFY2(link.connectTo(host, port, error), qPrintable(error));
        // As long as the connector waits for an answer.
        QTest::qWait(1000);
    }
    QCOMPARE(server.accepted(), 1);
    QVERIFY(!link.isConnected());
    // Reset before the link looked, or just after it reported the connection.
    if (connected.isEmpty()) {
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), "Connection reset by peer");
    } else {
        QCOMPARE(connected.size(), 2);
        QVERIFY(failed.isEmpty());
    }
}

void tst_TcpLink::connects_data()
{
    addHosts();
}

// The connection the link reports is the socket the keyer writes on, set for keying.
void tst_TcpLink::connects()
{
    QFETCH(QString, host);
    Attempt a;
    if (!a.server.listen(loopback(host), 0))
        QSKIP("No loopback address of this kind here.");
    QVERIFY(a.start(host));
    QTRY_VERIFY_WITH_TIMEOUT(a.link.isConnected(), WaitMs);
    QCOMPARE(a.connected.size(), 1);
    QVERIFY(a.failed.isEmpty());
    QCOMPARE(a.link.host(), host);

    const QTcpSocket &socket = a.link.socket();
    QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
    QCOMPARE(socket.objectName(), "wsPTT");
    QCOMPARE(socket.peerPort(), a.server.serverPort());
    const qintptr descriptor = socket.socketDescriptor();
    QCOMPARE(option(descriptor, IPPROTO_TCP, TCP_NODELAY), 1);
    QCOMPARE(option(descriptor, SOL_SOCKET, SO_KEEPALIVE), 1);
    QCOMPARE(option(descriptor, IPPROTO_TCP, TCP_USER_TIMEOUT), 2000);

    QTRY_VERIFY(a.server.hasPendingConnections());
    QTcpSocket *peer = a.server.nextPendingConnection();
    QVERIFY(!a.server.waitForNewConnection(100));
    // What the keyer writes reaches the server.
    a.link.socket().write("T1\n");
    QTRY_COMPARE(peer->bytesAvailable(), 3);
    QCOMPARE(peer->readAll(), "T1\n");
}

void tst_TcpLink::nothingListeningIsRefused_data()
{
    addHosts();
}

void tst_TcpLink::nothingListeningIsRefused()
{
    QFETCH(QString, host);
    TcpLink link;
    QSignalSpy connected(&link, &TcpLink::connectedChanged);
    QSignalSpy failed(&link, &TcpLink::attemptFailed);
    QString error;
    QVERIFY2(link.connectTo(host, QString::number(closedPort()), error), qPrintable(error));
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, WaitMs);
    const QString reason = failed.at(0).at(0).toString();
    // No IPv6 loopback here: the system says why in its own words.
    if (host == QLatin1String("::1") && reason != QLatin1String("Connection refused"))
        QSKIP(qPrintable(reason));
    QCOMPARE(reason, "Connection refused");
    QVERIFY(connected.isEmpty());
    QVERIFY(!link.isConnected());
}

void tst_TcpLink::abortLeavesNoConnection_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("forget");
    for (const char *host : {"127.0.0.1", "::1", "localhost"}) {
        QTest::addRow("%s, aborted", host) << host << false;
        // OPEN cleared, or the operator gave up on a server that did not answer.
        QTest::addRow("%s, forgotten", host) << host << true;
    }
}

// The operator's CLOSE or a new attempt ends the one running: nothing of it stays open
// and nothing of it is reported.
void tst_TcpLink::abortLeavesNoConnection()
{
    QFETCH(QString, host);
    QFETCH(bool, forget);
    Attempt a;
    if (!a.server.listen(loopback(host), 0))
        QSKIP("No loopback address of this kind here.");
    QVERIFY(a.start(host));
    if (forget)
        a.link.forget();
    else
        a.link.abort();
    QTest::qWait(500);
    QVERIFY(a.connected.isEmpty());
    QVERIFY(a.failed.isEmpty());
    QVERIFY(!a.link.isConnected());
    // The kernel may have completed the handshake: then the server sees it closed.
    if (a.server.hasPendingConnections()) {
        QTcpSocket *peer = a.server.nextPendingConnection();
        QTRY_COMPARE(peer->state(), QAbstractSocket::UnconnectedState);
    }
    QVERIFY(!a.server.hasPendingConnections());
}

void tst_TcpLink::whatTheServerStillGets_data()
{
    QTest::addColumn<bool>("discard");
    QTest::newRow("program's own close: all of it") << false;
    QTest::newRow("dropped link: nothing more") << true;
}

void tst_TcpLink::whatTheServerStillGets()
{
    QFETCH(bool, discard);
    StalledServer server;
    QVERIFY(server.port() != 0);
    TcpLink link;
    QString error;
    QVERIFY2(link.connectTo(QStringLiteral("127.0.0.1"), QString::number(server.port()), error),
             qPrintable(error));
    QTRY_VERIFY_WITH_TIMEOUT(link.isConnected(), WaitMs);

    link.socket().write(QByteArray(WrittenBytes, 'T'));
    // Handed to the system, most of it unsent for want of room at the server.
    QTRY_COMPARE_WITH_TIMEOUT(link.socket().bytesToWrite(), qint64(0), WaitMs);
    if (discard)
        link.discard();
    else
        link.abort();
    QVERIFY(!link.isConnected());

    bool reset = false;
    const qint64 read = server.readAll(&reset);
    if (discard) {
        QVERIFY2(reset, "the server saw a close, not a reset");
        QVERIFY2(read < WrittenBytes / 2, qPrintable(QString::number(read)));
    } else {
        QVERIFY(!reset);
        QCOMPARE(read, qint64(WrittenBytes));
    }
}

QTEST_GUILESS_MAIN(tst_TcpLink)
#include "tst_tcplink.moc"
