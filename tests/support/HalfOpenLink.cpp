// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "HalfOpenLink.h"
#include "ChildProcesses.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace {

// 198.18.0.0/15 in /30 blocks: one block per link, its index also in the pair's names.
constexpr quint32 AddressBase = (198u << 24) | (18u << 16);
constexpr int Blocks = 1 << 15;
constexpr int Attempts = 64;

constexpr int CapNetAdmin = 12;
constexpr int CapSysAdmin = 21;

QString tool(const QString &name)
{
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(
            name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    return path;
}

// Runs a tool to its end; false with what it said.
bool run(const QStringList &command, QString *error, QByteArray *output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    ChildProcesses::endWithParent(process);
    process.start(command.constFirst(), command.mid(1));
    if (!process.waitForFinished(10000)) {
        if (error)
            *error =
                QStringLiteral("%1: %2").arg(command.join(QLatin1Char(' ')), process.errorString());
        ChildProcesses::end(process);
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    if (error)
        *error = QStringLiteral("%1: %2").arg(
            command.join(QLatin1Char(' ')),
            QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    return false;
}

bool hasCapability(int capability)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("CapEff:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> capability) & 1;
    }
    return false;
}

QByteArray namespaceOf(const QString &process)
{
    char target[64] = {};
    const QByteArray link = QStringLiteral("/proc/%1/ns/net").arg(process).toLocal8Bit();
    const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
    return length > 0 ? QByteArray(target, int(length)) : QByteArray();
}

} // namespace

HalfOpenLink::~HalfOpenLink()
{
    destroy();
}

QString HalfOpenLink::unavailableReason()
{
    for (const QString &name :
         {QStringLiteral("ip"), QStringLiteral("unshare"), QStringLiteral("nsenter")}) {
        if (tool(name).isEmpty())
            return QStringLiteral("%1 is not installed (Debian packages iproute2, util-linux): "
                                  "a half-open link needs a network namespace")
                .arg(name);
    }
    if (!hasCapability(CapNetAdmin) || !hasCapability(CapSysAdmin))
        return QStringLiteral("this test needs to make a network namespace and a veth pair, "
                              "which takes CAP_NET_ADMIN and CAP_SYS_ADMIN: run the tests as root");
    QString error;
    if (!run({tool(QStringLiteral("unshare")), QStringLiteral("--net"), QStringLiteral("true")},
             &error))
        return QStringLiteral("cannot make a network namespace here: ") + error;
    return {};
}

bool HalfOpenLink::create(QString *error)
{
    destroy();
    if (startHolder(error) && makePair(error))
        return true;
    destroy();
    return false;
}

bool HalfOpenLink::startHolder(QString *error)
{
    m_holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ChildProcesses::endWithParent(m_holder);
    m_holder.start(tool(QStringLiteral("unshare")),
                   {QStringLiteral("--net"), QStringLiteral("--"), QStringLiteral("sleep"),
                    QStringLiteral("infinity")});
    if (!m_holder.waitForStarted(5000)) {
        if (error)
            *error = QStringLiteral("cannot start unshare: ") + m_holder.errorString();
        return false;
    }
    // unshare replaces itself with the sleep once it has the namespace.
    const QByteArray ours = namespaceOf(QStringLiteral("self"));
    const QString holder = QString::number(m_holder.processId());
    const QDeadlineTimer deadline(5000);
    while (m_holder.state() == QProcess::Running && !deadline.hasExpired()) {
        const QByteArray theirs = namespaceOf(holder);
        if (!theirs.isEmpty() && theirs != ours)
            return true;
        QThread::msleep(10);
    }
    if (error)
        *error = QStringLiteral("unshare --net made no namespace within 5 s");
    return false;
}

bool HalfOpenLink::makePair(QString *error)
{
    const QString ip = tool(QStringLiteral("ip"));
    const QString holder = QString::number(m_holder.processId());
    // Another test may hold a block at the same time: a pair's name that exists is taken.
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const int block = int((quint32(::getpid()) * 97u + quint32(attempt) * 7919u) % Blocks);
        const QHostAddress near(AddressBase + quint32(block) * 4 + 1);
        const QHostAddress far(AddressBase + quint32(block) * 4 + 2);
        const QString subnet =
            QStringLiteral("%1/30").arg(QHostAddress(AddressBase + quint32(block) * 4).toString());

        QByteArray used;
        if (!run({ip, QStringLiteral("-o"), QStringLiteral("-4"), QStringLiteral("addr"),
                  QStringLiteral("show"), QStringLiteral("to"), subnet},
                 error, &used))
            return false;
        if (!used.trimmed().isEmpty())
            continue;

        const QString nearName = QStringLiteral("gvkn%1").arg(block);
        const QString farName = QStringLiteral("gvkf%1").arg(block);
        QString why;
        if (!run({ip, QStringLiteral("link"), QStringLiteral("add"), nearName,
                  QStringLiteral("type"), QStringLiteral("veth"), QStringLiteral("peer"),
                  QStringLiteral("name"), farName, QStringLiteral("netns"), holder},
                 &why)) {
            if (why.contains(QLatin1String("exists")))
                continue;
            if (error)
                *error = why;
            return false;
        }
        m_nearName = nearName;
        m_farName = farName;
        m_farAddress = far;
        return run({ip, QStringLiteral("addr"), QStringLiteral("add"),
                    near.toString() + QStringLiteral("/30"), QStringLiteral("dev"), nearName},
                   error) &&
               run({ip, QStringLiteral("link"), QStringLiteral("set"), nearName,
                    QStringLiteral("up")},
                   error) &&
               inside({ip, QStringLiteral("addr"), QStringLiteral("add"),
                       far.toString() + QStringLiteral("/30"), QStringLiteral("dev"), farName},
                      error) &&
               inside({ip, QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("lo"),
                       QStringLiteral("up")},
                      error) &&
               bringUp(error);
    }
    if (error)
        *error =
            QStringLiteral("no free address block in 198.18.0.0/15 after %1 tries").arg(Attempts);
    return false;
}

