// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>
#include <QtGlobal>

// What /proc tells about a running process.
namespace ProcessProbe {

// Processor time used so far (user and system), in seconds.
double cpuSeconds(qint64 pid);
// Processor time used so far, as the scheduler counts it, in nanoseconds; finer than
// cpuSeconds()'s clock ticks.
qint64 cpuNanoseconds(qint64 pid);
// Processor time of all its threads now running, as the scheduler counts it, in
// nanoseconds: the whole process, where cpuNanoseconds() is its first thread alone.
qint64 threadsCpuNanoseconds(qint64 pid);
// Peak resident size so far, in KiB.
qint64 peakResidentKiB(qint64 pid);
// Resident size now, in KiB: all of it, and the part that is its own rather than shared
// libraries' pages.
qint64 residentKiB(qint64 pid);
qint64 ownResidentKiB(qint64 pid);
// How often it has been put to sleep or taken off a core so far: each wake-up counts.
qint64 contextSwitches(qint64 pid);
// The same for all its threads now running.
qint64 threadsContextSwitches(qint64 pid);

// A thread's scheduling policy (SCHED_OTHER, SCHED_RR, ...) and real-time priority.
struct Scheduling
{
    int policy = 0;
    int priority = 0;
    QString thread;
};
// Its thread with the highest real-time priority, or a SCHED_OTHER one when none has any.
Scheduling highestPriorityThread(qint64 pid);
// "SCHED_RR 10 (thread name)", or "SCHED_OTHER".
QString describe(const Scheduling &scheduling);

} // namespace ProcessProbe
