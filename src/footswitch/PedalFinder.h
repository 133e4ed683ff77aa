// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "InputDeviceList.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

// "Press your pedal now": watches every input device it can read, grabbing none, and takes
// the first key pressed as the pedal's. From then on it follows that key of that device
// alone. A mouse's buttons are passed over: the operator clicks while it watches.
class PedalFinder : public QObject
{
    Q_OBJECT

public:
    explicit PedalFinder(QObject *parent = nullptr);
    ~PedalFinder() override;

    // Where the devices are looked for; /dev/input unless set.
    void setInputFolder(const QString &folder) { m_inputFolder = folder; }

    // Starts watching anew: the number of devices watched; 0, with why set, when none can be
    // read.
    int start(QString &why);
    void stop();
    bool isWatching() const { return !m_watched.empty(); }
    bool hasFound() const { return m_found != nullptr; }

signals:
    // device: its stable name where it has one, else its node.
    void found(const QString &device, const QString &name, int key);
    void pressedChanged(bool pressed);
    // The device found went away.
    void lost(const QString &text);

private:
    struct Watched;

    void readEvents(Watched *watched);
    void keyEvent(Watched *watched, int code, int value);
    void keepOnly(Watched *kept);
    void gone(Watched *watched);
    void setPressed(bool pressed);

    QString m_inputFolder = InputDeviceList::InputFolder;
    std::vector<std::unique_ptr<Watched>> m_watched;
    Watched *m_found = nullptr;
    int m_key = 0;
    bool m_pressed = false;
};
