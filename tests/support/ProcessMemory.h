// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QtGlobal>

// The test process's own memory, as the kernel counts it, in KiB; -1 when unknown.
namespace ProcessMemory {

qint64 residentKiB();
// The most that was resident since the start, or since the last resetPeak().
qint64 peakResidentKiB();
// False where the kernel cannot reset the peak; then it covers the whole run.
bool resetPeak();

} // namespace ProcessMemory
