// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "WiringSampler.h"

#include "ModemLines.h"

using namespace std::chrono_literals;

WiringSampler::WiringSampler(ModemLines &lines, QObject *parent) : QObject(parent), m_lines(lines)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(50ms);
    connect(&m_settle, &QTimer::timeout, this, &WiringSampler::settled);
}

void WiringSampler::setSettleTime(std::chrono::milliseconds time)
{
    m_settle.setInterval(time);
}

bool WiringSampler::start(const LineWiring &restore)
{
    if (isRunning())
        return false;
    m_restore = restore;
    m_reading = WiringReading();
    m_secondHalf = false;
    QString error;
    if (!m_lines.driveOutputs(true, false, error)) {
        // Reported from the event loop, as every other outcome.
        QMetaObject::invokeMethod(
            this, [this, error] { fail(error); }, Qt::QueuedConnection);
        return true;
    }
    m_settle.start();
    return true;
}

bool WiringSampler::isRunning() const
{
    return m_settle.isActive();
}

void WiringSampler::settled()
{
    QString error;
    ModemInputs &inputs = m_secondHalf ? m_reading.rtsRaised : m_reading.dtrRaised;
    if (!m_lines.readInputs(inputs, error)) {
        fail(error);
        return;
    }
    if (!m_secondHalf) {
        m_secondHalf = true;
        if (!m_lines.driveOutputs(false, true, error)) {
            fail(error);
            return;
        }
        m_settle.start();
        return;
    }
    const bool dtrFeeds = m_restore.source == SourceLine::Dtr;
    if (!m_lines.driveOutputs(dtrFeeds, !dtrFeeds, error)) {
        emit failed(error);
        return;
    }
    emit finished(m_reading);
}

void WiringSampler::fail(const QString &error)
{
    const bool dtrFeeds = m_restore.source == SourceLine::Dtr;
    QString ignored;
    m_lines.driveOutputs(dtrFeeds, !dtrFeeds, ignored);
    emit failed(error);
}