void HalfOpenLink::destroy()
{
    m_server.stop();
    // Deleting one end deletes the pair; the namespace goes with its holder.
    if (!m_nearName.isEmpty())
        run({tool(QStringLiteral("ip")), QStringLiteral("link"), QStringLiteral("delete"),
             m_nearName},
            nullptr);
    ChildProcesses::end(m_holder);
    m_nearName.clear();
    m_farName.clear();
    m_farAddress.clear();
}

QStringList HalfOpenLink::launcher() const
{
    return {tool(QStringLiteral("nsenter")), QStringLiteral("--target"),
            QString::number(m_holder.processId()), QStringLiteral("--net"), QStringLiteral("--")};
}

bool HalfOpenLink::inside(const QStringList &command, QString *error) const
{
    return run(launcher() + command, error);
}

bool HalfOpenLink::startServer(QString *error)
{
    if (m_farName.isEmpty()) {
        if (error)
            *error = QStringLiteral("the half-open link was not created");
        return false;
    }
    m_server.setLauncher(launcher());
    return m_server.start({QStringLiteral("--no-dbus"), QStringLiteral("--tcp-host"),
                           m_farAddress.toString(), QStringLiteral("--tcp-port"),
                           QStringLiteral("0")},
                          error);
}

bool HalfOpenLink::takeDown(QString *error)
{
    return inside({tool(QStringLiteral("ip")), QStringLiteral("link"), QStringLiteral("set"),
                   m_farName, QStringLiteral("down")},
                  error);
}

bool HalfOpenLink::bringUp(QString *error)
{
    return inside({tool(QStringLiteral("ip")), QStringLiteral("link"), QStringLiteral("set"),
                   m_farName, QStringLiteral("up")},
                  error);
}
