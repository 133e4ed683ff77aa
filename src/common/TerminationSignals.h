// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT, SIGHUP and SIGQUIT (a logout, Ctrl+C, a closed terminal, Ctrl+\)
// into an ordinary Qt signal, so that the process can end the normal way: leave the bus,
// close its sockets, save its settings.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    bool install(QString *error);

signals:
    void received();

private:
    void onSignal();

    QSocketNotifier *m_notifier = nullptr;
};
