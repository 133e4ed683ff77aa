// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "Footswitch.h"

#include "InputDeviceLine.h"
#include "PortDirectory.h"
#include "SerialLine.h"
#include "SettledLine.h"
#include "core/Conversions.h"
#include "keying/Keyer.h"

using namespace std::chrono;

Footswitch::Footswitch(SerialLine &line, Keyer &keyer, QObject *parent)
    : QObject(parent), m_serial(line), m_pedal(new InputDeviceLine(this)),
      m_settledPedal(new SettledLine(*m_pedal, this)), m_line(&m_serial), m_keyer(keyer),
      m_clock([] { return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()); })
{
    m_poll.setObjectName(QStringLiteral("tmrPTT"));
    m_poll.setInterval(100ms);
    connect(&m_poll, &QTimer::timeout, this, &Footswitch::pollOnce);
    // Bound straight to the rules: an edge reaches the rig in as few steps as it can.
    for (SwitchLine *line :
         {static_cast<SwitchLine *>(&m_serial), static_cast<SwitchLine *>(m_settledPedal)}) {
        line->setEdgeHandler(std::bind_front(&Footswitch::pollOnce, this));
        line->setHangUpHandler(std::bind_front(&Footswitch::portHungUp, this));
    }
    connect(&m_keyer, &Keyer::linkOpened, this, &Footswitch::linkOpened);
}

void Footswitch::setClock(MonotonicClock clock)
{
    m_clock = std::move(clock);
}

bool Footswitch::isPortOpen() const
{
    return m_line->isOpen();
}

QString Footswitch::heldPedal() const
{
    return m_line == m_settledPedal && m_pedal->isOpen() ? m_pedal->device() : QString();
}

int Footswitch::heldPedalKey() const
{
    return heldPedal().isEmpty() ? 0 : m_pedalKey;
}

void Footswitch::setSettings(const FootswitchSettingTexts &texts)
{
    m_texts = texts;
    FootswitchSettings settings;
    QString ignored;
    if (m_phase == Phase::Open && parseFootswitchSettings(texts, settings, ignored))
        m_settings = settings;
}

void Footswitch::pauseKeying(bool paused)
{
    if (paused == m_keyingPaused)
        return;
    m_keyingPaused = paused;
    // Reported afresh either way: the setup's light starts from the switch as it is.
    m_pressed.reset();
    m_heldSince.reset();
    m_timedOut = false;
    if (paused) {
        setOverride(false);
        m_keyer.release();
    }
}

void Footswitch::setPortText(const QString &text)
{
    m_portText = text;
}

void Footswitch::setOpen(bool open)
{
    if (m_phase == Phase::Connecting || m_phase == Phase::ChoosingPort) {
        // The window shows OPEN as it still is.
        emit openChanged(true);
        return;
    }
    if (open && m_phase == Phase::Closed)
        this->open();
    else if (!open)
        close();
}

void Footswitch::open()
{
    // Before anything opens: a wiring the program would guess at could key the rig.
    // AUTO stays, so the start after the file is put right opens as it always did.
    QString error;
    if (!parseFootswitchSettings(m_texts, m_settings, error)) {
        emit failure(error, true);
        finish(Phase::Closed);
        return;
    }
    // Chosen once for each OPEN: a pedal set while open counts from the next.
    m_line =
        m_settings.inputDevice.isEmpty() ? static_cast<SwitchLine *>(&m_serial) : m_settledPedal;
    m_timedOut = false;
    m_heldSince.reset();
    m_chatter = ChatterGuard();
    if (m_keyer.link() == LinkMode::Tcp) {
        finish(Phase::Connecting);
        m_keyer.openLink();
        return;
    }
    openPort();
}

void Footswitch::linkOpened(bool opened, const QString &error)
{
    if (m_phase != Phase::Connecting)
        return;
    if (!opened) {
        emit failure(error);
        emit autoOpenDropped();
        finish(Phase::Closed);
        return;
    }
    openPort();
}

void Footswitch::openPort()
{
    if (m_line == m_settledPedal) {
        openPedal();
        return;
    }
    QString error;
    if (openNumberedPort(error)) {
        becomeOpen();
        return;
    }
    if (m_serial.deviceWasMissing() && offerExistingPorts(error))
        return;
    failToOpen(error);
}

