// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>
#include <QtGlobal>

#include <chrono>

// Makes a connected TCP socket find out within seconds that its peer has gone silent: a
// pulled cable or a rig server's machine that froze sends no close, and without this the
// link would look healthy while the rig stays keyed. Keep-alive probes cover an idle link;
// the user time-out covers data that is never acknowledged.
namespace TcpKeepAlive {

struct Settings
{
    // Silence before the first probe, and between probes.
    std::chrono::seconds idle{1};
    std::chrono::seconds interval{1};
    int probes = 2;
    // Longest that sent data (or the probes) may stay unacknowledged.
    std::chrono::milliseconds userTimeout{2000};
};

// Applies the settings to a connected socket's descriptor; false with the system's reason.
bool apply(qintptr descriptor, const Settings &settings, QString *error);
bool apply(qintptr descriptor, QString *error);

} // namespace TcpKeepAlive
