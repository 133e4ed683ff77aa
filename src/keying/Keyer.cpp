// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "Keyer.h"

#include "CommandEscapes.h"
#include "core/Conversions.h"

#include <algorithm>
#include <chrono>
#include <utility>

using namespace std::chrono_literals;

namespace {
// A server that stops reading must not make the program grow without end.
constexpr qint64 MostUnsentBytes = 1024 * 1024;
// The program's end waits this long at most for the last receive.
constexpr auto ExitUnkeyLimit = 1000ms;
// A link got back counts as a success once it stayed up this long, the TCP link's user
// time-out, by which what went out on it has been acknowledged. One lost sooner is no
// success: a server that drops each connection at once is not hammered.
constexpr auto ProvenAfter = 2000ms;
} // namespace

Keyer::Keyer(QObject *parent)
    : QObject(parent), m_automation(this), m_tcp(this), m_connector(m_tcp, this)
{
    connect(&m_tcp, &TcpLink::connectedChanged, this, [this](bool connected) {
        // Whatever is keyed on the new connection itself needs no receive before it.
        m_receiveDue = connected && m_keyed;
        emit connectedChanged(connected);
    });
    connect(&m_tcp, &TcpLink::lost, this, &Keyer::tcpLost);
    connect(&m_connector, &TcpConnector::waitingChanged, this, &Keyer::connectWaiting);
    connect(&m_connector, &TcpConnector::noAnswer, this, &Keyer::connectNoAnswer);
    connect(&m_connector, &TcpConnector::finished, this, &Keyer::connectFinished);
    connect(&m_automation, &AsyncAutomationLink::delivered, this,
            [this](quint64 ticket) { automationAnswered(ticket, true, QString(), false); });
    connect(&m_automation, &AsyncAutomationLink::failed, this,
            [this](quint64 ticket, const QString &error, bool unanswered) {
                automationAnswered(ticket, false, error, unanswered);
            });
    connect(&m_automation, &AsyncAutomationLink::linkLost, this, &Keyer::automationLost);
    // A service back on the bus is worth a try now rather than at the end of the pause.
    connect(&m_automation, &AsyncAutomationLink::serviceReturned, this, [this] {
        if (m_link == LinkMode::Automation && m_retry.isActive()) {
            m_retry.stop();
            retry();
        }
    });
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &Keyer::retry);
    m_proving.setSingleShot(true);
    m_proving.setInterval(ProvenAfter);
    connect(&m_proving, &QTimer::timeout, this, [this] { m_backoff.reset(); });

    // The guard holds a copy of each connected socket, and lets go of it before it closes.
    connect(&m_tcp, &TcpLink::connectedChanged, &m_guard, [this](bool connected) {
        if (connected)
            m_guard.tcpConnected(int(m_tcp.socket().socketDescriptor()));
    });
    connect(&m_tcp, &TcpLink::closing, &m_guard, &UnkeyGuard::tcpClosing);
    // Each look-up, before the call that made it goes out.
    connect(&m_automation, &AsyncAutomationLink::linked, &m_guard,
            [this] { m_guard.automationFound(m_automation.busAddress(), m_automation.rigLink()); });
}

void Keyer::setGuard(GuardClient *guard)
{
    m_guard.setClient(guard);
}

PttState Keyer::pttState() const
{
    if (owesReceive() && m_receiveFailed)
        return PttState::ReceiveNotDelivered;
    return m_keyed ? PttState::Transmit : PttState::Receive;
}

void Keyer::setPtt(bool keyed, Source source)
{
    if (m_ended)
        return;
    m_wanted = keyed;
    ++m_changes;
    if (keyed)
        m_receiveFailed = false;
    if (m_link == LinkMode::Tcp) {
        QString error;
        if (sendCommand(keyed, error))
            delivered(keyed, m_changes);
        else
            notDelivered(keyed, m_changes, source, error);
        return;
    }
    // While the service is looked for, a change has nowhere to go.
    if (m_reconnecting) {
        notDelivered(keyed, m_changes, source, m_lostReason);
        return;
    }
    callAutomation(keyed, source);
    reportState();
}

