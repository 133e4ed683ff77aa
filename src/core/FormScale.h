// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// The forms' rectangles were drawn for a small font; many desktops use a larger one.
// Rather than cut a caption, the whole form grows by one factor, so that its proportions
// and positions stay those of the form.
namespace FormScale {

// The room one caption needs along one axis, and the room the form gives it there.
struct Need
{
    int needed = 0;
    int given = 0;
};

// The smallest factor that gives every caption its room, and never below 1: a form
// whose captions fit stays exactly as drawn. A need without room given counts for
// nothing. Never beyond `most` either (where the form would outgrow the screen): a
// window that cannot be seen whole is worse than a cut caption.
double factor(const QList<Need> &needs, double most = 8.0);

// Each edge scaled, the near one rounded down and the far one up, so that a scaled
// rectangle is never smaller than the factor asks. A factor of 1 changes nothing.
QRect scaled(const QRect &rect, double factor);
QSize scaled(const QSize &size, double factor);

} // namespace FormScale
