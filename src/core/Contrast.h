// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QColor>

// How well text reads on a background, measured as WCAG 2 does: from the relative
// luminance of the two sRGB colours.
namespace Contrast {

// What text needs on its background to be legible (WCAG 2, level AA).
constexpr double Legible = 4.5;

// 0 for black to 1 for white.
double relativeLuminance(const QColor &colour);

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter: from 1 (the same) to 21 (black on
// white), whichever colour is given first.
double ratio(const QColor &first, const QColor &second);

// The preferred text colour when it is legible on the background, else black or white,
// whichever reads better; one of them always reaches 4.5.
QColor legibleText(const QColor &background, const QColor &preferred);

} // namespace Contrast
