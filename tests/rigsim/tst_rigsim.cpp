// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "PrivateBus.h"
#include "RigsimProcess.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <csignal>
#include <ctime>
#include <memory>

namespace {

const QString Service = QStringLiteral("net.corvane.Varnex");
const QString ApplicationPath = QStringLiteral("/Application");
const QString ApplicationInterface = QStringLiteral("net.corvane.Varnex.Application");
const QString RigCommandsPath = QStringLiteral("/RigCommands");
const QString RigCommandsInterface = QStringLiteral("net.corvane.Varnex.RigCommands");

qint64 monotonicMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// The methods of one interface as "Name(in,types)->outtypes", in the order given.
QStringList methodSignatures(const QString &xml, const QString &interfaceName)
{
    QStringList methods;
    QXmlStreamReader reader(xml);
    bool inInterface = false;
    QString name;
    QStringList ins;
    QString outs;
    while (!reader.atEnd()) {
        reader.readNext();
        const auto attributes = reader.attributes();
        if (reader.isStartElement() && reader.name() == QLatin1String("interface")) {
            inInterface = attributes.value(QLatin1String("name")) == interfaceName;
        } else if (reader.isEndElement() && reader.name() == QLatin1String("interface")) {
            inInterface = false;
        } else if (inInterface && reader.isStartElement() &&
                   reader.name() == QLatin1String("method")) {
            name = attributes.value(QLatin1String("name")).toString();
            ins.clear();
            outs.clear();
        } else if (inInterface && reader.isStartElement() &&
                   reader.name() == QLatin1String("arg")) {
            const QString type = attributes.value(QLatin1String("type")).toString();
            if (attributes.value(QLatin1String("direction")) == QLatin1String("out"))
                outs += type;
            else
                ins << type;
        } else if (inInterface && reader.isEndElement() &&
                   reader.name() == QLatin1String("method")) {
            QString signature =
                name + QLatin1Char('(') + ins.join(QLatin1Char(',')) + QLatin1Char(')');
            if (!outs.isEmpty())
                signature += QStringLiteral("->") + outs;
            methods << signature;
        }
    }
    return reader.hasError() ? QStringList{reader.errorString()} : methods;
}

bool readReadyLine(QProcess &process, QByteArray *line)
{
    if (!process.waitForStarted(5000))
        return false;
    QDeadlineTimer deadline(5000);
    while (!process.canReadLine() && process.state() == QProcess::Running && !deadline.hasExpired())
        process.waitForReadyRead(50);
    if (!process.canReadLine())
        return false;
    *line = process.readLine().trimmed();
    return true;
}

} // namespace

class tst_Rigsim : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readyLineTellsWhatIsOffered_data();
    void readyLineTellsWhatIsOffered();
    void introspectionHasExactSignatures_data();
    void introspectionHasExactSignatures();
    void rigCommandsNamesTheRigCommandObject();
    void dbusCallsAreLogged_data();
    void dbusCallsAreLogged();
    void failModeRepliesWithError_data();
    void failModeRepliesWithError();
    void hangModeNeverReplies_data();
    void hangModeNeverReplies();
    void tcpSessionIsLogged_data();
    void tcpSessionIsLogged();
    void tcpClientsAreServedTogether();
    void startupFailureExitsNonZero_data();
    void startupFailureExitsNonZero();
    void signalEndsItCleanly_data();
    void signalEndsItCleanly();

private:
    static void addCallRows();
    void startRigsim(const QStringList &arguments = {});
    QDBusMessage call(const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments, int timeoutMs = 5000);

    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<RigsimProcess> m_rigsim;
    QString m_connectionName;
    int m_connections = 0;
};

void tst_Rigsim::init()
{
    m_bus = std::make_unique<PrivateBus>();
    QString error;
    QVERIFY2(m_bus->start(&error), qPrintable(error));
    m_connectionName = QStringLiteral("tst_rigsim-%1").arg(++m_connections);
    QVERIFY(QDBusConnection::connectToBus(m_bus->address(), m_connectionName).isConnected());
    m_rigsim = std::make_unique<RigsimProcess>();
}

