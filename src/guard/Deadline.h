// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <chrono>

// A point on the monotonic clock that the guard's waits run to.
class Deadline
{
public:
    explicit Deadline(int timeoutMs);

    // What is left, for poll(): 0 once it has passed.
    int remainingMs() const;

private:
    std::chrono::steady_clock::time_point m_end;
};
