// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QProcess>
#include <QString>

// A desktop session's accessibility bus, on the test's private session bus: at-spi2's bus
// launcher, which starts the bus (its socket in the given runtime folder) and, at the first
// request, the registry. A program with the toolkit's bridge on and a screen reader (or
// AtspiProbe) meet there. The launcher, its bus and the registry have ended once stop()
// returns.
class AccessibilityBus
{
public:
    AccessibilityBus() = default;
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus &) = delete;
    AccessibilityBus &operator=(const AccessibilityBus &) = delete;

    // DBUS_SESSION_BUS_ADDRESS must name the private bus (PrivateBus::start()).
    bool start(const QString &runtimeFolder, QString *error);
    void stop();
    QString address() const { return m_address; }

private:
    // The registry's process, which the bus started on demand; 0 when none runs.
    qint64 registryProcess() const;

    QProcess m_launcher;
    QString m_address;
};