void tst_Rigsim::cleanup()
{
    m_rigsim.reset();
    QDBusConnection::disconnectFromBus(m_connectionName);
    m_bus.reset();
}

void tst_Rigsim::startRigsim(const QStringList &arguments)
{
    QString error;
    QVERIFY2(m_rigsim->start(arguments, &error), qPrintable(error));
}

QDBusMessage tst_Rigsim::call(const QString &path, const QString &interface, const QString &method,
                              const QVariantList &arguments, int timeoutMs)
{
    QDBusMessage message = QDBusMessage::createMethodCall(Service, path, interface, method);
    message.setArguments(arguments);
    return QDBusConnection(m_connectionName).call(message, QDBus::Block, timeoutMs);
}

void tst_Rigsim::readyLineTellsWhatIsOffered_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("pattern");

    const QStringList anyPort = {QStringLiteral("--tcp-host"), QStringLiteral("127.0.0.1"),
                                 QStringLiteral("--tcp-port"), QStringLiteral("0")};
    // clang-format off
    QTest::newRow("tcp and dbus")
        << anyPort
        << QStringLiteral("ready tcp=127\\.0\\.0\\.1:[1-9][0-9]* dbus=net\\.corvane\\.Varnex");
    QTest::newRow("tcp off") << QStringList{QStringLiteral("--no-tcp")}
                             << QStringLiteral("ready tcp=off dbus=net\\.corvane\\.Varnex");
    QTest::newRow("dbus off") << (anyPort + QStringList{QStringLiteral("--no-dbus")})
                              << QStringLiteral("ready tcp=127\\.0\\.0\\.1:[1-9][0-9]* dbus=off");
    // clang-format on
}

void tst_Rigsim::readyLineTellsWhatIsOffered()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, pattern);

    const qint64 before = monotonicMicroseconds();
    QProcess process;
    process.start(QStringLiteral(RIGSIM_PATH), arguments);
    QByteArray line;
    QVERIFY2(readReadyLine(process, &line), process.readAllStandardError().constData());
    const qint64 after = monotonicMicroseconds();

    const QRegularExpression expected(QStringLiteral("^([0-9]+)\\.([0-9]{6}) ") + pattern +
                                      QLatin1Char('$'));
    const QRegularExpressionMatch match = expected.match(QString::fromLatin1(line));
    QVERIFY2(match.hasMatch(), line.constData());
    // Same clock as this process, so the stamp falls between our two readings.
    const qint64 stamp = match.captured(1).toLongLong() * 1000000 + match.captured(2).toLongLong();
    QVERIFY(stamp >= before);
    QVERIFY(stamp <= after);

    process.terminate();
    QVERIFY(process.waitForFinished(5000));
}

void tst_Rigsim::introspectionHasExactSignatures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QStringList>("methods");

    // clang-format off
    QTest::newRow("application") << ApplicationPath << ApplicationInterface
                                 << QStringList{QStringLiteral("RigCommands()->o")};
    QTest::newRow("rig commands") << RigCommandsPath << RigCommandsInterface
                                  << QStringList{QStringLiteral("SendRigCommand(i,i,i,i,s)"),
                                                 // clang-format on
                                                 QStringLiteral("SetRigPTT(i)")};
}

void tst_Rigsim::introspectionHasExactSignatures()
{
    QFETCH(QString, path);
    QFETCH(QString, interface);
    QFETCH(QStringList, methods);
    startRigsim();

    const QDBusMessage reply = call(path, QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                    QStringLiteral("Introspect"), {});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QStringList found = methodSignatures(reply.arguments().value(0).toString(), interface);
    found.sort();
    QCOMPARE(found, methods);
}

