// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "TcpConnector.h"

#include "TcpLink.h"
#include "core/Conversions.h"

#include <chrono>

using namespace std::chrono_literals;
using Conversions::trimSpaces;

namespace {
// The old connection's close reaches the server before the new one knocks.
constexpr auto PauseAfterClose = 50ms;
constexpr auto AnswerWait = 1000ms;
// Give the server a moment to get ready before the first command reaches it.
constexpr auto SettlePause = 280ms;
} // namespace

TcpConnector::TcpConnector(TcpLink &link, QObject *parent) : QObject(parent), m_link(link)
{
    m_timer.setSingleShot(true);
    // The operator was promised a whole second, not one that a coarse timer trims.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        switch (m_phase) {
        case Phase::Closing:
            request();
            break;
        case Phase::Waiting:
            waitEnded();
            break;
        case Phase::Settling:
            finish(true, QString());
            break;
        default:
            break;
        }
    });
    connect(&link, &TcpLink::connectedChanged, this, [this](bool connected) {
        if (connected && m_phase == Phase::Waiting) {
            m_timer.stop();
            waitEnded();
        }
    });
}

void TcpConnector::start(const QString &host, const QString &port, Asking asking)
{
    m_host = host;
    m_port = port;
    m_asking = asking;
    if (trimSpaces(m_port).isEmpty() || trimSpaces(m_host).isEmpty()) {
        finish(false, tr("TCP Port not defined"));
        return;
    }
    m_link.abort();
    m_phase = Phase::Closing;
    m_timer.start(PauseAfterClose);
}

void TcpConnector::request()
{
    QString reason;
    if (!m_link.connectTo(m_host, m_port, reason)) {
        // An address the socket cannot even try ends the attempt without a dialog.
        fail();
        return;
    }
    m_phase = Phase::Waiting;
    setWaiting(true);
    m_timer.start(AnswerWait);
}

void TcpConnector::waitEnded()
{
    setWaiting(false);
    if (m_link.isConnected()) {
        m_phase = Phase::Settling;
        m_timer.start(SettlePause);
        return;
    }
    if (m_asking == Asking::Nobody) {
        m_link.abort();
        finish(
            false,
            tr("The rig server %1:%2 did not answer.").arg(trimSpaces(m_host), trimSpaces(m_port)));
        return;
    }
    m_phase = Phase::AskingOperator;
    emit noAnswer(m_host, m_port);
}

void TcpConnector::retry(const QString &host, const QString &port)
{
    if (m_phase == Phase::AskingOperator)
        start(host, port);
}

void TcpConnector::giveUp()
{
    if (m_phase != Phase::Idle)
        fail();
}

void TcpConnector::cancel()
{
    if (m_phase == Phase::Idle)
        return;
    m_timer.stop();
    m_link.abort();
    setWaiting(false);
    m_phase = Phase::Idle;
}

void TcpConnector::fail()
{
    m_timer.stop();
    m_link.forget();
    finish(false,
           tr("TCP ERROR - HOST = %1 PORT = %2").arg(trimSpaces(m_host), trimSpaces(m_port)));
}

void TcpConnector::finish(bool connected, const QString &error)
{
    setWaiting(false);
    m_phase = Phase::Idle;
    emit finished(connected, error);
}

void TcpConnector::setWaiting(bool waiting)
{
    if (m_asking == Asking::Nobody)
        waiting = false;
    if (waiting == m_waiting)
        return;
    m_waiting = waiting;
    emit waitingChanged(waiting);
}
