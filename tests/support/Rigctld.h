// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "ServerProcess.h"

#include <QByteArray>
#include <QTcpSocket>

// Hamlib's rigctld with its dummy rig (model 1), keyed through its own CAT command, on a
// port of its own on 127.0.0.1; and a second client of it that asks for the rig's PTT, as
// another program would.
class Rigctld
{
public:
    // Starts the server and connects the asking client.
    bool start(QString *error);
    quint16 port() const { return m_port; }
    ServerProcess &server() { return m_server; }

    // The answer to "t": "0" or "1", or whatever else it said.
    QByteArray ptt();

private:
    bool connectQuery(QString *error);

    ServerProcess m_server;
    QTcpSocket m_query;
    quint16 m_port = 0;
};