void tst_Rigsim::rigCommandsNamesTheRigCommandObject()
{
    startRigsim();

    const QDBusMessage reply =
        call(ApplicationPath, ApplicationInterface, QStringLiteral("RigCommands"), {});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(reply.signature(), QStringLiteral("o"));
    const QString path = reply.arguments().value(0).value<QDBusObjectPath>().path();
    QCOMPARE(path, RigCommandsPath);

    const QDBusMessage ptt =
        call(path, RigCommandsInterface, QStringLiteral("SetRigPTT"), {QVariant(1)});
    QCOMPARE(ptt.type(), QDBusMessage::ReplyMessage);
    QVERIFY(m_rigsim->waitForCommandCount(2));
    QCOMPARE(m_rigsim->takeCommands(),
             (QStringList{QStringLiteral("dbus RigCommands"), QStringLiteral("dbus SetRigPTT 1")}));
}

void tst_Rigsim::addCallRows()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("logged");

    // clang-format off
    QTest::newRow("RigCommands") << ApplicationPath << ApplicationInterface
                                 << QStringLiteral("RigCommands") << QVariantList{}
                                 << QStringLiteral("dbus RigCommands");
    QTest::newRow("SendRigCommand")
        << RigCommandsPath << RigCommandsInterface << QStringLiteral("SendRigCommand")
        << QVariantList{43, 0, 0, 0, QStringLiteral("TX;")}
        << QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\"");
    QTest::newRow("SetRigPTT") << RigCommandsPath << RigCommandsInterface
                               << QStringLiteral("SetRigPTT") << QVariantList{1}
                               << QStringLiteral("dbus SetRigPTT 1");
    // clang-format on
}

void tst_Rigsim::dbusCallsAreLogged_data()
{
    addCallRows();

    // clang-format off
    QTest::newRow("SendRigCommand keeps spaces")
        << RigCommandsPath << RigCommandsInterface << QStringLiteral("SendRigCommand")
        << QVariantList{43, 0, 0, 0, QStringLiteral("  TX; ")}
        << QStringLiteral("dbus SendRigCommand 43 0 0 0 \"  TX; \"");
    QTest::newRow("SendRigCommand non-ASCII as UTF-8 bytes")
        << RigCommandsPath << RigCommandsInterface << QStringLiteral("SendRigCommand")
        << QVariantList{43, 0, 0, 0, QStringLiteral("TX;\u00e9")}
        << QStringLiteral("dbus SendRigCommand 43 0 0 0 \"TX;\\xc3\\xa9\"");
    QTest::newRow("SendRigCommand quote, backslash, controls, extreme numbers")
        << RigCommandsPath << RigCommandsInterface << QStringLiteral("SendRigCommand")
        << QVariantList{-1, 7, 2147483647, int(-2147483648LL), QStringLiteral("a\"b\\c\n\t")}
        << QStringLiteral(
               // clang-format on
               "dbus SendRigCommand -1 7 2147483647 -2147483648 \"a\\\"b\\\\c\\x0a\\x09\"");
    // clang-format off
    QTest::newRow("SetRigPTT off")
        << RigCommandsPath << RigCommandsInterface << QStringLiteral("SetRigPTT") << QVariantList{0}
        << QStringLiteral("dbus SetRigPTT 0");
    // clang-format on
}

void tst_Rigsim::dbusCallsAreLogged()
{
    QFETCH(QString, path);
    QFETCH(QString, interface);
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, logged);
    startRigsim();

    const QDBusMessage reply = call(path, interface, method, arguments);
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QVERIFY(m_rigsim->waitForCommandCount(1));
    QCOMPARE(m_rigsim->takeCommands(), QStringList{logged});
}

void tst_Rigsim::failModeRepliesWithError_data()
{
    addCallRows();
}

