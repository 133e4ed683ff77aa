// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QList>
#include <QString>

class PrivateBus;
class VirtualDisplay;

// Press-to-wire of the program over TCP beside the floor (bench/floor.cpp: a plain
// program that blocks on the edge and writes the command), both measured by one wire probe
// in the same run: idle, with every core saturated, and, for the program alone, with its
// window busy.
namespace FloorBench {

struct Latencies
{
    QList<double> toWireMs;
    int missing = 0;
    // The scheduling it ran with, e.g. "SCHED_RR 10 (edge)".
    QString scheduling;
};

struct Figures
{
    Latencies floorIdle, gorvikIdle, floorStress, gorvikStress, gorvikBusy;
    bool stressed = false;
    QString stressLoad;
    QString benchScheduling;
};

Figures measure(int changes, const VirtualDisplay &display, const PrivateBus &bus);
void printRows(const Figures &figures);

} // namespace FloorBench