void Keyer::release(Source source)
{
    if (mayBeKeyed())
        setPtt(false, source);
}

bool Keyer::mayBeKeyed() const
{
    return m_keyed || m_mayBeKeyed || m_wanted || transmitOnItsWay();
}

bool Keyer::transmitOnItsWay() const
{
    return std::any_of(m_calls.cbegin(), m_calls.cend(),
                       [](const Call &call) { return call.keyed.value_or(false); });
}

bool Keyer::sendCommand(bool keyed, QString &error)
{
    // Without a connection nobody hears the command: a failure, never a success.
    if (!m_tcp.isConnected() || m_reconnecting) {
        error =
            m_reconnecting
                ? m_lostReason
                : tr("The TCP link to the rig server %1:%2 is not connected.").arg(m_host, m_port);
        return false;
    }
    QTcpSocket &socket = m_tcp.socket();
    const QByteArray bytes = CommandEscapes::decode(keyed ? m_transmit : m_receive);
    const qint64 waiting = socket.bytesToWrite();
    if (waiting > 0 && waiting + bytes.size() > MostUnsentBytes) {
        error = tr("The rig server %1:%2 has stopped reading: %3 bytes are still waiting, so "
                   "this command was not sent.")
                    .arg(m_tcp.host())
                    .arg(socket.peerPort())
                    .arg(waiting);
        return false;
    }
    if (keyed)
        m_guard.keying();
    if (socket.write(bytes) != bytes.size()) {
        error = socket.errorString();
        return false;
    }
    // Hand it to the system at once rather than after the rest of the handler's work.
    socket.flush();
    m_tcp.watchAcknowledgement();
    return true;
}

void Keyer::callAutomation(bool keyed, std::optional<Source> source)
{
    if (keyed)
        m_guard.keying();
    const quint64 ticket =
        m_autoPtt
            ? m_automation.setRigPtt(keyed ? 1 : 0)
            : m_automation.sendRigCommand(Conversions::trimSpaces(keyed ? m_transmit : m_receive));
    m_calls.append({ticket, keyed, source, m_changes});
}

void Keyer::automationAnswered(quint64 ticket, bool ok, const QString &error, bool unanswered)
{
    if (m_calls.isEmpty() || m_calls.constFirst().ticket != ticket)
        return;
    const Call call = m_calls.takeFirst();
    if (m_ended)
        return;
    if (call.keyed) {
        if (ok)
            delivered(*call.keyed, call.change);
        else
            notDelivered(*call.keyed, call.change, call.source, error, unanswered);
        return;
    }
    // A look-up: the one at the start is quiet, the others get a lost link back.
    if (!m_reconnecting)
        return;
    if (!ok) {
        scheduleRetry();
        return;
    }
    m_reconnecting = false;
    startOverOnceProven();
    // Found again: receive first when the rig may have been left keyed; what the switch
    // asks for follows, as the footswitch asks for it again.
    if (m_keyed || m_mayBeKeyed) {
        m_wanted = false;
        ++m_changes;
        callAutomation(false, std::nullopt);
    }
    clearNoticeIfWell();
    reportState();
}

void Keyer::delivered(bool keyed, quint64 change)
{
    const bool wasKeyed = m_keyed;
    m_keyed = keyed;
    // Answered in order: whatever went out before has been carried out by now.
    m_mayBeKeyed = false;
    // A transmit that failed may still have reached the rig: only a receive that went out,
    // with no transmit after it on its way, tells the guard the rig is unkeyed.
    if (!keyed && !transmitOnItsWay())
        m_guard.unkeyed();
    if (m_link == LinkMode::Tcp)
        m_receiveUnconfirmed = !keyed && (wasKeyed || m_receiveUnconfirmed);
    if (!keyed)
        m_receiveFailed = false;
    // An answer shows that the service is there again.
    if (m_link == LinkMode::Automation)
        m_reconnecting = false;
    if (!owesReceive() && !m_reconnecting) {
        m_retry.stop();
        startOverOnceProven();
    }
    reportState();
    if (m_linkChange && change == m_linkChangeAt && !keyed)
        finishLinkChange(true);
    clearNoticeIfWell();
}

