// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "SwitchLine.h"

#include <QObject>
#include <QTimer>

#include <chrono>

// A switch line whose bounces are settled as the serial line's edges are: the first change
// acts at once, the changes in the settle time after it count for nothing, and at its end
// the switch is read again. For a line that reports every change as it comes (a pedal's
// key), where a worn contact would otherwise key the rig on and off within milliseconds.
class SettledLine : public QObject, public SwitchLine
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds SettleTime{20};

    explicit SettledLine(SwitchLine &line, QObject *parent = nullptr);

    // Takes the line's position as it is: call once it has opened.
    void restart();

    bool close(QString &error) override;
    bool isOpen() const override { return m_line.isOpen(); }
    QString device() const override { return m_line.device(); }
    bool deviceWasMissing() const override { return m_line.deviceWasMissing(); }
    bool readPressed(bool &pressed, QString &error) override;
    void setHangUpHandler(std::function<void()> handler) override;
    void setEdgeHandler(std::function<void()> handler) override;

private:
    void lineMoved();
    void settled();

    SwitchLine &m_line;
    // A child, so that it moves with the line to another thread.
    QTimer m_settle;
    // The position the program acts on.
    bool m_pressed = false;
    std::function<void()> m_onEdge;
    std::function<void()> m_onHangUp;
};