void Footswitch::openPedal()
{
    m_pedal->setSettingsFile(m_texts.settingsFile);
    QString error;
    if (!m_pedal->open(m_settings.inputDevice, m_settings.inputKey, error)) {
        failToOpen(error);
        return;
    }
    m_pedalName = m_pedal->deviceName();
    m_pedalKey = m_settings.inputKey;
    m_settledPedal->restart();
    becomeOpen();
}

bool Footswitch::openNumberedPort(QString &error)
{
    const std::optional<qint16> port = Conversions::integerOfText(m_portText);
    if (!port) {
        // A pasted page of text would make a box taller than the screen.
        const QString shown =
            m_portText.size() > 40 ? m_portText.left(40) + QChar(0x2026) : m_portText;
        error = tr("\"%1\" is not a port number.").arg(shown);
        return false;
    }
    m_openedPort = *port;
    return m_serial.open(*port, m_settings.wiring, error);
}

bool Footswitch::offerExistingPorts(const QString &error)
{
    m_offeredPorts = m_ports ? m_ports->existingPorts() : QList<ListedPort>();
    if (m_offeredPorts.isEmpty())
        return false;
    QStringList names;
    for (const ListedPort &port : std::as_const(m_offeredPorts)) {
        const QString name = port.stableName.isEmpty() ? port.device : port.stableName;
        names << (port.description.isEmpty() ? name : tr("%1  (%2)").arg(name, port.description));
    }
    finish(Phase::ChoosingPort);
    emit portChoiceOffered(
        tr("%1\n\nThese serial ports exist. Choose the footswitch's port to use it as COM%2:")
            .arg(error)
            .arg(m_openedPort),
        names);
    return true;
}

void Footswitch::choosePort(int index)
{
    if (m_phase != Phase::ChoosingPort)
        return;
    if (index < 0 || index >= m_offeredPorts.size()) {
        // Cancel: the operator has seen why.
        failToOpen(QString());
        return;
    }
    const ListedPort &port = m_offeredPorts.at(index);
    const QString device = port.stableName.isEmpty() ? port.device : port.stableName;
    QString error;
    if (m_ports->mapPort(m_openedPort, device, error) &&
        m_serial.open(m_openedPort, m_settings.wiring, error))
        becomeOpen();
    else
        failToOpen(error);
}

void Footswitch::failToOpen(const QString &error)
{
    if (!error.isEmpty())
        emit failure(error, true);
    m_keyer.release();
    m_keyer.closeLink();
    emit autoOpenDropped();
    finish(Phase::Closed);
}

void Footswitch::becomeOpen()
{
    finish(Phase::Open);
    emit portOpenChanged(true);
}

void Footswitch::close()
{
    // The footswitch goes off: a rig it may have keyed is told receive first.
    m_keyer.release();
    if (m_keyer.link() == LinkMode::Tcp)
        m_keyer.closeLink();
    QString error;
    if (m_line->isOpen() && !m_line->close(error)) {
        emit failure(error);
        m_keyer.closeLink();
        emit autoOpenDropped();
    }
    finish(Phase::Closed);
    emit portOpenChanged(m_line->isOpen());
}

void Footswitch::closeAtExit()
{
    if (m_phase == Phase::Connecting)
        m_keyer.closeLink();
    m_keyer.releaseAtExit();
    QString error;
    if (m_keyer.link() == LinkMode::Tcp)
        m_keyer.closeLink();
    if (m_line->isOpen() && !m_line->close(error))
        qWarning("Gorvik: %s", qUtf8Printable(error));
    finish(Phase::Closed);
    emit portOpenChanged(m_line->isOpen());
}

void Footswitch::finish(Phase phase)
{
    m_phase = phase;
    if (phase == Phase::Open) {
        m_poll.start();
    } else {
        m_poll.stop();
        // A switch no longer followed needs no word about its line.
        if (m_chatter.isTripped()) {
            m_chatter = ChatterGuard();
            emit recovered();
        }
    }
    setOverride(false);
    emit openChanged(isOpen());
}

