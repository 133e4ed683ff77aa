// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// One copy of the program per user. The copy that holds the instance lock listens on a
// local socket beside it; a later start asks it to bring its window to the front and ends,
// touching neither the settings nor the rig.
class RunningInstance : public QObject
{
    Q_OBJECT

public:
    // How long a later start waits for the running copy to answer.
    static constexpr int AnswerTimeoutMs = 3000;

    explicit RunningInstance(QObject *parent = nullptr);

    // The running copy: from now on a later start brings this window to the front.
    bool listen(QWidget &window, QString &error);

    // What a later start's --setup opens over the window.
    void setSetupHandler(std::function<void()> handler) { m_setup = std::move(handler); }

    // A later start: asks the running copy to show its window, with its setup over it when
    // withSetup is set. False, with the reason, when it cannot be reached or does not
    // answer in time.
    static bool askToShow(QString &error, bool withSetup = false);

private:
    void answer();

    QLocalServer m_server;
    QWidget *m_window = nullptr;
    std::function<void()> m_setup;
};
