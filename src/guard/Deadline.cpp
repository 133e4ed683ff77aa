// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "Deadline.h"

Deadline::Deadline(int timeoutMs)
    : m_end(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs))
{
}

int Deadline::remainingMs() const
{
    using namespace std::chrono;
    const auto left = ceil<milliseconds>(m_end - steady_clock::now()).count();
    return left > 0 ? int(left) : 0;
}
