// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ColourFill.h"

#include "core/Contrast.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace ColourFill {

namespace {

bool isSystemColour(quint32 colour)
{
    return colour & 0x80000000u;
}

} // namespace

QColor fill(quint32 colour, const QPalette &palette)
{
    if (isSystemColour(colour))
        return palette.color(QPalette::Button);
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

void paint(QWidget &widget, quint32 colour)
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
