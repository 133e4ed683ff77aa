// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "keying/RigPresets.h"
#include "keying/UnkeyGuard.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <memory>

class AsyncAutomationLink;
class GuardClient;

// Keys the rig for a moment and unkeys it, on a connection of its own, to try a link and
// its texts before they are kept; reports what the server answered. A rig it keyed is told
// receive however the test ends, the dialog closed under it included, and a guard of the
// test's own unkeys it should the program die meanwhile.
class RigTest : public QObject
{
    Q_OBJECT

public:
    explicit RigTest(QObject *parent = nullptr);
    ~RigTest() override;

    // For tests: how long the rig stays keyed (a second unless set).
    void setKeyedTime(std::chrono::milliseconds time);
    // The guard program to start for each test; the installed one unless set.
    void setGuardProgram(const QString &path) { m_guardProgram = path; }

    // False while a test runs.
    bool start(const RigLinkSettings &settings);
    bool isRunning() const { return m_phase != Phase::Idle; }

    // The bytes as a person can read them: printable ASCII as it is, the rest as \xHH.
    static QString readable(const QByteArray &bytes);

signals:
    void progress(const QString &text);
    void finished(bool succeeded, const QString &report);

private:
    enum class Phase
    {
        Idle,
        Connecting,
        Keyed,
        Listening,
    };

    void connected();
    void socketFailed();
    void timerFired();
    void unkey();
    void finish(bool succeeded, const QString &report);
    void startGuard();
    void endGuard();
    void runAutomation();
    quint64 callAutomation(bool keyed);
    void automationDelivered(quint64 ticket);
    void automationFailed(quint64 ticket, const QString &error, bool unanswered);

    RigLinkSettings m_settings;
    QString m_guardProgram;
    // Ends after the recipes below have let go of the socket.
    std::unique_ptr<GuardClient> m_guardClient;
    QTcpSocket m_socket;
    QTimer m_timer;
    std::chrono::milliseconds m_keyedTime{1000};
    Phase m_phase = Phase::Idle;
    QByteArray m_answer;
    // Made for each test on the automation link, so that its queue is the test's alone.
    std::unique_ptr<AsyncAutomationLink> m_automation;
    quint64 m_keyTicket = 0;
    quint64 m_unkeyTicket = 0;
    // Goes first: the guard lets go of the socket before the socket closes.
    UnkeyGuard m_guard;
};
