// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "keying/RigPresets.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>

// Keys the rig for a moment and unkeys it, on a connection of its own, to try a link and
// its texts before they are kept; reports what the server answered. A rig it keyed is told
// receive however the test ends, the dialog closed under it included.
class RigTest : public QObject
{
    Q_OBJECT

public:
    explicit RigTest(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                     QObject *parent = nullptr);
    ~RigTest() override;

    // For tests: how long the rig stays keyed (a second unless set).
    void setKeyedTime(std::chrono::milliseconds time);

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
    void runAutomation();
    void unkeyAutomation();

    QDBusConnection m_bus;
    RigLinkSettings m_settings;
    QTcpSocket m_socket;
    QTimer m_timer;
    std::chrono::milliseconds m_keyedTime{1000};
    Phase m_phase = Phase::Idle;
    QByteArray m_answer;
    QString m_automationError;
};
