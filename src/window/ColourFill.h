// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QColor>
#include <QtGlobal>

class QPalette;
class QWidget;

// The program's fixed fills (the status line, the indicators) on whatever theme the
// desktop has: each fill comes with a text colour that is legible on it.
namespace ColourFill {

// The colour itself, or the palette's button face for Colours::ButtonFace.
QColor fill(const QColor &colour, const QPalette &palette);

// The widget's background, and the text and frame drawn on it: the palette's text
// colour for that background where it is legible there, else black or white.
void paint(QWidget &widget, const QColor &colour);

} // namespace ColourFill
