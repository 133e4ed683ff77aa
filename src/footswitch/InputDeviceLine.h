// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "EvdevDevice.h"
#include "InputDeviceIdentity.h"
#include "SwitchLine.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QSocketNotifier;

// The footswitch as one key of an input device (a USB foot pedal that types a key, a
// joystick's button), read through libevdev. While open it holds the device grabbed, so
// that the key reaches no other program. Its events arrive through a socket notifier on
// the thread the line lives in; open() must run there.
class InputDeviceLine : public QObject, public SwitchLine
{
    Q_OBJECT

public:
    explicit InputDeviceLine(QObject *parent = nullptr);
    ~InputDeviceLine() override;

    // Opens the device at devicePath, checks that it has the key keyCode and grabs it.
    bool open(const QString &devicePath, int keyCode, QString &error);
    // Lets go of the device and closes it.
    bool close(QString &error) override;
    bool isOpen() const override;
    // The path the last open named, for messages about it.
    QString device() const override { return m_devicePath; }
    // The last open failed because nothing is at that path.
    bool deviceWasMissing() const override { return m_deviceMissing; }
    // The name the open device gives itself ("PCsensor FootSwitch"); empty while closed.
    QString deviceName() const;
    // Whether the key is held down. Auto-repeat changes nothing; other keys count for nothing.
    bool readPressed(bool &pressed, QString &error) override;
    // Called once the line has closed itself because the device went away (unplugged).
    void setHangUpHandler(std::function<void()> handler) override;
    // Called at each press and each release of the key, as it arrives; readPressed() then
    // gives the new position. A handler may close the line.
    void setEdgeHandler(std::function<void()> handler) override;

    // Where the vendor and product for the permission message are looked up.
    void setSystemFolder(const QString &folder) { m_systemFolder = folder; }
    // The settings file that INPUTDEVICE and INPUTKEY live in, which the messages name; the
    // user's GORVIK.ini unless set.
    void setSettingsFile(const QString &path) { m_settingsFile = path; }
    // Why a device cannot be read without permission and the two ways to allow it; the
    // udev rule itself where the device's vendor and product are known.
    static QString noPermissionText(const QString &device,
                                    const std::optional<InputDeviceIdentity> &identity);

private:
    QString openErrorText(const QString &devicePath) const;
    QString keyErrorText(int keyCode) const;
    QString settingsFile() const;
    void readEvents();
    void setPressed(bool pressed);
    void closeDevice();
    void hangUp();

    EvdevDevice m_device;
    QSocketNotifier *m_notifier = nullptr;
    QString m_devicePath;
    QString m_systemFolder = InputDeviceIdentities::SystemFolder;
    QString m_settingsFile;
    int m_key = 0;
    bool m_pressed = false;
    bool m_deviceMissing = false;
    // Events were dropped: libevdev is handing over what changed meanwhile.
    bool m_syncing = false;
    // Counts opens and closes, so that the reading stops once a handler has closed the line.
    unsigned m_generation = 0;
    std::function<void()> m_onEdge;
    std::function<void()> m_onHangUp;
};
