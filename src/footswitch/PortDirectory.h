// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "PortList.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class SettingsStore;

// The serial ports that exist, and the [Ports] line that gives a port number one of them.
// Tests put a directory of their own pseudo-terminals here.
class PortDirectory
{
public:
    virtual ~PortDirectory() = default;
    // Those with a stable /dev/serial/by-id name first; none is opened to list it.
    virtual QList<ListedPort> existingPorts() = 0;
    // Writes [Ports] COM<number>=<device> to the settings at once.
    virtual bool mapPort(qint16 number, const QString &device, QString &error) = 0;
};

// The system's ports and the program's own settings file.
class SystemPortDirectory : public PortDirectory
{
public:
    explicit SystemPortDirectory(SettingsStore &store) : m_store(store) {}
    QList<ListedPort> existingPorts() override;
    bool mapPort(qint16 number, const QString &device, QString &error) override;

private:
    SettingsStore &m_store;
};
