// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <chrono>

// How long to wait before each attempt to get a lost link back: half a second at first,
// twice as long after each failure, never more than eight seconds, so that a server that
// is back is found quickly and one that stays away is not hammered.
class ReconnectBackoff
{
public:
    using Delay = std::chrono::milliseconds;
    static constexpr Delay First{500};
    static constexpr Delay Longest{8000};

    // The wait before the next attempt; each call counts one more failed attempt.
    Delay next();
    // After a success: the next wait is the first one again.
    void reset();
    // Attempts counted since the last reset.
    int attempts() const { return m_attempts; }

private:
    Delay m_next = First;
    int m_attempts = 0;
};
