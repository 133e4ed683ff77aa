// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "InputDeviceIdentity.h"

#include "EvdevDevice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

QString firstLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readLine(256)).trimmed();
}

std::optional<quint16> hexNumber(const QString &path)
{
    bool ok = false;
    const uint value = firstLine(path).toUInt(&ok, 16);
    if (!ok || value > 0xffff)
        return std::nullopt;
    return quint16(value);
}

// tr() with the context the translations file these texts under.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(InputDeviceIdentities)
};

} // namespace

QString InputDeviceIdentity::vendorProduct() const
{
    return QStringLiteral("%1:%2")
        .arg(vendor, 4, 16, QLatin1Char('0'))
        .arg(product, 4, 16, QLatin1Char('0'));
}

namespace InputDeviceIdentities {

std::optional<InputDeviceIdentity> fromSystem(const QString &path, const QString &systemFolder)
{
    struct stat node = {};
    if (::stat(QFile::encodeName(path).constData(), &node) != 0 || !S_ISCHR(node.st_mode))
        return std::nullopt;
    // /sys/dev/char/13:69 leads to the event device; its parent is the input device.
    const QDir input(QStringLiteral("%1/dev/char/%2:%3/device")
                         .arg(systemFolder)
                         .arg(major(node.st_rdev))
                         .arg(minor(node.st_rdev)));
    const std::optional<quint16> vendor = hexNumber(input.filePath(QStringLiteral("id/vendor")));
    const std::optional<quint16> product = hexNumber(input.filePath(QStringLiteral("id/product")));
    if (!vendor || !product)
        return std::nullopt;
    return InputDeviceIdentity{firstLine(input.filePath(QStringLiteral("name"))), *vendor,
                               *product};
}

std::optional<InputDeviceIdentity> find(const QString &path, QString &error,
                                        const QString &systemFolder)
{
    if (std::optional<InputDeviceIdentity> identity = fromSystem(path, systemFolder))
        return identity;
    EvdevDevice device;
    if (device.open(path))
        return InputDeviceIdentity{device.name(), device.vendor(), device.product()};
    if (device.failure() == EvdevDevice::Failure::NotInputDevice)
        error = Texts::tr("%1 is not an input device.").arg(path);
    else
        error = Texts::tr("%1 cannot be read: %2.")
                    .arg(path, QString::fromLocal8Bit(std::strerror(device.error())));
    return std::nullopt;
}

} // namespace InputDeviceIdentities
