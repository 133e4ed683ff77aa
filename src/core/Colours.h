// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QtGlobal>

// Indicator colours as &H00BBGGRR values; ButtonFace names the system colour of a
// button's face rather than a fixed RGB value.
namespace Colours {
constexpr quint32 Red = 0x000000FF;
constexpr quint32 Green = 0x0000FF00;
constexpr quint32 Yellow = 0x0000FFFF;
constexpr quint32 LightGrey = 0x00E0E0E0;
constexpr quint32 ButtonFace = 0x8000000F;
} // namespace Colours
