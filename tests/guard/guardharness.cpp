// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

// A stand-in for the program, as small as it can be: it starts the guard, joins a rig
// server or the automation service, tells the guard how to unkey, and keys and unkeys
// itself, each on a command read from stdin. Then it dies the way the test names.
//
//   guardharness <guard> tcp <port> <tx bytes> <rx bytes>
//   guardharness <guard> bus <address|session> ptt|command <tx text> <rx text>
//
// Commands, one a line: key, unkey, die <SIGKILL|SIGSEGV|SIGABRT|SIGQUIT|exit1|normal>.
// It answers "armed <guard pid>" once ready, "keyed", "unkeyed", "dying <CLOCK_MONOTONIC
// ns>" just before it dies, and "lost <reason>" if the guard goes first.

#include "guard/GuardClient.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QSocketNotifier>
#include <QTcpSocket>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QString Service = QStringLiteral("net.corvane.Varnex");
const QString RigCommandsInterface = QStringLiteral("net.corvane.Varnex.RigCommands");

void say(const QByteArray &line)
{
    std::fprintf(stdout, "%s\n", line.constData());
    std::fflush(stdout);
}

[[noreturn]] void fail(const QString &why)
{
    say("error " + why.toUtf8());
    std::exit(3);
}

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The crash dumps of the deaths asked for would land in the test's working folder.
void noCoreDumps()
{
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    ::prctl(PR_SET_DUMPABLE, 0);
}

[[noreturn]] void die(const QByteArray &how)
{
    say("dying " + QByteArray::number(monotonicNs()));
    if (how == "SIGKILL")
        ::raise(SIGKILL);
    if (how == "SIGSEGV") {
        // Through a pointer the compiler cannot see is null: a real fault.
        int *volatile nowhere = nullptr;
        *nowhere = 0;
    }
    if (how == "SIGABRT")
        std::abort();
    if (how == "SIGQUIT")
        ::raise(SIGQUIT);
    if (how == "exit1")
        // What the toolkit does when its display goes away: no destructor runs.
        std::exit(1);
    fail(QStringLiteral("no such death: ") + QString::fromUtf8(how));
}

// The link the harness keys on, either kind.
class Link
{
public:
    virtual ~Link() = default;
    virtual void arm(GuardClient &guard) = 0;
    virtual void send(bool keyed) = 0;
};

class TcpRigLink : public Link
{
public:
    TcpRigLink(quint16 port, QByteArray tx, QByteArray rx)
        : m_tx(std::move(tx)), m_rx(std::move(rx))
    {
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!m_socket.waitForConnected(5000))
            fail(m_socket.errorString());
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }

    void arm(GuardClient &guard) override
    {
        if (!guard.setTcpRecipe(int(m_socket.socketDescriptor()), m_rx))
            fail(guard.errorString());
    }

    void send(bool keyed) override
    {
        m_socket.write(keyed ? m_tx : m_rx);
        m_socket.flush();
    }

private:
    QTcpSocket m_socket;
    QByteArray m_tx;
    QByteArray m_rx;
};

class BusRigLink : public Link
{
public:
    BusRigLink(const QString &address, bool setRigPtt, QString tx, QString rx)
        : m_bus(address == QLatin1String("session")
                    ? QDBusConnection::sessionBus()
                    : QDBusConnection::connectToBus(address, QStringLiteral("harness"))),
          m_address(address == QLatin1String("session") ? QString() : address),
          m_setRigPtt(setRigPtt), m_tx(std::move(tx)), m_rx(std::move(rx))
    {
        const QDBusMessage reply = call(QDBusMessage::createMethodCall(
            Service, QStringLiteral("/Application"),
            QStringLiteral("net.corvane.Varnex.Application"), QStringLiteral("RigCommands")));
        m_path = qvariant_cast<QDBusObjectPath>(reply.arguments().value(0)).path();
    }

    void arm(GuardClient &guard) override
    {
        if (!guard.setAutomationRecipe(m_address, m_path,
                                       m_setRigPtt ? GuardClient::AutomationUnkey::SetRigPtt
                                                   : GuardClient::AutomationUnkey::SendRigCommand,
                                       m_rx))
            fail(guard.errorString());
    }

    void send(bool keyed) override
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            Service, m_path, RigCommandsInterface,
            m_setRigPtt ? QStringLiteral("SetRigPTT") : QStringLiteral("SendRigCommand"));
        if (m_setRigPtt)
            message << (keyed ? 1 : 0);
        else
            message << 43 << 0 << 0 << 0 << (keyed ? m_tx : m_rx);
        call(message);
    }

private:
    QDBusMessage call(const QDBusMessage &message)
    {
        const QDBusMessage reply = m_bus.call(message, QDBus::Block, 1000);
        if (reply.type() != QDBusMessage::ReplyMessage)
            fail(reply.errorMessage());
        return reply;
    }

    QDBusConnection m_bus;
    QString m_address;
    bool m_setRigPtt;
    QString m_tx;
    QString m_rx;
    QString m_path;
};

[[noreturn]] void usage()
{
    fail(QStringLiteral("usage: guardharness <guard> tcp <port> <tx> <rx> | "
                        "guardharness <guard> bus <address|session> ptt|command <tx> <rx>"));
}

std::unique_ptr<Link> linkFrom(const QStringList &arguments)
{
    if (arguments.size() == 6 && arguments[2] == QLatin1String("tcp"))
        return std::make_unique<TcpRigLink>(arguments[3].toUShort(), arguments[4].toUtf8(),
                                            arguments[5].toUtf8());
    if (arguments.size() == 7 && arguments[2] == QLatin1String("bus"))
        return std::make_unique<BusRigLink>(arguments[3], arguments[4] == QLatin1String("ptt"),
                                            arguments[5], arguments[6]);
    usage();
}

} // namespace

int main(int argc, char *argv[])
{
    noCoreDumps();
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 6)
        usage();

    GuardClient guard;
    guard.setProgram(arguments[1]);
    QString error;
    if (!guard.start(&error))
        fail(error);
    QObject::connect(&guard, &GuardClient::lost,
                     [](const QString &reason) { say("lost " + reason.toUtf8()); });
    const std::unique_ptr<Link> link = linkFrom(arguments);
    link->arm(guard);
    say("armed " + QByteArray::number(guard.processId()));

    QByteArray input;
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char bytes[256];
        const ssize_t size = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (size <= 0) {
            QCoreApplication::quit();
            return;
        }
        input.append(bytes, size);
        qsizetype end;
        while ((end = input.indexOf('\n')) >= 0) {
            const QByteArray command = input.left(end);
            input.remove(0, end + 1);
            if (command == "key") {
                // The guard hears of it before the rig does.
                guard.setKeyed(true);
                link->send(true);
                say("keyed");
            } else if (command == "unkey") {
                link->send(false);
                guard.setKeyed(false);
                say("unkeyed");
            } else if (command == "die normal") {
                say("dying " + QByteArray::number(monotonicNs()));
                QCoreApplication::quit();
            } else if (command.startsWith("die ")) {
                die(command.mid(4));
            } else {
                fail(QStringLiteral("unknown command ") + QString::fromUtf8(command));
            }
        }
    });
    return QCoreApplication::exec();
}
