// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "SwitchLine.h"

SwitchLine::~SwitchLine() = default;

void SwitchLine::setEdgeHandler(std::function<void()>)
{
}
