// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "Clock.h"

#include <QThread>
#include <QTime>

Clock::~Clock() = default;

float SystemClock::secondsSinceMidnight() const
{
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

void SystemClock::sleep(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}
