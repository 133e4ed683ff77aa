// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "RealtimeScheduling.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>

#include <algorithm>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

const QString KitService = QStringLiteral("org.freedesktop.RealtimeKit1");
const QString KitPath = QStringLiteral("/org/freedesktop/RealtimeKit1");
// Nothing on the start's path waits longer for the system bus than this.
constexpr int KitTimeoutMs = 1000;

bool hasNiceCapability()
{
    constexpr int CapSysNice = 23;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("CapEff:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> CapSysNice) & 1;
    }
    return false;
}

class RunningSystem : public RealtimeScheduling::System
{
public:
    int priorityLimit() override
    {
        // CAP_SYS_NICE (root, or granted to the program) passes over the limit.
        if (hasNiceCapability())
            return 99;
        rlimit limit{};
        if (getrlimit(RLIMIT_RTPRIO, &limit) != 0)
            return 0;
        return limit.rlim_cur == RLIM_INFINITY ? 99 : int(std::min<rlim_t>(limit.rlim_cur, 99));
    }

    bool setRoundRobin(int priority) override
    {
        sched_param param{};
        param.sched_priority = priority;
        return pthread_setschedparam(pthread_self(), SCHED_RR | SCHED_RESET_ON_FORK, &param) == 0;
    }

    std::optional<RealtimeScheduling::KitLimits> kitLimits() override
    {
        const std::optional<QVariant> priority = property(QStringLiteral("MaxRealtimePriority"));
        const std::optional<QVariant> runTime = property(QStringLiteral("RTTimeUSecMax"));
        if (!priority || !runTime)
            return std::nullopt;
        return RealtimeScheduling::KitLimits{priority->toInt(), runTime->toLongLong()};
    }

    bool limitRunTime(qint64 microseconds) override
    {
        rlimit limit{};
        if (getrlimit(RLIMIT_RTTIME, &limit) != 0)
            return false;
        const auto wanted = rlim_t(microseconds);
        if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max <= wanted)
            return true;
        limit.rlim_cur = wanted;
        limit.rlim_max = wanted;
        return setrlimit(RLIMIT_RTTIME, &limit) == 0;
    }

    bool kitMakeRealtime(int priority) override
    {
        QDBusMessage call = QDBusMessage::createMethodCall(KitService, KitPath, KitService,
                                                           QStringLiteral("MakeThreadRealtime"));
        call << QVariant::fromValue(quint64(::syscall(SYS_gettid)))
             << QVariant::fromValue(quint32(priority));
        return QDBusConnection::systemBus().call(call, QDBus::Block, KitTimeoutMs).type() ==
               QDBusMessage::ReplyMessage;
    }

private:
    static std::optional<QVariant> property(const QString &name)
    {
        QDBusMessage get = QDBusMessage::createMethodCall(
            KitService, KitPath, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        get << KitService << name;
        const QDBusMessage reply =
            QDBusConnection::systemBus().call(get, QDBus::Block, KitTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return std::nullopt;
        return reply.arguments().constFirst().value<QDBusVariant>().variant();
    }
};

} // namespace

RealtimeScheduling::Outcome RealtimeScheduling::request(System &system, int wanted)
{
    const int allowed = system.priorityLimit();
    if (allowed > 0) {
        const int priority = std::min(wanted, allowed);
        if (system.setRoundRobin(priority))
            return {Way::Direct, priority};
    }
    if (const std::optional<KitLimits> kit = system.kitLimits()) {
        const int priority = std::min(wanted, kit->maxPriority);
        // The kit refuses a process whose real-time threads could run without end.
        if (priority > 0 && kit->maxRunMicroseconds > 0 &&
            system.limitRunTime(kit->maxRunMicroseconds) && system.kitMakeRealtime(priority))
            return {Way::RealtimeKit, priority};
    }
    return {Way::Normal, 0};
}

RealtimeScheduling::Outcome RealtimeScheduling::request()
{
    RunningSystem system;
    return request(system);
}

RealtimeScheduling::Outcome RealtimeScheduling::probe()
{
    Outcome outcome;
    std::thread([&outcome] { outcome = request(); }).join();
    return outcome;
}

QString RealtimeScheduling::describe(const Outcome &outcome)
{
    switch (outcome.way) {
    case Way::Direct:
        return tr("real-time, round-robin at priority %1 (RLIMIT_RTPRIO allows it)")
            .arg(outcome.priority);
    case Way::RealtimeKit:
        return tr("real-time, round-robin at priority %1 (granted by RealtimeKit)")
            .arg(outcome.priority);
    case Way::Normal:
        break;
    }
    return tr("normal priority (neither RLIMIT_RTPRIO nor RealtimeKit allows real-time)");
}
