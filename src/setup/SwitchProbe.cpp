// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "SwitchProbe.h"

#include "PortChoices.h"
#include "footswitch/Footswitch.h"
#include "footswitch/SerialPortLine.h"

using namespace std::chrono_literals;

SwitchProbe::SwitchProbe(Footswitch &footswitch, SerialPortLine &keyingLine, QObject *parent)
    : QObject(parent), m_footswitch(footswitch), m_keyingLine(keyingLine)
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
    // The serial line itself: OPEN may hold a pedal instead.
    if (m_keyingLine.isOpen() && PortChoices::sameDevice(device, m_keyingLine.device())) {
        m_shared = true;
        m_keyingWiring = m_keyingLine.wiring();
        // The footswitch reports what its poll and the line's edges find; the wiring the
        // setup tries changes what that is, so each report is read again here.
        connect(&m_footswitch, &Footswitch::pressedChanged, this, &SwitchProbe::readKeyingLine);
        connect(&m_footswitch.pollTimer(), &QTimer::timeout, this, &SwitchProbe::readKeyingLine);
        connect(&m_footswitch, &Footswitch::portOpenChanged, this, [this](bool open) {
            if (!open)
                emit failed(tr("The footswitch's port closed."));
        });
        if (!m_keyingLine.setWiring(wiring, error))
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
        if (!m_keyingLine.setWiring(wiring, error))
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
        disconnect(&m_footswitch, nullptr, this, nullptr);
        disconnect(&m_footswitch.pollTimer(), nullptr, this, nullptr);
        QString ignored;
        if (!keepWiring && m_keyingLine.isOpen())
            m_keyingLine.setWiring(m_keyingWiring, ignored);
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
        return &m_keyingLine;
    return m_ownLine ? m_ownLine.get() : nullptr;
}

void SwitchProbe::readKeyingLine()
{
    bool pressed = false;
    QString ignored;
    if (m_shared && m_keyingLine.readPressed(pressed, ignored))
        report(pressed);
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
