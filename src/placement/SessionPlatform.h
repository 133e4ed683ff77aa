// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QByteArray>

// On top and the stored position need X11: a Wayland compositor lets no client place
// itself or stay above the others. Where the session offers X11 too (XWayland), the
// program asks Qt for it.
namespace SessionPlatform {

struct Session
{
    // QT_QPA_PLATFORM; an empty value chooses nothing.
    QByteArray qpaPlatform;
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray x11Display;     // DISPLAY
    // -platform on the command line.
    bool platformGiven = false;
};

// The platform to set in QT_QPA_PLATFORM, or empty to leave Qt's choice alone.
QByteArray choose(const Session &session);

// Reads the session from the environment and sets QT_QPA_PLATFORM when choose() says so;
// only before the QApplication exists.
void apply(bool platformGiven);

} // namespace SessionPlatform
