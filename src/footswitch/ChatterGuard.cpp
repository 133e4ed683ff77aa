// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ChatterGuard.h"

ChatterGuard::Verdict ChatterGuard::change(Time now)
{
    m_lastChange = now;
    if (m_tripped)
        return Verdict::Ignore;

    m_recent.push_back(now);
    while (!m_recent.empty() && now - m_recent.front() >= Window)
        m_recent.pop_front();
    if (int(m_recent.size()) <= MostChanges)
        return Verdict::Follow;

    m_tripped = true;
    m_recent.clear();
    return Verdict::Trip;
}

bool ChatterGuard::clearIfSteady(Time now)
{
    if (!m_tripped || now < clearsAt())
        return false;
    m_tripped = false;
    return true;
}
