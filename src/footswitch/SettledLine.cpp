// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "SettledLine.h"

SettledLine::SettledLine(SwitchLine &line, QObject *parent)
    : QObject(parent), m_line(line), m_settle(this)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleTime);
    connect(&m_settle, &QTimer::timeout, this, &SettledLine::settled);
    m_line.setEdgeHandler([this] { lineMoved(); });
    m_line.setHangUpHandler([this] {
        m_settle.stop();
        if (m_onHangUp)
            m_onHangUp();
    });
}

void SettledLine::restart()
{
    m_settle.stop();
    QString ignored;
    bool pressed = false;
    m_pressed = m_line.readPressed(pressed, ignored) && pressed;
}

bool SettledLine::close(QString &error)
{
    m_settle.stop();
    return m_line.close(error);
}

bool SettledLine::readPressed(bool &pressed, QString &error)
{
    bool now = false;
    if (!m_line.readPressed(now, error))
        return false;
    // A change the line did not announce is taken as an announced one would be.
    if (!m_settle.isActive() && now != m_pressed) {
        m_pressed = now;
        m_settle.start();
    }
    pressed = m_pressed;
    return true;
}

void SettledLine::setHangUpHandler(std::function<void()> handler)
{
    m_onHangUp = std::move(handler);
}

void SettledLine::setEdgeHandler(std::function<void()> handler)
{
    m_onEdge = std::move(handler);
}

void SettledLine::lineMoved()
{
    // Settling: its end reads where the switch came to rest.
    if (m_settle.isActive())
        return;
    settled();
}

void SettledLine::settled()
{
    bool now = false;
    QString ignored;
    if (!m_line.isOpen() || !m_line.readPressed(now, ignored) || now == m_pressed)
        return;
    m_pressed = now;
    m_settle.start();
    if (m_onEdge)
        m_onEdge();
}
