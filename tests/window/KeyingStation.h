// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "VirtualFootswitch.h"
#include "WindowStation.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <memory>

class QObject;
class QWidget;

// What the rig was last told on each link, read from rigsim's log: the last TX or RX
// command on it (on the automation link the command text or the generic PTT call).
struct RigView
{
    bool automationKeyed = false;
    bool tcpKeyed = false;
    bool tcpEverKeyed = false;

    static RigView of(const QStringList &commands);
    QString describe() const;
};

// The main window with its port number mapped to a virtual footswitch: either straight to
// the pseudo-terminal, or through a link in the test's folder, which lets the test put a
// new switch behind the same port after a hang-up (the window reads the mapping once).
class KeyingStation : public WindowStation
{
public:
    enum Mapping
    {
        Direct,
        ThroughLink
    };

    KeyingStation(const QByteArray &setup, int port, Mapping mapping = Direct, Load when = LoadNow);
    // The window closes its port before the switch goes away.
    ~KeyingStation() override;

    VirtualFootswitch &footswitch() { return *m_footswitch; }
    // A new, released switch behind the port (ThroughLink only).
    bool replaceFootswitch(QString *error);

    bool portOpen() const;
    // The PTT indicator's fill differs from the button face: it shows transmit.
    bool indicatorKeyed() const;

private:
    bool mapFootswitch(QString *error);

    Mapping m_mapping;
    QString m_linkPath;
    std::unique_ptr<VirtualFootswitch> m_footswitch;
};

QColor fillOf(const QWidget *widget);