void Keyer::notDelivered(bool keyed, quint64 change, std::optional<Source> source,
                         const QString &error, bool unanswered)
{
    // A transmit the service may yet carry out may key the rig: receive must follow it.
    if (keyed && unanswered)
        m_mayBeKeyed = true;
    if (change == m_changes) {
        if (keyed) {
            // The switch still asks for it, and its release sends receive; the keyer asks
            // again meanwhile. Any other transmit that did not go out is done with.
            if (!unanswered || source != Source::Switch)
                m_wanted = m_keyed;
        } else if (m_keyed || m_mayBeKeyed) {
            m_receiveFailed = true;
        }
    }
    if (m_linkChange && change == m_linkChangeAt && !keyed)
        finishLinkChange(false);
    tell(keyed, source, error);

    if (m_link == LinkMode::Tcp) {
        // A connection that takes nothing more is as good as lost: drop what piles up
        // there, unsent and stale, and connect again.
        if (m_tcpWanted && m_tcp.isConnected() && !m_reconnecting)
            dropTcp(error);
        reportState();
        return;
    }
    if (!m_automation.isLinked() && (owesReceive() || m_noticeRaised)) {
        m_reconnecting = true;
        m_lostReason = error;
    }
    if (owesReceive() || m_reconnecting || (m_wanted && !m_keyed))
        scheduleRetry();
    reportState();
}

void Keyer::tell(bool keyed, std::optional<Source> source, const QString &error)
{
    if (!source)
        return;
    if (*source == Source::Operator) {
        emit failure(error);
        return;
    }
    raiseNotice(keyed ? tr("The footswitch's transmit did not reach the rig: %1").arg(error)
                      : tr("The footswitch's receive did not reach the rig, which may still be "
                           "transmitting: %1\nGorvik keeps trying to send receive.")
                            .arg(error));
}

void Keyer::setLink(LinkMode link)
{
    if (link == m_link)
        return;
    leaveLink();
    m_link = link;
    m_guard.setLink(link);
    emit linkChanged(link);
}

void Keyer::changeLink(LinkMode link)
{
    if (m_linkChange) {
        // The old link's receive is still on its way: the latest choice is taken then.
        m_linkChange = link;
        return;
    }
    if (link == m_link)
        return;
    if (!mayBeKeyed()) {
        switchLink(link);
        return;
    }
    m_linkChange = link;
    m_linkChangeAt = m_changes + 1;
    setPtt(false, Source::Operator);
}

void Keyer::finishLinkChange(bool released)
{
    const LinkMode link = *std::exchange(m_linkChange, std::nullopt);
    if (!released) {
        // The window shows the link the rig still listens on.
        emit linkChanged(m_link);
        return;
    }
    if (link != m_link)
        switchLink(link);
}

void Keyer::switchLink(LinkMode link)
{
    setLink(link);
    // The new link hears receive too, so both ends agree; a TCP link that is not
    // connected has nobody to tell.
    if (link == LinkMode::Tcp && !m_tcp.isConnected())
        return;
    setPtt(false, Source::Operator);
}

void Keyer::leaveLink()
{
    m_retry.stop();
    m_proving.stop();
    m_backoff.reset();
    m_reconnecting = false;
    clearNoticeIfWell();
}

void Keyer::setCommands(const QString &receive, const QString &transmit)
{
    m_receive = receive;
    m_transmit = transmit;
    m_guard.setReceive(m_receive, m_autoPtt);
}

