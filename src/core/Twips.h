// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <optional>

// Window positions are kept in twips (1/1440 inch) so that they mean the same place
// whatever the screen's resolution.
namespace Twips {

float fromPixels(int pixels, double dotsPerInch);

// Empty when the position lies beyond what a window system can place a window at.
std::optional<int> toPixels(float amount, double dotsPerInch);

} // namespace Twips
