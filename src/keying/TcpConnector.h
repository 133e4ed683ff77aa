// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class TcpLink;

// Opens the TCP command link: one second for the server to answer, then the operator
// decides (the window's connection-failure dialog) whether to retry, with a corrected
// address or not, or to give up. A connect in the background, to get a lost link back,
// asks nobody: it just ends. Timers and the socket's reports keep its state.
class TcpConnector : public QObject
{
    Q_OBJECT

public:
    explicit TcpConnector(TcpLink &link, QObject *parent = nullptr);

    enum class Asking
    {
        // The operator's OPEN: the pointer waits, and no answer asks the operator.
        Operator,
        // Nobody waits on it: no pointer, and no answer ends it.
        Nobody,
    };

    bool isRunning() const { return m_phase != Phase::Idle; }

public slots:
    void start(const QString &host, const QString &port, Asking asking = Asking::Operator);
    // The operator's answer once noAnswer() was reported.
    void retry(const QString &host, const QString &port);
    void giveUp();
    // Ends a running attempt without a report: the program no longer waits for it.
    void cancel();

signals:
    // The wait for the server runs (the busy pointer's time).
    void waitingChanged(bool waiting);
    // Nothing answered within the second; retry() or giveUp() comes next.
    void noAnswer(const QString &host, const QString &port);
    // The end of the attempt: connected, or why not, for the operator.
    void finished(bool connected, const QString &error);

private:
    enum class Phase
    {
        Idle,
        Closing,
        Waiting,
        Settling,
        AskingOperator,
    };

    void request();
    void waitEnded();
    void fail();
    void finish(bool connected, const QString &error);
    void setWaiting(bool waiting);

    TcpLink &m_link;
    Phase m_phase = Phase::Idle;
    Asking m_asking = Asking::Operator;
    QString m_host;
    QString m_port;
    QTimer m_timer;
    bool m_waiting = false;
};
