// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "AsyncAutomationLink.h"
#include "ReconnectBackoff.h"
#include "TcpConnector.h"
#include "TcpLink.h"
#include "UnkeyGuard.h"
#include "core/LinkMode.h"
#include "core/PttState.h"

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class GuardClient;

// Keys the rig. It owns the PTT state, the link and its command texts, the TCP connection
// and the automation link; the window hands it what the operator edits and mirrors what it
// reports.
//
// What was asked (wantsKeyed) and what the rig was last successfully told (isKeyed) are
// kept apart: on the automation link an answer comes a while after the call, and a change
// may fail. A receive that could not be delivered is tried again, with a growing pause,
// until it goes out or something else is asked; a link that is lost is got back in the
// background (the TCP link while OPEN is pressed), and the first thing it then hears is
// receive when the rig may have been left keyed.
class Keyer : public QObject
{
    Q_OBJECT

public:
    // Who asked for a change, for where its failure goes: the operator at the window gets a
    // box (failure); the switch's failures go into the notice, once until it clears.
    enum class Source
    {
        Operator,
        Switch,
    };
    Q_ENUM(Source)

    explicit Keyer(QObject *parent = nullptr);

    // What the rig was last successfully told: true for transmit.
    bool isKeyed() const { return m_keyed; }
    // What was asked last: the state the keyer works towards.
    bool wantsKeyed() const { return m_wanted; }
    PttState pttState() const;
    LinkMode link() const { return m_link; }
    // The TCP link is connected.
    bool isConnected() const { return m_tcp.isConnected(); }
    // The link was lost and is being got back.
    bool isReconnecting() const { return m_reconnecting; }
    // Calls to the automation service that have not been answered yet.
    bool isBusy() const { return !m_calls.isEmpty(); }
    // The rig server's address as last handed over.
    QString host() const { return m_host; }
    QString port() const { return m_port; }

    // The program ends: one last receive if the rig may be keyed, on the link as it stands,
    // within a second at most, without a box: what failed goes to the log. Nothing is
    // keyed after it. True when nothing was keyed or the receive went out.
    bool releaseAtExit();

    // For tests: the socket and the connector's answers, and the automation link.
    TcpLink &tcpLink() { return m_tcp; }
    AsyncAutomationLink &automationLink() { return m_automation; }

    // The guard that unkeys the rig should the program die while keyed; none by default.
    // It stays the caller's and must outlive the keyer or be cleared first.
    void setGuard(GuardClient *guard);

public slots:
    // Keys (true) or unkeys the rig on the chosen link. The state follows once the rig was
    // told: at once over TCP, at the service's answer on the automation link.
    void setPtt(bool keyed, Keyer::Source source = Source::Operator);
    // Receive, if the rig may be keyed (told transmit, or a transmit on its way).
    void release(Keyer::Source source = Source::Operator);
    // The link as loaded: nothing is sent.
    void setLink(LinkMode link);
    // The operator's choice: a rig keyed on the old link is released first (when that fails
    // the link stays, so the rig can still be released where it listens); then the new
    // link hears receive too, so both ends agree.
    void changeLink(LinkMode link);
    void setCommands(const QString &receive, const QString &transmit);
    void setAutoPtt(bool on);
    // The rig server's address as typed.
    void setServer(const QString &host, const QString &port);
    // Looks for the automation service once, quietly: a missing one is looked for again
    // at the first PTT change on that link.
    void findAutomationService();