void Keyer::setAutoPtt(bool on)
{
    m_autoPtt = on;
    m_guard.setReceive(m_receive, m_autoPtt);
}

void Keyer::setServer(const QString &host, const QString &port)
{
    m_host = host;
    m_port = port;
}

void Keyer::findAutomationService()
{
    m_calls.append({m_automation.lookUp(), std::nullopt, std::nullopt, m_changes});
}

void Keyer::openLink()
{
    // The operator's own connect takes over from any in the background.
    m_tcpWanted = true;
    m_backgroundConnect = false;
    if (m_link == LinkMode::Tcp)
        leaveLink();
    m_connector.start(m_host, m_port);
}

void Keyer::closeLink()
{
    m_tcpWanted = false;
    m_backgroundConnect = false;
    m_connector.cancel();
    m_tcp.forget();
    // A receive still owed waits for the next OPEN: the notice and the indicator say so.
    if (m_link == LinkMode::Tcp)
        leaveLink();
}

void Keyer::retryConnect(const QString &host, const QString &port)
{
    m_host = host;
    m_port = port;
    m_connector.retry(host, port);
}

void Keyer::giveUpConnect()
{
    m_connector.giveUp();
}

void Keyer::connectFinished(bool connected, const QString &error)
{
    const bool background = std::exchange(m_backgroundConnect, false);
    if (!background) {
        if (connected)
            receiveFirst();
        emit linkOpened(connected, error);
        // Closed by the server while the connect settled: got back like any lost link.
        if (connected && m_tcpWanted && !m_tcp.isConnected())
            tcpLost(m_tcp.socket().errorString(), true);
        return;
    }
    if (!connected || !m_tcp.isConnected()) {
        scheduleRetry();
        return;
    }
    m_reconnecting = false;
    startOverOnceProven();
    receiveFirst();
    clearNoticeIfWell();
    reportState();
}

void Keyer::receiveFirst()
{
    // The rig may have been left keyed: it hears receive before anything else. What the
    // switch asks for now follows, as the footswitch asks for it again.
    if (!std::exchange(m_receiveDue, false) || !m_keyed)
        return;
    m_wanted = false;
    ++m_changes;
    QString error;
    if (sendCommand(false, error))
        delivered(false, m_changes);
    else
        notDelivered(false, m_changes, std::nullopt, error);
}

void Keyer::tcpLost(const QString &reason, bool acknowledged)
{
    // A connect that runs has its own end; OPEN cleared, nobody counts on the link.
    if (m_ended || m_link != LinkMode::Tcp || !m_tcpWanted || m_connector.isRunning())
        return;
    if (!acknowledged && m_receiveUnconfirmed && !m_keyed) {
        // The receive never reached the server: the rig was last told transmit.
        m_keyed = true;
        m_guard.keying();
        m_wanted = false;
        m_receiveFailed = true;
    }
    m_receiveUnconfirmed = false;
    const QString where = QStringLiteral("%1:%2").arg(m_host, m_port);
    linkLost(m_keyed ? tr("The connection to the rig server %1 was lost (%2). The rig may still "
                          "be transmitting: Gorvik reconnects and sends receive first.")
                           .arg(where, reason)
                     : tr("The connection to the rig server %1 was lost (%2). Gorvik "
                          "reconnects.")
                           .arg(where, reason));
}

void Keyer::dropTcp(const QString &text)
{
    const bool acknowledged = m_tcp.isAcknowledged();
    m_tcp.discard();
    tcpLost(text, acknowledged);
}

