// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ReconnectBackoff.h"

#include <algorithm>

ReconnectBackoff::Delay ReconnectBackoff::next()
{
    const Delay delay = m_next;
    m_next = std::min(m_next * 2, Longest);
    ++m_attempts;
    return delay;
}

void ReconnectBackoff::reset()
{
    m_next = First;
    m_attempts = 0;
}
