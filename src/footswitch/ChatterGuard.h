// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <chrono>
#include <deque>

// Tells a failing switch or a noisy cable from speech. A person does not press and
// release a footswitch more than a few times a second; a line that changes more often
// than that is a fault, and following it would hot-switch the rig's relays. It sees the
// settled changes only: contact bounce is absorbed before, by the settle time.
class ChatterGuard
{
public:
    // A monotonic time, counted from any fixed start the caller keeps.
    using Time = std::chrono::nanoseconds;
    // More changes than this within Window trip the guard.
    static constexpr int MostChanges = 10;
    static constexpr std::chrono::milliseconds Window{1000};
    // Once tripped, the switch must keep still this long before it is followed again.
    static constexpr std::chrono::milliseconds SteadyToClear{1000};

    enum class Verdict
    {
        Follow, // an ordinary change: act on it
        Trip,   // this change tripped the guard: unkey and say so, once
        Ignore  // tripped: the line still chatters
    };

    // A settled change of the switch at now (never earlier than the previous one).
    Verdict change(Time now);
    // Clears the guard once the switch has kept still for SteadyToClear; true exactly when
    // it clears now, and the switch's present state is then to be followed.
    bool clearIfSteady(Time now);
    bool isTripped() const { return m_tripped; }
    // While tripped: when clearIfSteady will clear it, if the switch keeps still until then.
    Time clearsAt() const { return m_lastChange + SteadyToClear; }

private:
    // The latest changes, at most MostChanges + 1 of them.
    std::deque<Time> m_recent;
    Time m_lastChange{};
    bool m_tripped = false;
};
