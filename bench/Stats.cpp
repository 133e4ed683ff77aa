// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "Stats.h"

#include <algorithm>
#include <cmath>

Stats::Stats(QList<double> samples) : m_sorted(std::move(samples))
{
    std::sort(m_sorted.begin(), m_sorted.end());
}

double Stats::percentile(double p) const
{
    if (m_sorted.isEmpty())
        return 0;
    // Nearest rank: the figure is always one that was measured.
    const auto rank = qsizetype(std::ceil(p / 100.0 * double(m_sorted.size())));
    return m_sorted[std::clamp<qsizetype>(rank - 1, 0, m_sorted.size() - 1)];
}

double Stats::min() const
{
    return m_sorted.isEmpty() ? 0 : m_sorted.first();
}

double Stats::max() const
{
    return m_sorted.isEmpty() ? 0 : m_sorted.last();
}

QString Stats::summary(int decimals) const
{
    return QStringLiteral("%1 (%2–%3)")
        .arg(median(), 0, 'f', decimals)
        .arg(min(), 0, 'f', decimals)
        .arg(max(), 0, 'f', decimals);
}
