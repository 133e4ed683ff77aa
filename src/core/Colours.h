// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QColor>

// The indicators' colours. ButtonFace has no colour of its own: an invalid QColor that
// stands for the theme's button face, whatever the theme makes of it.
namespace Colours {
inline const QColor Red{0xFF, 0x00, 0x00};
inline const QColor Green{0x00, 0xFF, 0x00};
inline const QColor Yellow{0xFF, 0xFF, 0x00};
// Receive not delivered: neither transmit's red nor the port's colours.
inline const QColor Magenta{0xFF, 0x00, 0xFF};
inline const QColor LightGrey{0xE0, 0xE0, 0xE0};
inline const QColor ButtonFace{};
} // namespace Colours
