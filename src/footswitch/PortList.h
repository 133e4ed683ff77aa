// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QList>
#include <QMap>
#include <QString>

class SettingsStore;

// A serial port as the system reports it; listing one never opens it.
struct ListedPort
{
    QString device;
    // Its link in /dev/serial/by-id, which keeps its name whatever the plugging order;
    // empty when it has none.
    QString stableName;
    QString description;
    QString manufacturer;
    QString serialNumber;
};

// A COM<number> key of section [Ports]: its text, and the device the text leads to.
struct MappedPort
{
    int number = 0;
    QString text;
    QString device;
};

// The port number that reaches a listed port, and the [Ports] line behind it.
struct PortChoice
{
    enum class Kind
    {
        // [Ports] already names the port.
        Mapped,
        // /dev/ttyS<N-1> is port N without any line.
        Default,
        // The lowest number nothing uses yet; its line still has to be added.
        Suggested,
    };
    Kind kind = Kind::Suggested;
    int number = 0;
    // "COM3=/dev/serial/by-id/...", empty for Default.
    QString line;

    bool operator==(const PortChoice &) const = default;
};

namespace PortList {

inline const QString StableFolder = QStringLiteral("/dev/serial/by-id");

// Every link in the folder, by the canonical path of its target. A device with several
// links keeps the first by name.
QMap<QString, QString> stableNames(const QString &folder = StableFolder);

// The serial ports the system knows, those with a stable name first.
QList<ListedPort> availablePorts(const QString &stableFolder = StableFolder);

// The COM keys of section [Ports] in the program's settings.
QList<MappedPort> mappedPorts(SettingsStore &store);

// One choice per port, in the ports' order; no two ports share a number.
QList<PortChoice> choosePortNumbers(const QList<ListedPort> &ports,
                                    const QList<MappedPort> &mapped);

// The listing that --list-ports prints.
QString format(const QList<ListedPort> &ports, const QList<MappedPort> &mapped,
               const QString &settingsFile);

} // namespace PortList
