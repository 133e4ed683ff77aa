// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "Twips.h"

#include <cmath>

namespace {
// X11 keeps window coordinates in 16 bits.
constexpr double LowestPixel = -32768;
constexpr double HighestPixel = 32767;
} // namespace

namespace Twips {

float fromPixels(int pixels, double dotsPerInch)
{
    return float(double(pixels) * 1440.0 / dotsPerInch);
}

std::optional<int> toPixels(float amount, double dotsPerInch)
{
    const double pixels = std::nearbyint(double(amount) * dotsPerInch / 1440.0);
    if (!std::isfinite(pixels) || pixels < LowestPixel || pixels > HighestPixel)
        return std::nullopt;
    return int(pixels);
}

} // namespace Twips
