// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTcpSocket>

// Hamlib's rigctld with its dummy rig (model 1, keyed through its own CAT command) on
// 127.0.0.1, at a port the system had free. ptt() asks it for the rig's PTT on a
// connection of its own, as another program at the station would: what the rig was
// really told, not what the program under test believes.
class RigctldProcess
{
public:
    RigctldProcess() = default;
    ~RigctldProcess();
    RigctldProcess(const RigctldProcess &) = delete;
    RigctldProcess &operator=(const RigctldProcess &) = delete;

    // Starts rigctld and waits until it answers on its port.
    bool start(QString *error = nullptr);
    // Stops it and starts it again on the same port; the dummy rig starts unkeyed.
    bool restart(QString *error = nullptr);
    void stop();
    bool isRunning() const;
    quint16 port() const { return m_port; }
    qint64 pid() const { return m_process.processId(); }

    // The answer to "t": "0" or "1", or what went wrong instead.
    QByteArray ptt();

private:
    bool launch(QString *error);
    bool connectQuery(QString *error);

    QProcess m_process;
    QTcpSocket m_query;
    quint16 m_port = 0;
};
