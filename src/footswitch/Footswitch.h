// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "core/FootswitchSettings.h"

#include <QString>
#include <QStringList>

#include <optional>

#include <functional>
#include <optional>

struct GorvikState;
class LinkOpener;
class PortDirectory;
class PttControl;
class SerialLine;

// What the OPEN toggle and the poll show on, and read from, the main window's controls.
class FootswitchPanel
{
public:
    virtual ~FootswitchPanel() = default;
    virtual bool openChecked() const = 0;
    virtual void setOpenChecked(bool checked) = 0;
    virtual void setAutoChecked(bool checked) = 0;
    virtual QString comPortText() const = 0;
    virtual void setStatusLine(const QString &text) = 0;
    virtual void refreshStatus() = 0;
    virtual void setPollRunning(bool running) = 0;
    virtual void showError(const QString &text) = 0;
    // The message and a choice of ports; the index chosen, or nothing for Cancel.
    virtual std::optional<int> choosePort(const QString &text, const QStringList &ports) = 0;
};

// The OPEN toggle and the 100 ms poll that turns the footswitch into PTT changes. It keys
// through the dispatch and opens the TCP link through the connector it is given.
class Footswitch
{
public:
    using MonotonicClock = std::function<qint64()>;

    Footswitch(GorvikState &state, SerialLine &line, PttControl &ptt, LinkOpener &tcp,
               FootswitchPanel &panel);

    // The wiring and the time-out as stored; OPEN checks them and refuses to open on a
    // value it does not know.
    void setSettings(const FootswitchSettingTexts &texts);
    // Milliseconds from any fixed point, for the transmit time-out; tests put their own.
    void setClock(MonotonicClock clock);

    // OPEN changed (or the exit asks once more): connect and open, or close.
    void toggleOpen();
    // One tick of the poll.
    void pollOnce();
    // The switch's input line changed: the tick's rules run now rather than at the next tick.
    void inputChanged();
    // The port closed itself under the program: the switch can no longer release the rig.
    void portHungUp();
    // Where a port number that names no device can be pointed at one that exists.
    void setPortDirectory(PortDirectory *ports) { m_ports = ports; }

private:
    bool openOrClosePort(QString &error);
    // The footswitch goes off: a rig it may have keyed is told receive first.
    void releaseRig();
    // The port number names no device: offers those that exist, maps the one chosen to the
    // number and opens it. Cancel leaves error empty, since the operator has seen it.
    bool openChosenPort(QString &error);
    bool poll(QString &error);
    // The switch held the rig keyed too long: unkey, and say so.
    bool timeOut(QString &error);
    void finish();

    GorvikState &m_state;
    SerialLine &m_line;
    PttControl &m_ptt;
    LinkOpener &m_tcp;
    FootswitchPanel &m_panel;
    // The number the port was last opened by, for the hang-up's message.
    qint16 m_openedPort = 0;
    PortDirectory *m_ports = nullptr;
    FootswitchSettingTexts m_texts;
    // What the last OPEN found in m_texts.
    FootswitchSettings m_settings;
    MonotonicClock m_clock;
    // Since when the pressed switch has held the rig keyed.
    std::optional<qint64> m_heldSinceMs;
    // The time-out unkeyed the rig: the pressed switch counts for nothing until released.
    bool m_timedOut = false;
};