void Keyer::automationLost(const QString &error)
{
    if (m_ended || m_link != LinkMode::Automation)
        return;
    // Lost before it proved itself: the waits do not start over.
    m_proving.stop();
    // Nothing keyed and nobody told: the next change looks for the service again.
    if (!m_keyed && !m_mayBeKeyed && !m_noticeRaised)
        return;
    linkLost(m_keyed ? tr("The rig-control automation service was lost (%1). The rig may "
                          "still be transmitting: Gorvik looks for the service again and sends "
                          "receive first.")
                           .arg(error)
                     : tr("The rig-control automation service was lost (%1). Gorvik looks "
                          "for it again.")
                           .arg(error));
}

void Keyer::linkLost(const QString &text)
{
    m_reconnecting = true;
    m_lostReason = text;
    raiseNotice(text);
    reportState();
    scheduleRetry();
}

void Keyer::startOverOnceProven()
{
    if (m_backoff.attempts() > 0 && !m_proving.isActive())
        m_proving.start();
}

void Keyer::scheduleRetry()
{
    // Failed before the link proved itself: the waits go on growing.
    m_proving.stop();
    if (m_ended || m_retry.isActive())
        return;
    m_retry.start(m_backoff.next());
}

void Keyer::retry()
{
    if (m_ended)
        return;
    if (m_link == LinkMode::Tcp) {
        if (!m_tcpWanted || !m_reconnecting || m_connector.isRunning())
            return;
        m_backgroundConnect = true;
        m_connector.start(m_host, m_port, TcpConnector::Asking::Nobody);
        return;
    }
    // Receive finds the service on its way, and goes first.
    if (owesReceive())
        callAutomation(false, std::nullopt);
    else if (m_reconnecting)
        m_calls.append({m_automation.lookUp(), std::nullopt, std::nullopt, m_changes});
    else if (m_wanted && !m_keyed)
        // The switch's transmit that got no answer: asked again until one comes.
        callAutomation(true, Source::Switch);
}

void Keyer::raiseNotice(const QString &text)
{
    if (m_noticeRaised)
        return;
    m_noticeRaised = true;
    emit notice(text);
}

void Keyer::clearNoticeIfWell()
{
    if (!m_noticeRaised || m_reconnecting || owesReceive() || m_mayBeKeyed)
        return;
    m_noticeRaised = false;
    emit recovered();
}

void Keyer::reportState()
{
    if (m_keyed != m_shownKeyed) {
        m_shownKeyed = m_keyed;
        emit pttChanged(m_keyed);
    }
    const PttState state = pttState();
    if (state != m_shownState) {
        m_shownState = state;
        emit pttStateChanged(state);
    }
}

bool Keyer::releaseAtExit()
{
    if (m_ended)
        return true;
    m_ended = true;
    m_retry.stop();
    if (m_backgroundConnect)
        m_connector.cancel();
    if (!mayBeKeyed())
        return true;

    const QDeadlineTimer deadline(ExitUnkeyLimit);
    QString error;
    bool sent = false;
    if (m_link == LinkMode::Tcp)
        sent = unkeyTcpNow(deadline, error);
    else if (m_autoPtt)
        sent = m_automation.setRigPttNow(0, deadline, &error);
    else
        sent = m_automation.sendRigCommandNow(Conversions::trimSpaces(m_receive), deadline, &error);
    if (!sent) {
        qWarning("Gorvik: could not unkey the rig at exit: %s", qUtf8Printable(error));
        return false;
    }
    m_guard.unkeyed();
    m_calls.clear();
    m_wanted = false;
    m_keyed = false;
    m_mayBeKeyed = false;
    m_receiveFailed = false;
    reportState();
    return true;
}

bool Keyer::unkeyTcpNow(QDeadlineTimer deadline, QString &error)
{
    if (!sendCommand(false, error))
        return false;
    QTcpSocket &socket = m_tcp.socket();
    while (socket.bytesToWrite() > 0) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0 || !socket.waitForBytesWritten(int(left)))
            break;
    }
    if (socket.bytesToWrite() == 0)
        return true;
    error = tr("the receive command did not leave within a second (%1 bytes still waiting).")
                .arg(socket.bytesToWrite());
    return false;
}
