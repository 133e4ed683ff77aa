// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "SwitchProbe.h"

#include "KeyingThreadLines.h"
#include "PortChoices.h"
#include "footswitch/Footswitch.h"
#include "footswitch/KeyingThread.h"
#include "footswitch/SerialPortLine.h"

#include <optional>

using namespace std::chrono_literals;

SwitchProbe::SwitchProbe(KeyingThread &keying, QObject *parent)
    : QObject(parent), m_keying(keying), m_keyingLines(std::make_unique<KeyingThreadLines>(keying))
{
    // The footswitch's own poll, the floor under the line's edges.
    m_poll.setInterval(100ms);
    connect(&m_poll, &QTimer::timeout, this, &SwitchProbe::readOwnLine);
}

SwitchProbe::~SwitchProbe()
{
    stop();
}

bool SwitchProbe::watch(qint16 number, const QString &device, const LineWiring &wiring,
                        QString &error)
{
    stop();
    m_wiring = wiring;
    m_reported = false;
    Footswitch &footswitch = m_keying.footswitch();
    SerialPortLine &line = m_keying.line();
    // The serial line itself: OPEN may hold a pedal instead.
    const std::optional<LineWiring> keyingWiring = m_keying.call([&] {
        return line.isOpen() && PortChoices::sameDevice(device, line.device())
                   ? std::optional(line.wiring())
                   : std::nullopt;
    });
    if (keyingWiring) {
        m_shared = true;
        m_keyingWiring = *keyingWiring;
        // The footswitch reports what its poll and the line's edges find; the wiring the
        // setup tries changes what that is, so each report is read again here.
        connect(&footswitch, &Footswitch::pressedChanged, this, &SwitchProbe::readKeyingLine);
        connect(&footswitch.pollTimer(), &QTimer::timeout, this, &SwitchProbe::readKeyingLine);
        connect(&footswitch, &Footswitch::portOpenChanged, this, [this](bool open) {
            if (!open)
                emit failed(tr("The footswitch's port closed."));
        });
        if (!m_keying.call([&] { return line.setWiring(wiring, error); }))
            return false;
        readKeyingLine();
        return true;
    }

    m_ownDevice = device;
    m_ownLine = std::make_unique<SerialPortLine>([this](qint16) { return m_ownDevice; });
    m_ownLine->setEdgeHandler([this] { readOwnLine(); });
    m_ownLine->setHangUpHandler([this] {
        m_poll.stop();
        emit failed(tr("%1 went away (unplugged?).").arg(m_ownDevice));
    });
    if (!m_ownLine->open(number, wiring, error)) {
        m_ownLine.reset();
        return false;
    }
    m_poll.start();
    readOwnLine();
    return true;
}

bool SwitchProbe::setWiring(const LineWiring &wiring, QString &error)
{
    m_wiring = wiring;
    // Said again even when unchanged: whoever set the wiring may have missed a report.
    m_reported = false;
    if (m_shared) {
        SerialPortLine &line = m_keying.line();
        if (!m_keying.call([&] { return line.setWiring(wiring, error); }))
            return false;
        readKeyingLine();
        return true;
    }
    if (!m_ownLine)
        return true;
    if (!m_ownLine->setWiring(wiring, error))
        return false;
    readOwnLine();
    return true;
}

void SwitchProbe::stop(bool keepWiring)
{
    if (m_shared) {
        m_shared = false;
        disconnect(&m_keying.footswitch(), nullptr, this, nullptr);
        disconnect(&m_keying.footswitch().pollTimer(), nullptr, this, nullptr);
        if (!keepWiring) {
            SerialPortLine &line = m_keying.line();
            m_keying.call([&line, wiring = m_keyingWiring] {
                QString ignored;
                if (line.isOpen())
                    line.setWiring(wiring, ignored);
            });
        }
    }
    closeOwnLine();
}

bool SwitchProbe::isWatching() const
{
    return m_shared || (m_ownLine && m_ownLine->isOpen());
}

ModemLines *SwitchProbe::lines()
{
    if (m_shared)
        return m_keyingLines.get();
    return m_ownLine ? m_ownLine.get() : nullptr;
}

void SwitchProbe::readKeyingLine()
{
    if (!m_shared)
        return;
    SerialPortLine &line = m_keying.line();
    const std::optional<bool> pressed = m_keying.call([&line]() -> std::optional<bool> {
        bool pressed = false;
        QString ignored;
        if (line.isOpen() && line.readPressed(pressed, ignored))
            return pressed;
        return std::nullopt;
    });
    if (pressed)
        report(*pressed);
}

void SwitchProbe::readOwnLine()
{
    bool pressed = false;
    QString ignored;
    if (m_ownLine && m_ownLine->isOpen() && m_ownLine->readPressed(pressed, ignored))
        report(pressed);
}

void SwitchProbe::report(bool pressed)
{
    if (m_reported && pressed == m_pressed)
        return;
    m_reported = true;
    m_pressed = pressed;
    emit pressedChanged(pressed);
}

void SwitchProbe::closeOwnLine()
{
    m_poll.stop();
    if (!m_ownLine)
        return;
    QString ignored;
    m_ownLine->close(ignored);
    m_ownLine.reset();
}
