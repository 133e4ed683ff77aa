// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace VirtualPedalState {
struct State;
}

// A USB foot pedal where there is none: a device node in a folder of the test's that every
// process with the preload library loaded opens as an evdev input device. The test presses
// and releases its keys, and unplugs it.
class VirtualPedal
{
public:
    struct Description
    {
        QString name = QStringLiteral("Virtual FootSwitch");
        quint16 bus = 0x03; // BUS_USB
        quint16 vendor = 0x3553;
        quint16 product = 0xb001;
        quint16 version = 0x0111;
        // Key and button codes (KEY_B is 48, BTN_0 256).
        QList<int> keys = {30, 48, 46}; // KEY_A, KEY_B, KEY_C
        // Keyboard-like: EV_REP and MSC_SCAN, and a scan code before each key event.
        bool keyboard = true;
        // Makes <folder>/by-id/<stableName> lead to the node, as udev's links do.
        QString stableName;
    };

    VirtualPedal();
    ~VirtualPedal();
    VirtualPedal(const VirtualPedal &) = delete;
    VirtualPedal &operator=(const VirtualPedal &) = delete;

    // Plugs the pedal in: <folder>/event<N>, N the lowest that folder has free.
    bool create(const QString &folder, const Description &description, QString *error = nullptr);
    bool isPlugged() const;
    // <folder>/event<N>.
    QString devicePath() const;
    // <folder>/by-id/<stableName>, or empty.
    QString stablePath() const;

    void press(int key);
    void release(int key);
    // The kernel's auto-repeat of a held key (value 2), count times.
    void autoRepeat(int key, int count = 1);
    // The kernel lost events for its readers: the key moves with no event of its own, and a
    // SYN_DROPPED tells the readers to read the device's state again.
    void dropEventsWhile(int key, bool pressed);
    // One record; EV_KEY ones also move the key's state.
    void send(int type, int code, int value);

    // Bytes written and not yet read by any process: 0 once the readers have taken every
    // record.
    int unreadBytes() const;

    // The end of the stream: reads fail with ENODEV, and the node and its link go.
    void unplug();
    // open() fails with EACCES from now on.
    void setOpenRefused(bool refused);

    // Whether a descriptor, of any process that is still alive, holds the grab.
    bool isGrabbed() const;
    qint64 grabbedBy() const;
    int grabs() const;
    int opens() const;

    // Gives a child process the preload, after any library already preloaded so that a
    // sanitizer's runtime stays first.
    static void addTo(QProcessEnvironment &environment);
    static bool preloadActive();
    static QString preloadPath();

private:
    void sync();
    void destroy();

    VirtualPedalState::State *m_state = nullptr;
    int m_writer = -1;
    // The node, its link and its state file are this pedal's to remove.
    bool m_ownsFiles = false;
    bool m_keyboard = true;
    QString m_devicePath;
    QString m_stablePath;
    QString m_statePath;
};