void tst_Rigsim::failModeRepliesWithError()
{
    QFETCH(QString, path);
    QFETCH(QString, interface);
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, logged);
    startRigsim({QStringLiteral("--fail")});

    const QDBusMessage reply = call(path, interface, method, arguments);
    QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
    QCOMPARE(reply.errorName(), QStringLiteral("net.corvane.Varnex.Error.Failed"));
    QCOMPARE(reply.errorMessage(), QStringLiteral("rig not responding"));
    QVERIFY(m_rigsim->waitForCommandCount(1));
    QCOMPARE(m_rigsim->takeCommands(), QStringList{logged});
}

void tst_Rigsim::hangModeNeverReplies_data()
{
    addCallRows();
}

void tst_Rigsim::hangModeNeverReplies()
{
    QFETCH(QString, path);
    QFETCH(QString, interface);
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, logged);
    startRigsim({QStringLiteral("--hang")});

    const QDBusMessage reply = call(path, interface, method, arguments, 500);
    QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
    const QStringList timedOut = {QStringLiteral("org.freedesktop.DBus.Error.NoReply"),
                                  QStringLiteral("org.freedesktop.DBus.Error.Timeout")};
    QVERIFY2(timedOut.contains(reply.errorName()), qPrintable(reply.errorName()));
    QVERIFY(m_rigsim->isRunning());
    QVERIFY(m_rigsim->waitForCommandCount(1));
    QCOMPARE(m_rigsim->takeCommands(), QStringList{logged});
}

void tst_Rigsim::tcpSessionIsLogged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("logged");

    // clang-format off
    QTest::newRow("command") << QByteArray("TX;") << QStringLiteral("tcp \"TX;\"");
    QTest::newRow("spaces kept") << QByteArray("  RX; ") << QStringLiteral("tcp \"  RX; \"");
    QTest::newRow("controls, quote, backslash, high bytes")
        << QByteArray("\x00\x01\r\n\"\\\x7f\x80\xff", 9)
        << QStringLiteral("tcp \"\\x00\\x01\\x0d\\x0a\\\"\\\\\\x7f\\x80\\xff\"");
    QTest::newRow("CI-V frame") << QByteArray("\xfe\xfe\x94\xe0\x1c\x00\x01\xfd", 8)
                                << QStringLiteral(
                                       "tcp \"\\xfe\\xfe\\x94\\xe0\\x1c\\x00\\x01\\xfd\"");
    QTest::newRow("line end") << QByteArray("T 1\n") << QStringLiteral("tcp \"T 1\\x0a\"");
    QTest::newRow("UTF-8") << QByteArray("TX;\xc3\xa9") << QStringLiteral("tcp \"TX;\\xc3\\xa9\"");
    // clang-format on
}

void tst_Rigsim::tcpSessionIsLogged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, logged);
    startRigsim();
    QVERIFY(m_rigsim->tcpPort() != 0);

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_rigsim->tcpPort());
    QVERIFY(socket.waitForConnected(3000));
    const QString peer = QStringLiteral("127.0.0.1:%1").arg(socket.localPort());
    const QString connected = QStringLiteral("tcp-connect ") + peer;
    QVERIFY(m_rigsim->waitForCommand(connected));

    socket.write(bytes);
    QVERIFY(socket.waitForBytesWritten(3000));
    QVERIFY(m_rigsim->waitForCommand(logged));

    socket.disconnectFromHost();
    const QString closed = QStringLiteral("tcp-close ") + peer;
    QVERIFY(m_rigsim->waitForCommand(closed));
    QCOMPARE(m_rigsim->takeCommands(), (QStringList{connected, logged, closed}));
}

