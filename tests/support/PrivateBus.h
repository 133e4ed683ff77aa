// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A D-Bus session bus of the test's own: a dbus-daemon with a minimal configuration
// (no service activation) listening on a socket in a temporary folder. start() points
// DBUS_SESSION_BUS_ADDRESS at it, so it must run before the process first uses the
// session bus; the daemon is stopped by stop() or the destructor.
class PrivateBus
{
public:
    PrivateBus() = default;
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    bool start(QString *error = nullptr);
    void stop();
    // The bus's socket path, without the daemon's id, so that it stays the address of a
    // daemon started again by restart().
    QString address() const { return m_address; }

    // The bus dies as when its daemon crashes: every connection to it drops at once.
    // The address stays, for restart().
    void kill();
    // A new daemon (a new bus, with none of the old names) at the same address.
    bool restart(QString *error = nullptr);
    bool isRunning() const;
    qint64 daemonPid() const { return m_daemon.processId(); }

private:
    bool startDaemon(QString *error);
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    // What DBUS_SESSION_BUS_ADDRESS was before start(), put back by stop().
    QByteArray m_previousAddress;
    bool m_hadPreviousAddress = false;
};
