// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QList>
#include <QtGlobal>

// The unkey guard's figures: what it costs while it waits beside the program, how soon
// after the program's death the rig hears the unkey, and what telling it costs the
// keying path.
namespace GuardBench {

struct Figures
{
    int idleSeconds = 0;
    qint64 idleCpuNs = -1;
    qint64 idleWakeups = -1;
    double residentMiB = 0;
    double ownResidentMiB = 0;
    double peakMiB = 0;
    QList<double> tcpUnkeyMs;
    QList<double> busUnkeyMs;
    int tcpMissing = 0;
    int busMissing = 0;
    QList<double> wordUs;
};

// Runs on the session bus the caller has set up (the benchmark's private one).
Figures measure(int idleSeconds, int deaths, int words);
void printRows(const Figures &figures);

} // namespace GuardBench
