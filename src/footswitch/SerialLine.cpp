// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "SerialLine.h"

SerialLine::~SerialLine() = default;

void SerialLine::setEdgeHandler(std::function<void()>)
{
}