void Footswitch::portHungUp()
{
    m_keyer.release(Keyer::Source::Switch);
    // The same way back as from a failed open, but AUTO stays: the adapter may well be
    // back at the next start.
    if (m_keyer.link() == LinkMode::Tcp)
        m_keyer.closeLink();
    finish(Phase::Closed);
    emit portOpenChanged(false);
    if (m_line == m_settledPedal) {
        const QString pedal = m_pedalName.isEmpty()
                                  ? m_pedal->device()
                                  : QStringLiteral("%1 (%2)").arg(m_pedal->device(), m_pedalName);
        emit failure(tr("The pedal %1 went away (unplugged?) \u2014 the footswitch is off. Press "
                        "OPEN when it is back.")
                         .arg(pedal),
                     true);
        return;
    }
    emit failure(tr("COM%1: %2 went away (unplugged?) \u2014 the footswitch is off. Press OPEN "
                    "when it is back.")
                     .arg(m_openedPort)
                     .arg(m_serial.device()),
                 true);
}

void Footswitch::pressPttButton()
{
    if (m_keyingPaused)
        return;
    // Without a connection the button has nothing to key.
    if (m_keyer.link() == LinkMode::Tcp && !m_keyer.isConnected())
        return;
    setOverride(true);
    // It toggles what was asked last; a receive not delivered is asked again.
    m_keyer.setPtt(!m_keyer.wantsKeyed() && m_keyer.pttState() != PttState::ReceiveNotDelivered);
}

void Footswitch::pollOnce()
{
    // A failed read is tried again at the next tick, and so is a transmit that did not
    // reach the rig while the switch still asks for it; a receive the keyer keeps trying
    // itself. The rules stay in this one frame: an edge reaches the socket through as few
    // calls as can be.
    QString error;
    if (m_override) {
        followWhileOverridden(error);
        return;
    }
    bool pressed = false;
    if (!m_line->readPressed(pressed, error))
        return;
    const milliseconds now = m_clock();
    if (m_pressed != pressed) {
        const bool firstReading = !m_pressed;
        m_pressed = pressed;
        emit pressedChanged(pressed);
        // The setup drives the lines to find the wiring: that is no chatter.
        if (m_keyingPaused)
            return;
        switch (firstReading ? ChatterGuard::Verdict::Follow : m_chatter.change(now)) {
        case ChatterGuard::Verdict::Follow:
            break;
        case ChatterGuard::Verdict::Trip:
            m_heldSince.reset();
            m_keyer.release(Keyer::Source::Switch);
            emit notice(tr("The footswitch line is chattering: check the switch and cable. "
                           "The rig was told receive, and the switch is ignored until it "
                           "keeps still for a second."));
            return;
        case ChatterGuard::Verdict::Ignore:
            return;
        }
    }
    if (m_keyingPaused)
        return;
    if (m_chatter.isTripped()) {
        if (!m_chatter.clearIfSteady(now))
            return;
        emit recovered();
    }
    if (m_timedOut) {
        // Held since the time-out: nothing is keyed until the switch is released.
        if (pressed)
            return;
        m_timedOut = false;
    }
    if (pressed != m_keyer.wantsKeyed())
        m_keyer.setPtt(pressed, Keyer::Source::Switch);

    if (!pressed || !m_keyer.wantsKeyed()) {
        m_heldSince.reset();
        return;
    }
    if (!m_heldSince)
        m_heldSince = now;
    const milliseconds limit = m_settings.txTimeout;
    if (limit > 0ms && now - *m_heldSince >= limit)
        timeOut();
}

bool Footswitch::followWhileOverridden(QString &error)
{
    // The PTT button holds the switch off until the switch agrees with it. The button's
    // keying is not timed: an operator at the keyboard is there to end it. Once the switch
    // agrees, it holds the rig, and its time starts anew.
    m_heldSince.reset();
    m_timedOut = false;
    bool pressed = false;
    if (!m_line->readPressed(pressed, error))
        return false;
    if (pressed && m_keyer.wantsKeyed())
        setOverride(false);
    if (!m_line->readPressed(pressed, error))
        return false;
    if (!pressed && !m_keyer.wantsKeyed())
        setOverride(false);
    if (m_pressed != pressed) {
        m_pressed = pressed;
        emit pressedChanged(pressed);
    }
    return true;
}

void Footswitch::timeOut()
{
    m_timedOut = true;
    m_heldSince.reset();
    // A receive that does not go out is the keyer's to try again, and its notice says so.
    m_keyer.release(Keyer::Source::Switch);
    emit failure(tr("Transmit time-out after %1 s: release the footswitch to transmit again.")
                     .arg(m_settings.txTimeout.count()));
}

void Footswitch::setOverride(bool overridden)
{
    if (overridden == m_override)
        return;
    m_override = overridden;
    emit overrideChanged(overridden);
}
