// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

// Real-time scheduling for a thread that spends its life blocked and must run the moment
// it wakes (the line's edge): round-robin set directly where RLIMIT_RTPRIO allows it,
// else granted by RealtimeKit over the system bus, else the normal priority. Never for a
// thread that computes: a real-time thread that does not block starves the desktop.
class RealtimeScheduling
{
    Q_DECLARE_TR_FUNCTIONS(RealtimeScheduling)

public:
    enum class Way
    {
        Direct,
        RealtimeKit,
        Normal,
    };

    struct Outcome
    {
        Way way = Way::Normal;
        int priority = 0;
    };

    struct KitLimits
    {
        int maxPriority = 0;
        qint64 maxRunMicroseconds = 0;
    };

    // What the machine allows and grants. The calls act on the calling thread.
    class System
    {
    public:
        virtual ~System() = default;
        // RLIMIT_RTPRIO's soft limit.
        virtual int priorityLimit() = 0;
        // SCHED_RR with SCHED_RESET_ON_FORK: a child the program starts runs normally.
        virtual bool setRoundRobin(int priority) = 0;
        // RealtimeKit's limits; none when it does not answer.
        virtual std::optional<KitLimits> kitLimits() = 0;
        // RLIMIT_RTTIME, which RealtimeKit requires to be within its own limit.
        virtual bool limitRunTime(qint64 microseconds) = 0;
        virtual bool kitMakeRealtime(int priority) = 0;
    };

    // Low among real-time threads: audio and the kernel's own come first.
    static constexpr int WantedPriority = 10;

    // Asks for the calling thread, the first way that the machine grants.
    static Outcome request(System &system, int wanted = WantedPriority);
    // The same through the running system.
    static Outcome request();
    // What a thread of this program would get, asked from a thread of its own that ends.
    static Outcome probe();
    static QString describe(const Outcome &outcome);
};
