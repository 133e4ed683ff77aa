// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "InputDeviceList.h"

#include "EvdevDevice.h"
#include "PortList.h"
#include "core/InputKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// A keyboard names a hundred keys; a pedal has one to three.
constexpr int KeysListed = 16;

// tr() with the context the translations file these texts under.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(InputDeviceList)
};

int eventNumber(const QString &device)
{
    static const QRegularExpression number(QStringLiteral(R"(event(\d+)$)"));
    return number.match(device).captured(1).toInt();
}

QString problemOf(const EvdevDevice &device)
{
    if (device.failure() == EvdevDevice::Failure::NotInputDevice)
        return Texts::tr("not an input device");
    if (device.error() == EACCES || device.error() == EPERM)
        return Texts::tr(
            "no permission to read it (gorvik --udev-rule DEVICE prints the udev rule that "
            "allows it)");
    return QString::fromLocal8Bit(std::strerror(device.error()));
}

QString keysText(const QList<int> &keys)
{
    if (keys.isEmpty())
        return Texts::tr("none");
    QStringList names;
    for (qsizetype i = 0; i < keys.size() && i < KeysListed; ++i)
        names << InputKeys::nameOf(keys.at(i));
    const QString text = names.join(QStringLiteral(", "));
    if (keys.size() > KeysListed)
        return Texts::tr("%1 and %2 more").arg(text).arg(keys.size() - KeysListed);
    return text;
}

} // namespace

namespace InputDeviceList {

QList<ListedInputDevice> devices(const QString &inputFolder, const QString &systemFolder)
{
    QMap<QString, QString> stable = PortList::stableNames(inputFolder + QStringLiteral("/by-path"));
    stable.insert(PortList::stableNames(inputFolder + QStringLiteral("/by-id")));

    QList<ListedInputDevice> found;
    const QFileInfoList entries =
        QDir(inputFolder)
            .entryInfoList({QStringLiteral("event*")},
                           QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        ListedInputDevice listed;
        listed.device = entry.absoluteFilePath();
        const QString canonical = entry.canonicalFilePath();
        listed.stableName = stable.value(canonical.isEmpty() ? listed.device : canonical);
        EvdevDevice device;
        if (device.open(listed.device)) {
            listed.identity = InputDeviceIdentity{device.name(), device.vendor(), device.product()};
            listed.keys = device.keys();
        } else {
            listed.identity = InputDeviceIdentities::fromSystem(listed.device, systemFolder);
            listed.problem = problemOf(device);
        }
        found << listed;
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const ListedInputDevice &a, const ListedInputDevice &b) {
                         if (a.stableName.isEmpty() != b.stableName.isEmpty())
                             return !a.stableName.isEmpty();
                         return eventNumber(a.device) < eventNumber(b.device);
                     });
    return found;
}

QString format(const QList<ListedInputDevice> &devices)
{
    if (devices.isEmpty())
        return Texts::tr(
            "No input devices found. A USB pedal shows up here once it is plugged in.\n");

    QString text = Texts::tr("Input devices found (none was grabbed):\n");
    for (const ListedInputDevice &listed : devices) {
        text += QStringLiteral("\n%1\n").arg(listed.device);
        if (!listed.stableName.isEmpty())
            text += Texts::tr("  stable name:    %1\n").arg(listed.stableName);
        if (listed.identity) {
            if (!listed.identity->name.isEmpty())
                text += Texts::tr("  name:           %1\n").arg(listed.identity->name.simplified());
            text += Texts::tr("  vendor:product: %1\n").arg(listed.identity->vendorProduct());
        }
        if (listed.problem.isEmpty())
            text += Texts::tr("  keys:           %1\n").arg(keysText(listed.keys));
        else
            text += Texts::tr("  cannot be read: %1\n").arg(listed.problem);
    }
    text += Texts::tr(
        "\nTo use a pedal, write its stable name (else its device) and one of its keys "
        "into\n[Setup] of GORVIK.ini, for example:\n"
        "  INPUTDEVICE=/dev/input/by-id/usb-Example_FootSwitch-event-kbd\n"
        "  INPUTKEY=KEY_B\n"
        "A pedal that names many keys sends only one or a few of them: evtest shows which.\n");
    return text;
}

} // namespace InputDeviceList
