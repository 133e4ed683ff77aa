// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>

// The footswitch's wiring and a short guide to the window, for the information box.
namespace WiringInformation {

// Thirteen lines, each ended by a carriage return and a line feed, the last one too.
QString text();

} // namespace WiringInformation
