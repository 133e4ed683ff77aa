// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ModemEvent.h"

QString ModemEvent::text() const
{
    switch (kind) {
    case Open:
        return QStringLiteral("open");
    case Close:
        return QStringLiteral("close");
    case Dtr:
        return QStringLiteral("dtr %1").arg(value);
    case Rts:
        return QStringLiteral("rts %1").arg(value);
    case DsrRead:
        return QStringLiteral("dsr %1").arg(value);
    case Switch:
        return value ? QStringLiteral("press") : QStringLiteral("release");
    case HangUp:
        return QStringLiteral("hangup");
    }
    return QStringLiteral("unknown %1").arg(value);
}
