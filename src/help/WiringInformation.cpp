// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "WiringInformation.h"

#include <QCoreApplication>

namespace WiringInformation {

QString text()
{
    static const char *const lines[] = {
        QT_TRANSLATE_NOOP("WiringInformation", "FOOTSWITCH (PTT) by Mordane"),
        QT_TRANSLATE_NOOP("WiringInformation", "RS232 WIRING:"),
        QT_TRANSLATE_NOOP("WiringInformation", "- R10K between (7)RTS, (6)DSR"),
        QT_TRANSLATE_NOOP("WiringInformation", "- PTT between (6)DSR, (4)DTR"),
        QT_TRANSLATE_NOOP("WiringInformation", "Select a valid com port (1-32)"),
        QT_TRANSLATE_NOOP("WiringInformation", "TRANSCEIVER:"),
        QT_TRANSLATE_NOOP("WiringInformation", "- OLE: Via Corvane (any rig)"),
        QT_TRANSLATE_NOOP("WiringInformation", "- TCP: Select IP and Port"),
        QT_TRANSLATE_NOOP("WiringInformation", "MACROS (defaults):"),
        QT_TRANSLATE_NOOP("WiringInformation", "- TX; TX Mode"),
        QT_TRANSLATE_NOOP("WiringInformation", "Click OPEN"),
        QT_TRANSLATE_NOOP("WiringInformation", "Option: Check AUTO (opens at startup)"),
        QT_TRANSLATE_NOOP("WiringInformation", "Clicking PTT disables the footswitch"),
    };
    QString text;
    for (const char *line : lines)
        text += QCoreApplication::translate("WiringInformation", line) + QStringLiteral("\r\n");
    return text;
}

} // namespace WiringInformation
