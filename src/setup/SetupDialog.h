// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "PortChoices.h"
#include "RigTest.h"
#include "SwitchProbe.h"
#include "core/StoredSettings.h"
#include "footswitch/PedalFinder.h"
#include "footswitch/WiringDetector.h"

#include <QDialog>

#include <memory>
#include <optional>

class KeyingThread;
class PortDirectory;
class SettingsStore;
class WiringSampler;

namespace Ui {
class SetupDialog;
}

// The setup: the footswitch's port and wiring or its pedal, found and tried live, and the
// rig's link and texts, tried for a second. Nothing is keyed from the switch while it is open.
// Accepted, it writes what it sets into the settings at once and snapshot() holds it for the
// window.
class SetupDialog : public QDialog
{
    Q_OBJECT

public:
    // current: what the window holds now. keying runs the window's footswitch and its line:
    // a port it holds open is read through them.
    SetupDialog(SettingsStore &store, KeyingThread &keying, PortDirectory &ports,
                const SettingsSnapshot &current, QWidget *parent = nullptr);
    ~SetupDialog() override;

    // The settings as accepted, the window's own untouched.
    const SettingsSnapshot &snapshot() const { return m_snapshot; }

    Ui::SetupDialog &form() { return *m_ui; }
    SwitchProbe &probe() { return m_probe; }
    RigTest &rigTest() { return m_rigTest; }
    // For tests: how long the lines settle in each reading of the wiring.
    void setSettleTime(std::chrono::milliseconds time) { m_settleTime = time; }
    // For tests: where "Press your pedal now" looks for input devices. A pedal already set
    // is watched from the first turn of the event loop, so this can come right after the
    // construction.
    void setInputFolder(const QString &folder) { m_pedalFinder.setInputFolder(folder); }

    void accept() override;
    void done(int result) override;

private:
    // The footswitch's, on its thread.
    void pauseKeying(bool paused);
    void fillFootswitchPage();
    void fillRigPage();
    bool pedalChosen() const;
    // The kind of switch chosen, serial port or pedal, read from now on.
    void watchChosenSwitch();
    void watchPedal();
    void pedalFound(const QString &device, const QString &name, int key);
    void showPedalEnables();
    void watchChosenPort();
    void wiringEdited();
    LineWiring chosenWiring() const;
    void showWiring(const LineWiring &wiring);
    void showPressed(std::optional<bool> pressed);
    void detect();
    void readingTaken(const WiringReading &reading);
    void readingFailed(const QString &error);
    void showDetectStep();

    RigLinkSettings chosenRig() const;
    void showRig(const RigLinkSettings &rig);
    void presetChosen();
    void civAddressEdited();
    void rigEdited();
    void showRigEnables();
    void runTest();

    FootswitchSettingTexts chosenFootswitchTexts() const;

    std::unique_ptr<Ui::SetupDialog> m_ui;
    SettingsStore &m_store;
    KeyingThread &m_keying;
    SettingsSnapshot m_snapshot;
    QList<PortChoiceItem> m_ports;
    // The port shown at the start: COMPORT is written only when another is chosen.
    int m_initialPort = 0;
    SwitchProbe m_probe;
    RigTest m_rigTest;
    std::unique_ptr<WiringSampler> m_sampler;
    PedalFinder m_pedalFinder;
    // The pedal as set, or as last found: INPUTDEVICE and the key's code.
    QString m_pedalDevice;
    int m_pedalKey = 0;
    std::chrono::milliseconds m_settleTime{50};
    // The switch held down: the first of the two readings.
    std::optional<WiringReading> m_held;
    // Finished: the probe is let go of once.
    bool m_finished = false;
};
