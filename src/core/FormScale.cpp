// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "FormScale.h"

#include <algorithm>
#include <cmath>

namespace FormScale {

namespace {

// A product that misses a whole number only by the double's rounding is that number.
int roundedDown(double value)
{
    return int(std::floor(value + 1e-9));
}

int roundedUp(double value)
{
    return int(std::ceil(value - 1e-9));
}

} // namespace

double factor(const QList<Need> &needs, double most)
{
    double result = 1.0;
    for (const Need &need : needs) {
        if (need.given > 0 && need.needed > need.given)
            result = std::max(result, double(need.needed) / need.given);
    }
    return std::max(1.0, std::min(result, most));
}

QRect scaled(const QRect &rect, double factor)
{
    const int left = roundedDown(rect.x() * factor);
    const int top = roundedDown(rect.y() * factor);
    const int right = roundedUp((rect.x() + rect.width()) * factor);
    const int bottom = roundedUp((rect.y() + rect.height()) * factor);
    return QRect(left, top, right - left, bottom - top);
}

QSize scaled(const QSize &size, double factor)
{
    return QSize(roundedUp(size.width() * factor), roundedUp(size.height() * factor));
}

} // namespace FormScale
