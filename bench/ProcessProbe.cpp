// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ProcessProbe.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <sched.h>
#include <unistd.h>

namespace ProcessProbe {

double cpuSeconds(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = file.readAll();
    // The command name may hold blanks; the fields that follow it are fixed.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    const double ticks = fields[11].toDouble() + fields[12].toDouble();
    return ticks / double(::sysconf(_SC_CLK_TCK));
}

qint64 cpuNanoseconds(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/schedstat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().split(' ').value(0).toLongLong();
}

qint64 threadsCpuNanoseconds(qint64 pid)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    qint64 total = 0;
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat"));
        if (file.open(QIODevice::ReadOnly))
            total += file.readAll().split(' ').value(0).toLongLong();
    }
    return total;
}

namespace {

// The number at the start of a field of /proc/<process>/status, e.g. "VmHWM:"; process is
// a pid, or "<pid>/task/<tid>" for one thread.
qint64 statusField(const QString &process, const QByteArray &name)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(process));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

qint64 statusField(qint64 pid, const QByteArray &name)
{
    return statusField(QString::number(pid), name);
}

} // namespace

qint64 peakResidentKiB(qint64 pid)
{
    return statusField(pid, "VmHWM:");
}

qint64 residentKiB(qint64 pid)
{
    return statusField(pid, "VmRSS:");
}

qint64 ownResidentKiB(qint64 pid)
{
    return statusField(pid, "RssAnon:");
}

qint64 contextSwitches(qint64 pid)
{
    return statusField(pid, "voluntary_ctxt_switches:") +
           statusField(pid, "nonvoluntary_ctxt_switches:");
}

qint64 threadsContextSwitches(qint64 pid)
{
    qint64 total = 0;
    for (const QString &task : QDir(QStringLiteral("/proc/%1/task").arg(pid))
                                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = QStringLiteral("%1/task/%2").arg(pid).arg(task);
        total += statusField(path, "voluntary_ctxt_switches:") +
                 statusField(path, "nonvoluntary_ctxt_switches:");
    }
    return total;
}

Scheduling highestPriorityThread(qint64 pid)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    Scheduling highest;
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks + QLatin1Char('/') + task + QStringLiteral("/stat"));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray stat = file.readAll();
        // After the name: state is field 3, rt_priority field 40, policy field 41.
        const qsizetype close = stat.lastIndexOf(')');
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() < 39)
            continue;
        const int priority = fields[37].toInt();
        if (priority > highest.priority || highest.thread.isEmpty()) {
            highest.priority = priority;
            highest.policy = fields[38].toInt();
            highest.thread = QString::fromLocal8Bit(
                stat.mid(stat.indexOf('(') + 1, close - stat.indexOf('(') - 1));
        }
    }
    return highest;
}

QString describe(const Scheduling &scheduling)
{
    const int policy = scheduling.policy & ~SCHED_RESET_ON_FORK;
    if (policy != SCHED_RR && policy != SCHED_FIFO)
        return QStringLiteral("SCHED_OTHER");
    return QStringLiteral("%1 %2 (%3)")
        .arg(policy == SCHED_RR ? QStringLiteral("SCHED_RR") : QStringLiteral("SCHED_FIFO"))
        .arg(scheduling.priority)
        .arg(scheduling.thread);
}

} // namespace ProcessProbe
