#include "TcpConnector.h"

#include "Clock.h"
#include "TcpLink.h"
#include "app/Conversions.h"
#include "app/GorvikState.h"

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

void TcpConnector::TCPConnect(bool &ErrTcp, QString &ErrMsg)
{
    for (;;) {
        if (trimSpaces(m_state.TCPPort).isEmpty() || trimSpaces(m_state.TCPHost).isEmpty()) {
            m_ui.setBusyPointer(false);
            ErrMsg = QStringLiteral("TCP Port not defined");
            ErrTcp = true;
            return;
        }
        ErrTcp = false;
        ErrMsg.clear();
        m_state.TCPConnected = false;

        switch (attempt()) {
        case Attempt::Connected:
            return;
        case Attempt::Refused:
            // An address the socket cannot even try ends the attempt without a dialog.
            fail(ErrTcp, ErrMsg);
            return;
        case Attempt::NoAnswer:
            break;
        }

        m_ui.showConnectFailure();
        if (!m_state.RetryConnect) {
            fail(ErrTcp, ErrMsg);
            return;
        }
    }
}

TcpConnector::Attempt TcpConnector::attempt()
{
    m_link.wsPTT().abort();
    m_clock->sleep(PauseAfterClose);

    QString refused;
    if (!m_link.connectTo(m_state.TCPHost, m_state.TCPPort, refused))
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

void TcpConnector::fail(bool &ErrTcp, QString &ErrMsg)
{
    m_ui.setBusyPointer(false);
    ErrMsg = QStringLiteral("TCP ERROR - HOST = ") + trimSpaces(m_state.TCPHost) +
             QStringLiteral(" PORT = ") + trimSpaces(m_state.TCPPort);
    m_ui.pumpEvents();
    m_clock->sleep(ShortPause);
    ErrTcp = true;
    m_state.TCPConnected = false;
}
