// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "EvdevDevice.h"

#include "core/InputKeys.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <libevdev/libevdev.h>
#include <unistd.h>

EvdevDevice::~EvdevDevice()
{
    close();
}

bool EvdevDevice::open(const QString &path)
{
    close();
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0) {
        m_failure = Failure::Open;
        m_error = errno;
        return false;
    }
    const int result = libevdev_new_from_fd(m_fd, &m_device);
    if (result < 0) {
        m_device = nullptr;
        ::close(m_fd);
        m_fd = -1;
        m_failure = Failure::NotInputDevice;
        m_error = -result;
        return false;
    }
    m_failure = Failure::None;
    m_error = 0;
    return true;
}

void EvdevDevice::close()
{
    if (m_device) {
        libevdev_free(m_device);
        m_device = nullptr;
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

QString EvdevDevice::name() const
{
    const char *name = m_device ? libevdev_get_name(m_device) : nullptr;
    return name ? QString::fromUtf8(name) : QString();
}

quint16 EvdevDevice::vendor() const
{
    return m_device ? quint16(libevdev_get_id_vendor(m_device)) : 0;
}

quint16 EvdevDevice::product() const
{
    return m_device ? quint16(libevdev_get_id_product(m_device)) : 0;
}

bool EvdevDevice::hasKey(int code) const
{
    return m_device && code > 0 && code <= InputKeys::highestCode() &&
           libevdev_has_event_code(m_device, EV_KEY, unsigned(code));
}

QList<int> EvdevDevice::keys() const
{
    QList<int> keys;
    if (!m_device || !libevdev_has_event_type(m_device, EV_KEY))
        return keys;
    for (int code = 1; code <= InputKeys::highestCode(); ++code) {
        if (libevdev_has_event_code(m_device, EV_KEY, unsigned(code)))
            keys << code;
    }
    return keys;
}
