// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ProcessProbe.h"

#include <QFile>
#include <QList>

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

namespace {

// The number at the start of a /proc/<pid>/status field, e.g. "VmHWM:".
qint64 statusField(qint64 pid, const QByteArray &name)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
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

} // namespace ProcessProbe
