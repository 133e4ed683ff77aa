// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "core/FormScale.h"

class QAbstractButton;
class QStyleOptionButton;
class QWidget;

// A form laid out from its .ui rectangles, grown as a whole where its font needs more
// room than the rectangles give.
namespace FormFit {

// For each label, button, check box, option button and frame title: its text's size
// plus the room the style keeps around the text, against the control's size; for each
// text box, the height its font needs.
QList<FormScale::Need> needsOf(const QWidget &form);

// A button as the style sees it, for asking where its text goes.
QStyleOptionButton buttonOption(const QAbstractButton &button);

// Every control's rectangle and the form's size scaled by the factor.
void scale(QWidget &form, double factor);

// Scales the form so that every caption fits, no larger than its screen; the factor
// used, 1 when every caption fits as drawn.
double fitToFont(QWidget &form);

} // namespace FormFit