void tst_Rigsim::tcpClientsAreServedTogether()
{
    startRigsim({QStringLiteral("--no-dbus")});

    QTcpSocket first;
    QTcpSocket second;
    for (QTcpSocket *socket : {&first, &second}) {
        socket->connectToHost(QHostAddress::LocalHost, m_rigsim->tcpPort());
        QVERIFY(socket->waitForConnected(3000));
        QVERIFY(m_rigsim->waitForCommand(
            QStringLiteral("tcp-connect 127.0.0.1:%1").arg(socket->localPort())));
    }

    // Each read is logged while both clients stay connected.
    const QList<std::pair<QTcpSocket *, QByteArray>> sends = {
        {&first, "TX;"}, {&second, "RX;"}, {&first, "RX;"}};
    for (const auto &[socket, bytes] : sends) {
        const int before = m_rigsim->commands().size();
        socket->write(bytes);
        QVERIFY(socket->waitForBytesWritten(3000));
        QVERIFY(m_rigsim->waitForCommandCount(before + 1));
        QCOMPARE(m_rigsim->commands().constLast(),
                 QStringLiteral("tcp \"%1\"").arg(QString::fromLatin1(bytes)));
    }

    const quint16 firstPort = first.localPort();
    const quint16 secondPort = second.localPort();
    first.disconnectFromHost();
    second.disconnectFromHost();
    QVERIFY(m_rigsim->waitForCommand(QStringLiteral("tcp-close 127.0.0.1:%1").arg(firstPort)));
    QVERIFY(m_rigsim->waitForCommand(QStringLiteral("tcp-close 127.0.0.1:%1").arg(secondPort)));
    QCOMPARE(m_rigsim->commands().size(), 7);
}

void tst_Rigsim::startupFailureExitsNonZero_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("unreachableBus");
    QTest::addColumn<QString>("message");

    // %port stands for the TCP port of the rigsim already running.
    // clang-format off
    QTest::newRow("bus name taken")
        << QStringList{QStringLiteral("--no-tcp")} << false << QStringLiteral("net.corvane.Varnex");
    QTest::newRow("tcp port taken")
        << QStringList{QStringLiteral("--no-dbus"), QStringLiteral("--tcp-host"),
                       // clang-format on
                       QStringLiteral("127.0.0.1"), QStringLiteral("--tcp-port"),
                       QStringLiteral("%port")}
        << false << QStringLiteral("127.0.0.1:%port");
    // clang-format off
    QTest::newRow("no session bus")
        << QStringList{QStringLiteral("--no-tcp")} << true << QStringLiteral("session bus");
    QTest::newRow("bad port") << QStringList{QStringLiteral("--tcp-port"), QStringLiteral("70000")}
                              << false << QStringLiteral("--tcp-port");
    // clang-format on
}

void tst_Rigsim::startupFailureExitsNonZero()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, unreachableBus);
    QFETCH(QString, message);
    startRigsim();
    const QString port = QString::number(m_rigsim->tcpPort());
    arguments.replaceInStrings(QStringLiteral("%port"), port);
    message.replace(QStringLiteral("%port"), port);

    QTemporaryDir nowhere;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (unreachableBus)
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + nowhere.filePath(QStringLiteral("bus")));
    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(RIGSIM_PATH), arguments);
    QVERIFY(second.waitForFinished(5000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QVERIFY(second.exitCode() != 0);
    QVERIFY(second.readAllStandardOutput().isEmpty());
    const QString errors = QString::fromLocal8Bit(second.readAllStandardError());
    QVERIFY2(errors.contains(message), qPrintable(errors));
    QVERIFY(m_rigsim->isRunning());
}

void tst_Rigsim::signalEndsItCleanly_data()
{
    QTest::addColumn<int>("signal");

    // clang-format off
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    // clang-format on
}

void tst_Rigsim::signalEndsItCleanly()
{
    QFETCH(int, signal);

    QProcess process;
    process.start(QStringLiteral(RIGSIM_PATH),
                  {QStringLiteral("--tcp-host"), QStringLiteral("127.0.0.1"),
                   QStringLiteral("--tcp-port"), QStringLiteral("0")});
    QByteArray line;
    QVERIFY2(readReadyLine(process, &line), process.readAllStandardError().constData());
    QVERIFY(::kill(pid_t(process.processId()), signal) == 0);
    QVERIFY(process.waitForFinished(5000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_Rigsim)
#include "tst_rigsim.moc"
