// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "AutomationLink.h"
#include "TcpConnector.h"
#include "TcpLink.h"
#include "UnkeyGuard.h"
#include "core/LinkMode.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

class GuardClient;

// Keys the rig. It owns the PTT state (what the rig was last told), the link and its
// command texts, the TCP connection and the automation link; the window hands it what the
// operator edits and mirrors what it reports.
class Keyer : public QObject
{
    Q_OBJECT

public:
    explicit Keyer(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                   QObject *parent = nullptr);

    bool isKeyed() const { return m_keyed; }
    LinkMode link() const { return m_link; }
    // The TCP link is connected.
    bool isConnected() const { return m_tcp.isConnected(); }
    // The rig server's address as last handed over.
    QString host() const { return m_host; }
    QString port() const { return m_port; }

    // Keys (true) or unkeys the rig on the chosen link; the state follows once the rig was
    // told. On a link error nothing changes and error says why.
    bool setPtt(bool keyed, QString &error);
    // Before the program stops using the link: a rig keyed there is told receive first.
    // True when nothing was keyed or the unkey went out.
    bool release(QString &error);

    // For tests: the socket and the connector's answers.
    TcpLink &tcpLink() { return m_tcp; }

    // The guard that unkeys the rig should the program die while keyed; none by default.
    // It stays the caller's and must outlive the keyer or be cleared first.
    void setGuard(GuardClient *guard);

public slots:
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

    // OPEN on the TCP link: connect, and report with linkOpened().
    void openLink();
    // OPEN cleared: the TCP link is no longer counted on.
    void closeLink();
    // The operator's answer to connectNoAnswer().
    void retryConnect(const QString &host, const QString &port);
    void giveUpConnect();
    // The program ends: a keyed rig is told receive while the link is still up.
    void releaseAtExit();

signals:
    void pttChanged(bool keyed);
    void linkChanged(LinkMode link);
    void connectedChanged(bool connected);
    // The connect waits for the server: the operator's pointer shows it.
    void connectWaiting(bool waiting);
    void connectNoAnswer(const QString &host, const QString &port);
    void linkOpened(bool opened, const QString &error);
    void failure(const QString &text);

private:
    bool findAutomation(QString &error);
    bool keyAutomation(bool keyed, QString &error);
    bool sendCommand(bool keyed, QString &error);
    void setKeyed(bool keyed);

    AutomationLink m_automation;
    TcpLink m_tcp;
    TcpConnector m_connector;
    LinkMode m_link = LinkMode::Automation;
    bool m_keyed = false;
    bool m_autoPtt = false;
    QString m_receive;
    QString m_transmit;
    QString m_host;
    QString m_port;
    // Last, so that it lets go of the socket before the socket closes.
    UnkeyGuard m_guard;
};
