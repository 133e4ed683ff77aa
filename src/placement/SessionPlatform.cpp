// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "SessionPlatform.h"

#include <QtGlobal>

namespace SessionPlatform {

QByteArray choose(const Session &session)
{
    // The operator's choice stands, whatever it is.
    if (!session.qpaPlatform.isEmpty() || session.platformGiven)
        return {};
    const bool wayland = session.sessionType == "wayland" || !session.waylandDisplay.isEmpty();
    if (wayland && !session.x11Display.isEmpty())
        return QByteArrayLiteral("xcb");
    return {};
}

void apply(bool platformGiven)
{
    Session session;
    session.qpaPlatform = qgetenv("QT_QPA_PLATFORM");
    session.sessionType = qgetenv("XDG_SESSION_TYPE");
    session.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    session.x11Display = qgetenv("DISPLAY");
    session.platformGiven = platformGiven;
    const QByteArray platform = choose(session);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace SessionPlatform
