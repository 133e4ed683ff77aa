// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "WiringDetector.h"

#include <QObject>
#include <QTimer>

#include <chrono>

class ModemLines;

// Takes one WiringReading of an open port: raises DTR and lowers RTS, reads the inputs,
// turns both outputs over, reads again, and leaves the outputs as the wiring to restore
// wants them. The lines get a moment to settle after each change, on a timer.
class WiringSampler : public QObject
{
    Q_OBJECT

public:
    explicit WiringSampler(ModemLines &lines, QObject *parent = nullptr);

    // USB adapters report their inputs every few milliseconds, not at once.
    void setSettleTime(std::chrono::milliseconds time);
    // False, and nothing happens, while a reading is under way.
    bool start(const LineWiring &restore);
    bool isRunning() const;

signals:
    void finished(const WiringReading &reading);
    // The outputs are restored as far as the port lets them.
    void failed(const QString &error);

private:
    void settled();
    void fail(const QString &error);

    ModemLines &m_lines;
    QTimer m_settle;
    WiringReading m_reading;
    LineWiring m_restore;
    bool m_secondHalf = false;
};
