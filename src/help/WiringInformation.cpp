// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "WiringInformation.h"

namespace WiringInformation {

QString text()
{
    static const char *const lines[] = {
        "FOOTSWITCH (PTT) by Mordane",
        "RS232 WIRING:",
        "- R10K between (7)RTS, (6)DSR",
        "- PTT between (6)DSR, (4)DTR",
        "Select a valid com port (1-32)",
        "TRANSCEIVER:",
        "- OLE: Via Corvane (any rig)",
        "- TCP: Select IP and Port",
        "MACROS (defaults):",
        "- TX; TX Mode",
        "Click OPEN",
        "Option: Check AUTO (opens at startup)",
        "Clicking PTT disables the footswitch",
    };
    QString text;
    for (const char *line : lines)
        text += QLatin1String(line) + QStringLiteral("\r\n");
    return text;
}

} // namespace WiringInformation
