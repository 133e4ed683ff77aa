// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "Footswitch.h"

#include "PortDirectory.h"
#include "SerialLine.h"
#include "core/Conversions.h"
#include "core/GorvikState.h"
#include "keying/LinkOpener.h"
#include "keying/PttControl.h"

#include <chrono>

Footswitch::Footswitch(GorvikState &state, SerialLine &line, PttControl &ptt, LinkOpener &tcp,
                       FootswitchPanel &panel)
    : m_state(state), m_line(line), m_ptt(ptt), m_tcp(tcp), m_panel(panel), m_clock([] {
          return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count());
      })
{
    m_line.setEdgeHandler([this] { inputChanged(); });
}

void Footswitch::setSettings(const FootswitchSettingTexts &texts)
{
    m_texts = texts;
}

void Footswitch::setClock(MonotonicClock clock)
{
    m_clock = std::move(clock);
}

void Footswitch::toggleOpen()
{
    // Clearing OPEN below runs this handler again, nested; that run must do nothing.
    if (m_state.OpenBusy)
        return;
    m_state.OpenBusy = true;

    if (!m_panel.openChecked())
        releaseRig();
    if (m_panel.openChecked()) {
        // Before anything opens: a wiring the program would guess at could key the rig.
        // AUTO stays, so the start after the file is put right opens as it always did.
        QString error;
        if (!parseFootswitchSettings(m_texts, m_settings, error)) {
            m_panel.showError(error);
            m_panel.setOpenChecked(false);
            finish();
            return;
        }
        m_timedOut = false;
        m_heldSinceMs.reset();
    }
    if (m_state.LinkMode == LINK_TCP) {
        if (m_panel.openChecked()) {
            QString error;
            if (!m_tcp.connect(error)) {
                m_panel.showError(error);
                m_panel.setOpenChecked(false);
                m_panel.setAutoChecked(false);
                finish();
                return;
            }
        } else {
            m_tcp.markDisconnected();
            m_panel.setStatusLine(QStringLiteral("Disconnected"));
        }
    }

    QString error;
    bool done = openOrClosePort(error);
    if (!done && m_line.deviceWasMissing() && m_panel.openChecked())
        done = openChosenPort(error);
    if (!done) {
        if (!error.isEmpty())
            m_panel.showError(error);
        releaseRig();
        m_tcp.markDisconnected();
        m_panel.setOpenChecked(false);
        m_panel.setAutoChecked(false);
    }
    finish();
}

bool Footswitch::openOrClosePort(QString &error)
{
    // OPEN is read afresh: the TCP connect pumps events, and the operator may have
    // changed it meanwhile.
    if (m_panel.openChecked()) {
        const QString text = m_panel.comPortText();
        const std::optional<qint16> port = Conversions::integerOfText(text);
        if (!port) {
            // A pasted page of text would make a box taller than the screen.
            const QString shown = text.size() > 40 ? text.left(40) + QChar(0x2026) : text;
            error = QStringLiteral("\"%1\" is not a port number.").arg(shown);
            return false;
        }
        m_openedPort = *port;
        return m_line.open(*port, m_settings.wiring, error);
    }
    if (m_line.isOpen())
        return m_line.close(error);
    return true;
}

bool Footswitch::openChosenPort(QString &error)
{
    const QList<ListedPort> ports = m_ports ? m_ports->existingPorts() : QList<ListedPort>();
    if (ports.isEmpty())
        return false;
    QStringList names;
    for (const ListedPort &port : ports) {
        const QString name = port.stableName.isEmpty() ? port.device : port.stableName;
        names << (port.description.isEmpty()
                      ? name
                      : name + QStringLiteral("  (%1)").arg(port.description));
    }
    const std::optional<int> chosen = m_panel.choosePort(
        error + QStringLiteral("\n\nThese serial ports exist. Choose the footswitch's port to "
                               "use it as COM%1:")
                    .arg(m_openedPort),
        names);
    if (!chosen || *chosen < 0 || *chosen >= ports.size()) {
        error.clear();
        return false;
    }
    const ListedPort &port = ports.at(*chosen);
    const QString device = port.stableName.isEmpty() ? port.device : port.stableName;
    return m_ports->mapPort(m_openedPort, device, error) &&
           m_line.open(m_openedPort, m_settings.wiring, error);
}

void Footswitch::releaseRig()
{
    QString error;
    if (!m_ptt.releaseLink(error))
        m_panel.showError(error);
}

void Footswitch::finish()
{
    m_panel.setPollRunning(m_panel.openChecked());
    m_state.ManualPTT = false;
    m_panel.refreshStatus();
    m_state.OpenBusy = false;
}

void Footswitch::pollOnce()
{
    // A failed read or a failed PTT change is tried again at the next tick.
    QString ignored;
    poll(ignored);
    m_panel.refreshStatus();
}

void Footswitch::inputChanged()
{
    pollOnce();
}

bool Footswitch::poll(QString &error)
{
    bool pressed = false;
    if (m_state.ManualPTT) {
        // The PTT button holds the switch off until the switch agrees with it. The button's
        // keying is not timed: an operator at the keyboard is there to end it. Once the
        // switch agrees, it holds the rig, and its time starts anew.
        m_heldSinceMs.reset();
        m_timedOut = false;
        if (!m_line.readPressed(pressed, error))
            return false;
        if (pressed && m_state.PTTState)
            m_state.ManualPTT = false;
        if (!m_line.readPressed(pressed, error))
            return false;
        if (!pressed && !m_state.PTTState)
            m_state.ManualPTT = false;
        return true;
    }
    if (!m_line.readPressed(pressed, error))
        return false;
    if (m_timedOut) {
        // An unkey that failed at the time-out goes out again at each tick.
        if (pressed)
            return !m_state.PTTState || m_ptt.releaseLink(error);
        m_timedOut = false;
    }
    bool changed = true;
    if (pressed && !m_state.PTTState)
        changed = m_ptt.setPtt(true, error);
    else if (!pressed && m_state.PTTState)
        changed = m_ptt.setPtt(false, error);
    if (!changed)
        return false;

    if (!pressed || !m_state.PTTState) {
        m_heldSinceMs.reset();
        return true;
    }
    const qint64 now = m_clock();
    if (!m_heldSinceMs)
        m_heldSinceMs = now;
    const qint64 limitMs = qint64(m_settings.txTimeoutSeconds) * 1000;
    if (limitMs > 0 && now - *m_heldSinceMs >= limitMs)
        return timeOut(error);
    return true;
}

bool Footswitch::timeOut(QString &error)
{
    // Set first: the box below lets ticks run, and they must find the switch ignored.
    m_timedOut = true;
    m_heldSinceMs.reset();
    const bool released = m_ptt.releaseLink(error);
    QString text = QStringLiteral("Transmit time-out after %1 s: release the footswitch to "
                                  "transmit again.")
                       .arg(m_settings.txTimeoutSeconds);
    if (!released)
        text += QStringLiteral("\n\nThe rig could not be told receive yet: %1").arg(error);
    m_panel.showError(text);
    return released;
}

void Footswitch::portHungUp()
{
    releaseRig();
    // The same way back as from a failed open, but AUTO stays: the adapter may well be
    // back at the next start.
    if (m_panel.openChecked())
        m_panel.setOpenChecked(false);
    else
        finish();
    m_panel.showError(QStringLiteral("COM%1: %2 went away (unplugged?) \u2014 the footswitch is "
                                     "off. Press OPEN when it is back.")
                          .arg(m_openedPort)
                          .arg(m_line.device()));
}