    // OPEN on the TCP link: connect, and report with linkOpened(). From then on a lost
    // connection is got back in the background until closeLink().
    void openLink();
    // OPEN cleared: the TCP link is no longer counted on.
    void closeLink();
    // The operator's answer to connectNoAnswer().
    void retryConnect(const QString &host, const QString &port);
    void giveUpConnect();

signals:
    void pttChanged(bool keyed);
    void pttStateChanged(PttState state);
    void linkChanged(LinkMode link);
    void connectedChanged(bool connected);
    // The connect waits for the server: the operator's pointer shows it.
    void connectWaiting(bool waiting);
    void connectNoAnswer(const QString &host, const QString &port);
    void linkOpened(bool opened, const QString &error);
    // A change the operator asked for failed.
    void failure(const QString &text);
    // Something the operator at the rig must know: a lost link, a change of the switch
    // that failed. Said once; recovered() follows when the rig hears the program again.
    void notice(const QString &text);
    void recovered();

private:
    // A request to the automation link, answered in the order made.
    struct Call
    {
        quint64 ticket = 0;
        // Empty: a look-up only.
        std::optional<bool> keyed;
        // Who hears of a failure; none for the keyer's own retries and look-ups.
        std::optional<Source> source;
        // The latest change asked when it was made.
        quint64 change = 0;
    };

    bool sendCommand(bool keyed, QString &error);
    bool unkeyTcpNow(QDeadlineTimer deadline, QString &error);
    void callAutomation(bool keyed, std::optional<Source> source);
    void automationAnswered(quint64 ticket, bool ok, const QString &error, bool unanswered);
    // change: the count of changes asked when this one was made.
    void delivered(bool keyed, quint64 change);
    // unanswered: the call went out without an answer, so the service may still carry it
    // out.
    void notDelivered(bool keyed, quint64 change, std::optional<Source> source,
                      const QString &error, bool unanswered = false);
    void tell(bool keyed, std::optional<Source> source, const QString &error);
    void finishLinkChange(bool released);
    void switchLink(LinkMode link);
    // The background work of one link ends with it.
    void leaveLink();

    // The background: a lost link is got back, an undelivered receive sent again.
    void linkLost(const QString &text);
    void tcpLost(const QString &reason, bool acknowledged);
    void dropTcp(const QString &text);
    void connectFinished(bool connected, const QString &error);
    void receiveFirst();
    void automationLost(const QString &error);
    // The link works again: the waits start over once it has stayed up a while.
    void startOverOnceProven();
    void scheduleRetry();
    void retry();
    // The rig may be keyed and nobody asks for it: receive is owed.
    bool owesReceive() const { return (m_keyed || m_mayBeKeyed) && !m_wanted; }
    // The rig may be keyed, or a transmit is on its way.
    bool mayBeKeyed() const;
    bool transmitOnItsWay() const;
    void raiseNotice(const QString &text);
    void clearNoticeIfWell();
    void reportState();

    AsyncAutomationLink m_automation;
    TcpLink m_tcp;
    TcpConnector m_connector;
    ReconnectBackoff m_backoff;
    QTimer m_retry;
    // Runs while a link got back has yet to prove itself.
    QTimer m_proving;
    LinkMode m_link = LinkMode::Automation;
    bool m_autoPtt = false;
    QString m_receive;
    QString m_transmit;
    QString m_host;
    QString m_port;

    // Requested and actual state.
    bool m_wanted = false;
    bool m_keyed = false;
    // The last receive asked could not be delivered.
    bool m_receiveFailed = false;
    // A transmit went out and got no answer: the service may still carry it out.
    bool m_mayBeKeyed = false;
    // Counts the changes asked, so that an answer knows whether it is the latest.
    quint64 m_changes = 0;
    QList<Call> m_calls;
    // The operator chose this link while the rig was keyed on the old one: it is taken
    // once the old one has heard receive.
    std::optional<LinkMode> m_linkChange;
    quint64 m_linkChangeAt = 0;
    // The last write on the TCP link unkeyed a keyed rig: until the server acknowledges
    // it, the rig may not have heard it.
    bool m_receiveUnconfirmed = false;

    // OPEN holds the TCP link.
    bool m_tcpWanted = false;
    // The rig was keyed when the connection came up: it hears receive first.
    bool m_receiveDue = false;
    bool m_reconnecting = false;
    bool m_backgroundConnect = false;
    // Why the link is down, for the changes refused meanwhile.
    QString m_lostReason;
    bool m_noticeRaised = false;
    bool m_ended = false;

    // What was last reported.
    bool m_shownKeyed = false;
    PttState m_shownState = PttState::Receive;

    // Last, so that it lets go of the socket before the socket closes.
    UnkeyGuard m_guard;
};
