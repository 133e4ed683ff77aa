// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ColourFill.h"

#include "core/Contrast.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace ColourFill {

namespace {

// The button face is no colour of its own but the theme's.
bool isSystemColour(const QColor &colour)
{
    return !colour.isValid();
}

} // namespace

QColor fill(const QColor &colour, const QPalette &palette)
{
    return isSystemColour(colour) ? palette.color(QPalette::Button) : colour;
}

void paint(QWidget &widget, const QColor &colour)
{
    const QPalette theme = QGuiApplication::palette();
    const QColor background = fill(colour, theme);
    const QColor themeText =
        theme.color(isSystemColour(colour) ? QPalette::ButtonText : QPalette::WindowText);
    const QColor text = Contrast::legibleText(background, themeText);

    QPalette palette = widget.palette();
    if (palette.color(QPalette::Window) == background &&
        palette.color(QPalette::WindowText) == text)
        return;
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget.setPalette(palette);
}

} // namespace ColourFill
