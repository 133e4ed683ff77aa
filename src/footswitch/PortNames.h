// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>
#include <QtGlobal>

class SettingsStore;

namespace PortNames {

// The device that port number N names: the text of key COMN in section "Ports" of the
// program's settings (any path, e.g. a /dev/serial/by-id link), else /dev/ttyS<N-1>.
QString deviceFor(SettingsStore &store, qint16 portNumber);

} // namespace PortNames
