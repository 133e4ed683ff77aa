// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>
#include <QtGlobal>

// What /proc tells about a running process.
namespace ProcessProbe {

// Processor time used so far (user and system), in seconds.
double cpuSeconds(qint64 pid);
// Peak resident size so far, in KiB.
qint64 peakResidentKiB(qint64 pid);

} // namespace ProcessProbe
