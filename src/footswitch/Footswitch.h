// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "ChatterGuard.h"
#include "PortList.h"
#include "core/FootswitchSettings.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

class InputDeviceLine;
class Keyer;
class PortDirectory;
class SerialLine;
class SettledLine;
class SwitchLine;

// The footswitch: its port and wiring or its pedal, the time-out, the OPEN state, the 100 ms
// poll (tmrPTT), the override rule of the PTT button and the guard against a chattering
// line. It keys through the keyer and reports what the window shows; nothing here reads or
// writes a widget.
class Footswitch : public QObject
{
    Q_OBJECT

public:
    using MonotonicClock = std::function<std::chrono::milliseconds()>;

    // line: the serial port. The pedal's line is the footswitch's own, a child that goes
    // with it to whichever thread it is moved to.
    Footswitch(SerialLine &line, Keyer &keyer, QObject *parent = nullptr);

    // Milliseconds from any fixed point, for the transmit time-out; tests put their own.
    void setClock(MonotonicClock clock);
    // Where a port number that names no device can be pointed at one that exists.
    void setPortDirectory(PortDirectory *ports) { m_ports = ports; }

    // OPEN as it stands: from the operator's press until the footswitch is off again.
    bool isOpen() const { return m_phase != Phase::Closed; }
    bool isPortOpen() const;
    // The pedal OPEN holds, and its key: empty and 0 unless OPEN holds one.
    QString heldPedal() const;
    int heldPedalKey() const;
    // The PTT button made the last change: the switch waits until it agrees.
    bool isOverridden() const { return m_override; }
    QTimer &pollTimer() { return m_poll; }
    bool isKeyingPaused() const { return m_keyingPaused; }

public slots:
    // The wiring, the pedal and the time-out as stored; OPEN checks them and refuses to open
    // on a value it does not know. While open, a time-out it knows counts from now on; the
    // open port's wiring is its line's to change, and a pedal set counts from the next OPEN.
    void setSettings(const FootswitchSettingTexts &texts);
    // The port number as typed; OPEN reads it.
    void setPortText(const QString &text);
    // The operator's OPEN. While a connect or a port choice runs, the change is refused.
    void setOpen(bool open);
    // The answer to portChoiceOffered(): the index chosen, or -1 for Cancel.
    void choosePort(int index);
    // The manual PTT button: toggles the rig and holds the switch off until it agrees.
    void pressPttButton();
    // One tick of the poll, or an edge of the switch's line: the rules run now.
    void pollOnce();
    // The program ends: the rig hears receive if it may be keyed (a second at most), the
    // port closes, whatever runs, without a box.
    void closeAtExit();
    // While the setup is open: the poll goes on reading the switch and reports
    // pressedChanged(), but nothing keys; a rig keyed by the switch or the PTT button is
    // told receive first. Once resumed, the switch's position counts again from the next
    // poll.
    void pauseKeying(bool paused);

signals:
    void openChanged(bool open);
    void portOpenChanged(bool open);
    void overrideChanged(bool overridden);
    void pressedChanged(bool pressed);
    // The opening failed in a way that makes AUTO pointless at the next start.
    void autoOpenDropped();
    // The port number names no device, but these exist: choosePort() answers.
    void portChoiceOffered(const QString &text, const QStringList &ports);
    // concernsSetup: the port, its wiring or the settings file are at fault, which the
    // setup can put right.
    void failure(const QString &text, bool concernsSetup = false);
    // The switch's line chatters: the rig was unkeyed and the switch is ignored until it
    // keeps still. Said once; recovered() follows when it is followed again.
    void notice(const QString &text);
    void recovered();

private:
    enum class Phase
    {
        Closed,
        Connecting,
        ChoosingPort,
        Open,
    };

    void open();
    void linkOpened(bool opened, const QString &error);
    void openPort();
    void openPedal();
    bool openNumberedPort(QString &error);
    bool offerExistingPorts(const QString &error);
    void failToOpen(const QString &error);
    void becomeOpen();
    void close();
    void finish(Phase phase);
    // The port closed itself under the program: the switch can no longer release the rig.
    void portHungUp();
    bool followWhileOverridden(QString &error);
    // The switch held the rig keyed too long: unkey, and say so.
    void timeOut();
    void setOverride(bool overridden);

    SerialLine &m_serial;
    InputDeviceLine *m_pedal;
    // The pedal as the rules read it: its key's bounces settled.
    SettledLine *m_settledPedal;
    // The one of the two that the last OPEN chose.
    SwitchLine *m_line;
    // What the open pedal calls itself, for the message once it is gone, and its key.
    QString m_pedalName;
    int m_pedalKey = 0;
    Keyer &m_keyer;
    PortDirectory *m_ports = nullptr;
    Phase m_phase = Phase::Closed;
    QString m_portText;
    // The number the port was last opened by, for the hang-up's message.
    qint16 m_openedPort = 0;
    QList<ListedPort> m_offeredPorts;
    FootswitchSettingTexts m_texts;
    // What the last OPEN found in m_texts.
    FootswitchSettings m_settings;
    QTimer m_poll;
    MonotonicClock m_clock;
    bool m_override = false;
    std::optional<bool> m_pressed;
    // Since when the pressed switch has held the rig keyed.
    std::optional<std::chrono::milliseconds> m_heldSince;
    // The time-out unkeyed the rig: the pressed switch counts for nothing until released.
    bool m_timedOut = false;
    ChatterGuard m_chatter;
    bool m_keyingPaused = false;
};
