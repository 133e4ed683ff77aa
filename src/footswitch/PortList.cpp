// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "PortList.h"

#include "core/Conversions.h"
#include "core/SettingsStore.h"
#include "core/StoredSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QSet>

#include <algorithm>

namespace {

// tr() with the context the translations file these texts under.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PortList)
};

// The box takes any 16-bit number; nobody maps that many, and each key is one lookup.
constexpr int HighestMappedNumber = 999;

// /dev/ttyS<k> is port k+1 when [Ports] leaves that number alone; 0 for other devices.
int defaultNumber(const QString &device)
{
    static const QRegularExpression builtIn(QStringLiteral(R"(^/dev/ttyS(\d{1,4})$)"));
    const QRegularExpressionMatch match = builtIn.match(device);
    return match.hasMatch() ? match.captured(1).toInt() + 1 : 0;
}

const MappedPort *mappingFor(const ListedPort &port, const QList<MappedPort> &mapped)
{
    const MappedPort *found = nullptr;
    for (const MappedPort &entry : mapped) {
        const bool same = entry.device == port.device || entry.text == port.device ||
                          (!port.stableName.isEmpty() && entry.text == port.stableName);
        if (same && (!found || entry.number < found->number))
            found = &entry;
    }
    return found;
}

QString describe(const ListedPort &port)
{
    QStringList details;
    if (!port.manufacturer.isEmpty())
        details << port.manufacturer;
    if (!port.serialNumber.isEmpty())
        details << Texts::tr("serial number %1").arg(port.serialNumber);
    QString text = port.description.isEmpty() ? Texts::tr("no description") : port.description;
    if (!details.isEmpty())
        text += QStringLiteral(" (%1)").arg(details.join(QStringLiteral(", ")));
    return text;
}

} // namespace

namespace PortList {

QMap<QString, QString> stableNames(const QString &folder)
{
    QMap<QString, QString> names;
    const QFileInfoList links = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &link : links) {
        if (!link.isSymLink())
            continue;
        const QString target = link.canonicalFilePath();
        if (!target.isEmpty() && !names.contains(target))
            names.insert(target, link.absoluteFilePath());
    }
    return names;
}

QList<ListedPort> availablePorts(const QString &stableFolder)
{
    const QMap<QString, QString> names = stableNames(stableFolder);
    QList<ListedPort> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        ListedPort port;
        port.device = info.systemLocation();
        const QString canonical = QFileInfo(port.device).canonicalFilePath();
        port.stableName = names.value(canonical.isEmpty() ? port.device : canonical);
        port.description = info.description();
        port.manufacturer = info.manufacturer();
        port.serialNumber = info.serialNumber();
        ports << port;
    }
    std::stable_sort(ports.begin(), ports.end(), [](const ListedPort &a, const ListedPort &b) {
        if (a.stableName.isEmpty() != b.stableName.isEmpty())
            return !a.stableName.isEmpty();
        return a.device < b.device;
    });
    return ports;
}

QList<MappedPort> mappedPorts(SettingsStore &store)
{
    QList<MappedPort> mapped;
    for (int number = 1; number <= HighestMappedNumber; ++number) {
        // Absent and empty keys both leave the number to its default device.
        const QString text =
            Conversions::trimSpaces(store.read(StoredSettingsKeys::Program, QStringLiteral("Ports"),
                                               QStringLiteral("COM%1").arg(number), QString()));
        if (text.isEmpty())
            continue;
        const QString canonical = QFileInfo(text).canonicalFilePath();
        mapped << MappedPort{number, text, canonical.isEmpty() ? text : canonical};
    }
    return mapped;
}

QList<PortChoice> choosePortNumbers(const QList<ListedPort> &ports, const QList<MappedPort> &mapped)
{
    QSet<int> used;
    for (const MappedPort &entry : mapped)
        used.insert(entry.number);
    // A number that already reaches a listed built-in port is not free for another.
    for (const ListedPort &port : ports) {
        const int number = defaultNumber(port.device);
        if (number > 0 && !mappingFor(port, mapped))
            used.insert(number);
    }

    QList<PortChoice> choices;
    for (const ListedPort &port : ports) {
        PortChoice choice;
        const int builtIn = defaultNumber(port.device);
        if (const MappedPort *entry = mappingFor(port, mapped)) {
            choice.kind = PortChoice::Kind::Mapped;
            choice.number = entry->number;
            choice.line = QStringLiteral("COM%1=%2").arg(entry->number).arg(entry->text);
        } else if (builtIn > 0 &&
                   !std::any_of(mapped.cbegin(), mapped.cend(),
                                [&](const MappedPort &entry) { return entry.number == builtIn; })) {
            choice.kind = PortChoice::Kind::Default;
            choice.number = builtIn;
        } else {
            int number = 1;
            while (used.contains(number))
                ++number;
            used.insert(number);
            choice.kind = PortChoice::Kind::Suggested;
            choice.number = number;
            choice.line = QStringLiteral("COM%1=%2")
                              .arg(number)
                              .arg(port.stableName.isEmpty() ? port.device : port.stableName);
        }
        choices << choice;
    }
    return choices;
}

QString format(const QList<ListedPort> &ports, const QList<MappedPort> &mapped,
               const QString &settingsFile)
{
    if (ports.isEmpty())
        return Texts::tr("No serial ports found. A USB serial adapter shows up here once it is "
                         "plugged in.\n");

    const QList<PortChoice> choices = choosePortNumbers(ports, mapped);
    QString text = Texts::tr("Serial ports found (none was opened):\n");
    bool anySuggested = false;
    for (qsizetype i = 0; i < ports.size(); ++i) {
        const ListedPort &port = ports.at(i);
        const PortChoice &choice = choices.at(i);
        text += QStringLiteral("\n%1\n").arg(port.device);
        if (!port.stableName.isEmpty())
            text += Texts::tr("  stable name:  %1\n").arg(port.stableName);
        text += Texts::tr("  description:  %1\n").arg(describe(port));
        switch (choice.kind) {
        case PortChoice::Kind::Mapped:
            text += Texts::tr("  [Ports] line: %1  (already there: port number %2)\n")
                        .arg(choice.line)
                        .arg(choice.number);
            break;
        case PortChoice::Kind::Default:
            text += Texts::tr("  [Ports] line: none needed, it is port number %1 by default\n")
                        .arg(choice.number);
            break;
        case PortChoice::Kind::Suggested:
            text += Texts::tr("  [Ports] line: %1  (suggested)\n").arg(choice.line);
            anySuggested = true;
            break;
        }
    }
    if (anySuggested)
        text +=
            Texts::tr("\nTo use a port, add its line to section [Ports] of\n"
                      "  %1\n"
                      "and type its number in the box \"Com Port (1-32)\". A suggested number is\n"
                      "the lowest one that [Ports] does not use yet and that no listed /dev/ttyS\n"
                      "port has by default; any other free number works as well. The line uses\n"
                      "the stable name where there is one, so that the number stays with its\n"
                      "adapter whatever the order the adapters are plugged in.\n")
                .arg(settingsFile);
    return text;
}

} // namespace PortList
