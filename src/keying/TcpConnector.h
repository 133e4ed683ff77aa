// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "LinkOpener.h"

#include <QString>

struct GorvikState;
class Clock;
class TcpLink;

// What the connect needs of the desktop while it waits.
class ConnectUi
{
public:
    virtual ~ConnectUi();
    virtual void pumpEvents() = 0;
    virtual void setBusyPointer(bool busy) = 0;
    // The connection-failure dialog, modal; returns once it has been closed. OK leaves
    // RetryConnect set and the corrected address in TCPHost and TCPPort.
    virtual void showConnectFailure() = 0;
};

// Opens the TCP command link: one second for the server to answer, then the dialog
// that lets the operator correct the address and retry, as often as they like.
class TcpConnector : public LinkOpener
{
public:
    TcpConnector(GorvikState &state, TcpLink &link, Clock &clock, ConnectUi &ui);

    void setClock(Clock &clock) { m_clock = &clock; }

    bool connect(QString &error) override;
    void markDisconnected() override;

private:
    enum class Attempt
    {
        Connected,
        NoAnswer,
        Refused
    };
    Attempt tryOnce();
    void fail(QString &error);

    GorvikState &m_state;
    TcpLink &m_link;
    Clock *m_clock;
    ConnectUi &m_ui;
};
