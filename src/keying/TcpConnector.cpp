// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "TcpConnector.h"

#include "TcpLink.h"
#include "core/Clock.h"
#include "core/Conversions.h"
#include "core/GorvikState.h"

#include <cmath>

using Conversions::trimSpaces;

namespace {
constexpr int PauseAfterClose = 50;
constexpr float WaitSeconds = 1000 / 1000.0f;
constexpr int WaitStep = 30;
constexpr int SettlePause = 250;
constexpr int ShortPause = 30;
} // namespace

ConnectUi::~ConnectUi() = default;

TcpConnector::TcpConnector(GorvikState &state, TcpLink &link, Clock &clock, ConnectUi &ui)
    : m_state(state), m_link(link), m_clock(&clock), m_ui(ui)
{
}

bool TcpConnector::connect(QString &error)
{
    for (;;) {
        if (trimSpaces(m_state.TCPPort).isEmpty() || trimSpaces(m_state.TCPHost).isEmpty()) {
            m_ui.setBusyPointer(false);
            error = QStringLiteral("TCP Port not defined");
            return false;
        }
        error.clear();
        m_state.TCPConnected = false;

        switch (tryOnce()) {
        case Attempt::Connected:
            return true;
        case Attempt::Refused:
            // An address the socket cannot even try ends the attempt without a dialog.
            fail(error);
            return false;
        case Attempt::NoAnswer:
            break;
        }

        m_ui.showConnectFailure();
        if (!m_state.RetryConnect) {
            fail(error);
            return false;
        }
    }
}

void TcpConnector::markDisconnected()
{
    m_link.onDisconnected();
}

TcpConnector::Attempt TcpConnector::tryOnce()
{
    m_link.socket().abort();
    m_clock->sleep(PauseAfterClose);

    QString reason;
    if (!m_link.connectTo(m_state.TCPHost, m_state.TCPPort, reason))
        return Attempt::Refused;

    const float start = m_clock->secondsSinceMidnight();
    m_ui.setBusyPointer(true);
    // The clock falls back to 0 at midnight; the jump ends the wait as if the time was up.
    do {
        m_clock->sleep(WaitStep);
        m_ui.pumpEvents();
    } while (std::fabs(start - m_clock->secondsSinceMidnight()) < WaitSeconds &&
             !m_state.TCPConnected);

    m_state.RetryConnect = false;
    m_ui.setBusyPointer(false);
    if (!m_state.TCPConnected)
        return Attempt::NoAnswer;

    // Give the server a moment to get ready before the first command reaches it.
    m_ui.pumpEvents();
    m_clock->sleep(SettlePause);
    m_ui.pumpEvents();
    m_clock->sleep(ShortPause);
    return Attempt::Connected;
}

void TcpConnector::fail(QString &error)
{
    m_ui.setBusyPointer(false);
    error = QStringLiteral("TCP ERROR - HOST = ") + trimSpaces(m_state.TCPHost) +
            QStringLiteral(" PORT = ") + trimSpaces(m_state.TCPPort);
    m_ui.pumpEvents();
    m_clock->sleep(ShortPause);
    m_state.TCPConnected = false;
}
