// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "InputDeviceLine.h"

#include "UdevRule.h"
#include "core/InputKeys.h"
#include "core/StoredSettings.h"

#include <QSocketNotifier>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <libevdev/libevdev.h>

namespace {

// The kernel's value of a key held long enough to repeat.
constexpr int AutoRepeatValue = 2;
// A device that sends without pause must not keep the thread from its other work: the
// notifier fires again for what is left.
constexpr int EventsPerWake = 256;
// A keyboard's hundred keys would make a box taller than the screen.
constexpr int KeysNamed = 12;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Nothing at the path, or a node whose device has gone.
bool isMissing(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ENODEV || error == ENXIO;
}

} // namespace

InputDeviceLine::InputDeviceLine(QObject *parent) : QObject(parent)
{
}

InputDeviceLine::~InputDeviceLine()
{
    closeDevice();
}

bool InputDeviceLine::open(const QString &devicePath, int keyCode, QString &error)
{
    closeDevice();
    m_devicePath = devicePath;
    m_deviceMissing = false;
    if (!m_device.open(devicePath)) {
        m_deviceMissing =
            m_device.failure() == EvdevDevice::Failure::Open && isMissing(m_device.error());
        error = openErrorText(devicePath);
        return false;
    }
    if (!m_device.hasKey(keyCode)) {
        error = keyErrorText(keyCode);
        m_device.close();
        return false;
    }
    if (const int result = libevdev_grab(m_device.device(), LIBEVDEV_GRAB); result < 0) {
        error = -result == EBUSY
                    ? tr("%1 (%2) is held by another program, which takes all of its keys. "
                         "Close that program, then press OPEN again.")
                          .arg(devicePath, m_device.name())
                    : tr("%1 (%2) cannot be taken for Gorvik alone: %3.")
                          .arg(devicePath, m_device.name(), systemError(-result));
        m_device.close();
        return false;
    }
    ++m_generation;
    m_key = keyCode;
    m_syncing = false;
    // Where the key already is: the kernel told libevdev at the open.
    m_pressed = libevdev_get_event_value(m_device.device(), EV_KEY, unsigned(keyCode)) != 0;
    m_notifier = new QSocketNotifier(m_device.descriptor(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InputDeviceLine::readEvents);
    return true;
}

QString InputDeviceLine::openErrorText(const QString &devicePath) const
{
    if (m_device.failure() == EvdevDevice::Failure::NotInputDevice)
        return tr("%1 is not an input device (%2). INPUTDEVICE in [Setup] of %3 must name one; "
                  "gorvik --list-inputs lists them.")
            .arg(devicePath, systemError(m_device.error()), settingsFile());
    if (m_deviceMissing)
        return tr("%1 does not exist: is the pedal plugged in? gorvik --list-inputs lists the "
                  "input devices; INPUTDEVICE in [Setup] of %2 names the one to use.")
            .arg(devicePath, settingsFile());
    if (m_device.error() == EACCES || m_device.error() == EPERM)
        return noPermissionText(devicePath,
                                InputDeviceIdentities::fromSystem(devicePath, m_systemFolder));
    return tr("%1 cannot be opened: %2.").arg(devicePath, systemError(m_device.error()));
}

QString InputDeviceLine::noPermissionText(const QString &device,
                                          const std::optional<InputDeviceIdentity> &identity)
{
    const QString rule = identity ? tr("save the line\n%1\nas %2 (gorvik --udev-rule %3 prints it)")
                                        .arg(UdevRule::line(*identity), UdevRule::RulesFile, device)
                                  : tr("save the line that gorvik --udev-rule %1 prints as %2")
                                        .arg(device, UdevRule::RulesFile);
    return tr("No permission to read %1. Input devices belong to root and the group \"input\" "
              "unless a udev rule gives one to the user at the screen. Either:\n\n"
              "- let your login read this device, and only this one: %2, then unplug the "
              "device and plug it in again; or\n\n"
              "- join the group \"input\" (sudo adduser $USER input, then log out and in "
              "again). Note that this lets every program you run read every keyboard, "
              "passwords included.")
        .arg(device, rule);
}

QString InputDeviceLine::keyErrorText(int keyCode) const
{
    const QList<int> keys = m_device.keys();
    QStringList names;
    for (qsizetype i = 0; i < keys.size() && i < KeysNamed; ++i)
        names << InputKeys::nameOf(keys.at(i));
    if (keys.size() > KeysNamed)
        names << tr("and %1 more").arg(keys.size() - KeysNamed);
    const QString has =
        keys.isEmpty() ? tr("It has no keys at all.") : tr("Its keys: %1.").arg(names.join(u", "));
    return tr("%1 (%2) has no key %3. %4 Set INPUTKEY in [Setup] of %5 to the key your pedal "
              "sends; gorvik --list-inputs lists the keys of every input device.")
        .arg(m_devicePath, m_device.name(), InputKeys::nameOf(keyCode), has, settingsFile());
}

QString InputDeviceLine::settingsFile() const
{
    return m_settingsFile.isEmpty() ? defaultSettingsFilePath() : m_settingsFile;
}

bool InputDeviceLine::close(QString &error)
{
    Q_UNUSED(error);
    closeDevice();
    return true;
}

void InputDeviceLine::closeDevice()
{
    if (m_notifier) {
        // The close may come from a handler inside the notifier's own signal.
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
        m_notifier = nullptr;
    }
    if (m_device.isOpen()) {
        // Closing would let go as well; saying so keeps it plain. A device already gone
        // refuses, and has nothing left to hold.
        libevdev_grab(m_device.device(), LIBEVDEV_UNGRAB);
        m_device.close();
        ++m_generation;
    }
    m_pressed = false;
    m_syncing = false;
}

bool InputDeviceLine::isOpen() const
{
    return m_device.isOpen();
}

QString InputDeviceLine::deviceName() const
{
    return m_device.name();
}

bool InputDeviceLine::readPressed(bool &pressed, QString &error)
{
    if (!m_device.isOpen()) {
        error = tr("The pedal %1 is not open.").arg(m_devicePath);
        return false;
    }
    pressed = m_pressed;
    return true;
}

void InputDeviceLine::setHangUpHandler(std::function<void()> handler)
{
    m_onHangUp = std::move(handler);
}

void InputDeviceLine::setEdgeHandler(std::function<void()> handler)
{
    m_onEdge = std::move(handler);
}

void InputDeviceLine::readEvents()
{
    if (!m_device.isOpen())
        return;
    const unsigned generation = m_generation;
    for (int i = 0; i < EventsPerWake && generation == m_generation; ++i) {
        input_event event = {};
        const unsigned flags = m_syncing ? LIBEVDEV_READ_FLAG_SYNC : LIBEVDEV_READ_FLAG_NORMAL;
        const int result = libevdev_next_event(m_device.device(), flags, &event);
        if (result == LIBEVDEV_READ_STATUS_SUCCESS) {
            if (event.type == EV_KEY && event.code == m_key && event.value != AutoRepeatValue)
                setPressed(event.value != 0);
        } else if (result == LIBEVDEV_READ_STATUS_SYNC) {
            // The kernel dropped events (SYN_DROPPED): libevdev reads the device's state
            // afresh and hands over what changed, until -EAGAIN.
            m_syncing = true;
        } else if (result == -EINTR) {
            continue;
        } else if (result == -EAGAIN) {
            if (!m_syncing)
                return;
            m_syncing = false;
            setPressed(libevdev_get_event_value(m_device.device(), EV_KEY, unsigned(m_key)) != 0);
        } else {
            // ENODEV: unplugged. Nothing else can be read from it either.
            hangUp();
            return;
        }
    }
}

void InputDeviceLine::setPressed(bool pressed)
{
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    if (m_onEdge)
        m_onEdge();
}

void InputDeviceLine::hangUp()
{
    closeDevice();
    if (m_onHangUp)
        m_onHangUp();
}
