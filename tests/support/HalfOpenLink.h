// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "RigsimProcess.h"

#include <QHostAddress>
#include <QProcess>
#include <QString>
#include <QStringList>

// A TCP link whose far end can fall silent without a word, as when the cable to a remote
// rig server is pulled: a network namespace of the test's own joined to the test by a
// veth pair, with a rig server (rigsim, TCP only) inside. takeDown() lowers the far end
// of the pair: from then on whatever either side sends is lost and neither is told, so
// a connection stays open on both sides (half-open) until bringUp().
//
// The namespace has no name: a process of the test's holds it, and it ends with that
// process (however the test ends), taking the pair with it. The pair's names and its
// addresses (in 198.18.0.0/15, kept for network tests) are unique on the machine.
class HalfOpenLink
{
public:
    HalfOpenLink() = default;
    ~HalfOpenLink();
    HalfOpenLink(const HalfOpenLink &) = delete;
    HalfOpenLink &operator=(const HalfOpenLink &) = delete;

    // Empty when this machine lets the test make namespaces and links; else why not, for
    // a test to skip with.
    static QString unavailableReason();

    bool create(QString *error = nullptr);
    void destroy();

    // The far end's address, as the test reaches it.
    QHostAddress farAddress() const { return m_farAddress; }
    // Put before a command to run it inside the namespace, in place of the launcher.
    QStringList launcher() const;

    // Starts the rig server inside, listening on the far address.
    bool startServer(QString *error = nullptr);
    RigsimProcess &server() { return m_server; }
    quint16 serverPort() const { return m_server.tcpPort(); }

    bool takeDown(QString *error = nullptr);
    bool bringUp(QString *error = nullptr);

private:
    bool startHolder(QString *error);
    bool makePair(QString *error);
    bool inside(const QStringList &command, QString *error) const;

    QProcess m_holder;
    RigsimProcess m_server;
    QString m_nearName;
    QString m_farName;
    QHostAddress m_farAddress;
};
