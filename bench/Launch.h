// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

class TestEnvironment;
class VirtualDisplay;
class VirtualFootswitch;

// One run of a program on the benchmark's display and bus, ended with SIGTERM (then
// SIGKILL) when the object goes.
class Launch
{
public:
    Launch(const QString &program, const VirtualDisplay &display, const QString &bus,
           const TestEnvironment &env, const VirtualFootswitch *footswitch = nullptr,
           const QStringList &arguments = {}, bool pedal = false);
    ~Launch();
    Launch(const Launch &) = delete;
    Launch &operator=(const Launch &) = delete;

    qint64 pid() const { return m_process.processId(); }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 elapsedNs() const { return m_clock.nsecsElapsed(); }

private:
    QProcess m_process;
    QElapsedTimer m_clock;
};
