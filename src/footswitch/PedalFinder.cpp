// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "PedalFinder.h"

#include "EvdevDevice.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <libevdev/libevdev.h>

namespace {

// As in the footswitch's own line: a held key's repeats, and a bound on one wake's work.
constexpr int AutoRepeatValue = 2;
constexpr int EventsPerWake = 256;

// A mouse's and a touch screen's buttons: what the operator uses on the dialog itself.
bool isPointerButton(int code)
{
    return (code >= BTN_MOUSE && code < BTN_JOYSTICK) || code == BTN_TOUCH ||
           code == BTN_TOOL_FINGER;
}

} // namespace

struct PedalFinder::Watched
{
    ListedInputDevice listed;
    EvdevDevice device;
    QSocketNotifier *notifier = nullptr;
    // Events were dropped: libevdev is handing over what changed meanwhile.
    bool syncing = false;

    ~Watched()
    {
        if (notifier) {
            // It may be the notifier whose signal is running.
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    }
};

PedalFinder::PedalFinder(QObject *parent) : QObject(parent)
{
}

PedalFinder::~PedalFinder() = default;

int PedalFinder::start(QString &why)
{
    stop();
    const QList<ListedInputDevice> devices = InputDeviceList::devices(m_inputFolder);
    for (const ListedInputDevice &listed : devices) {
        if (!listed.problem.isEmpty() || listed.keys.isEmpty())
            continue;
        auto watched = std::make_unique<Watched>();
        watched->listed = listed;
        if (!watched->device.open(listed.device))
            continue;
        Watched *raw = watched.get();
        watched->notifier =
            new QSocketNotifier(watched->device.descriptor(), QSocketNotifier::Read, this);
        connect(watched->notifier, &QSocketNotifier::activated, this,
                [this, raw] { readEvents(raw); });
        m_watched.push_back(std::move(watched));
    }
    if (m_watched.empty()) {
        why = devices.isEmpty()
                  ? tr("No input device was found in %1.").arg(m_inputFolder)
                  : tr("No input device with keys can be read: gorvik --list-inputs says why "
                       "for each, and gorvik --udev-rule DEVICE prints the rule that lets you "
                       "read one.");
    }
    return int(m_watched.size());
}

void PedalFinder::stop()
{
    m_watched.clear();
    m_found = nullptr;
    m_key = 0;
    m_pressed = false;
}

void PedalFinder::readEvents(Watched *watched)
{
    libevdev *device = watched->device.device();
    for (int i = 0; i < EventsPerWake; ++i) {
        input_event event = {};
        const unsigned flags =
            watched->syncing ? LIBEVDEV_READ_FLAG_SYNC : LIBEVDEV_READ_FLAG_NORMAL;
        const int result = libevdev_next_event(device, flags, &event);
        if (result == LIBEVDEV_READ_STATUS_SUCCESS) {
            if (event.type == EV_KEY) {
                keyEvent(watched, event.code, event.value);
                // Taking one device lets go of the others, perhaps of this one.
                if (m_found && m_found != watched)
                    return;
            }
        } else if (result == LIBEVDEV_READ_STATUS_SYNC) {
            watched->syncing = true;
        } else if (result == -EINTR) {
            continue;
        } else if (result == -EAGAIN) {
            if (watched->syncing) {
                watched->syncing = false;
                if (watched == m_found)
                    setPressed(libevdev_get_event_value(device, EV_KEY, unsigned(m_key)) != 0);
            }
            return;
        } else {
            gone(watched);
            return;
        }
    }
}

void PedalFinder::keyEvent(Watched *watched, int code, int value)
{
    if (value == AutoRepeatValue)
        return;
    if (!m_found) {
        if (value == 0 || isPointerButton(code))
            return;
        m_key = code;
        keepOnly(watched);
        const ListedInputDevice &listed = watched->listed;
        emit found(listed.stableName.isEmpty() ? listed.device : listed.stableName,
                   watched->device.name(), code);
        setPressed(true);
        return;
    }
    if (watched == m_found && code == m_key)
        setPressed(value != 0);
}

void PedalFinder::keepOnly(Watched *kept)
{
    m_found = kept;
    std::erase_if(m_watched, [kept](const std::unique_ptr<Watched> &w) { return w.get() != kept; });
}

void PedalFinder::gone(Watched *watched)
{
    if (watched == m_found) {
        const QString device = watched->listed.stableName.isEmpty() ? watched->listed.device
                                                                    : watched->listed.stableName;
        stop();
        emit lost(tr("%1 went away (unplugged?).").arg(device));
        return;
    }
    std::erase_if(m_watched,
                  [watched](const std::unique_ptr<Watched> &w) { return w.get() == watched; });
}

void PedalFinder::setPressed(bool pressed)
{
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    emit pressedChanged(pressed);
}
