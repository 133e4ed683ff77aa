// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ModemLines.h"

bool ModemInputs::level(InputLine line) const
{
    switch (line) {
    case InputLine::Cts:
        return cts;
    case InputLine::Dcd:
        return dcd;
    case InputLine::Ri:
        return ri;
    case InputLine::Dsr:
        break;
    }
    return dsr;
}

ModemLines::~ModemLines() = default;
