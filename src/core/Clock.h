// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

// The time that the TCP connect waits by: a blocking sleep that lets no event through,
// and the seconds since midnight. Tests put their own clock here to cross midnight.
class Clock
{
public:
    virtual ~Clock();
    virtual float secondsSinceMidnight() const = 0;
    virtual void sleep(int milliseconds) = 0;
};

class SystemClock : public Clock
{
public:
    float secondsSinceMidnight() const override;
    void sleep(int milliseconds) override;
};
