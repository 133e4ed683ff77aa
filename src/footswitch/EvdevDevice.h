// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

struct libevdev;

// One input device opened for reading through libevdev, its descriptor and its libevdev
// state together. Opening never grabs it; other programs still get its events.
class EvdevDevice
{
public:
    enum class Failure
    {
        None,
        // open() itself failed; error() is its errno (ENOENT, EACCES, ...).
        Open,
        // The file opened but answers no input device's queries.
        NotInputDevice,
    };

    EvdevDevice() = default;
    ~EvdevDevice();
    EvdevDevice(const EvdevDevice &) = delete;
    EvdevDevice &operator=(const EvdevDevice &) = delete;

    // Non-blocking, closed on exec: a child process must not keep a grab alive.
    bool open(const QString &path);
    void close();
    bool isOpen() const { return m_device != nullptr; }
    Failure failure() const { return m_failure; }
    // The errno behind failure().
    int error() const { return m_error; }

    int descriptor() const { return m_fd; }
    libevdev *device() const { return m_device; }

    QString name() const;
    quint16 vendor() const;
    quint16 product() const;
    bool hasKey(int code) const;
    // Every key and button the device says it has, lowest first.
    QList<int> keys() const;

private:
    int m_fd = -1;
    libevdev *m_device = nullptr;
    Failure m_failure = Failure::None;
    int m_error = 0;
};
