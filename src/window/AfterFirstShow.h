// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>

class QWidget;
class QWindow;

// Runs a step once, after a window is first on the screen: what can wait for the
// operator's first look does not hold the window back. A window the screen does not
// show within latest of its show (one started minimised) runs it all the same.
class AfterFirstShow : public QObject
{
    Q_OBJECT

public:
    AfterFirstShow(QWidget &window, std::function<void()> step,
                   std::chrono::milliseconds latest = std::chrono::seconds(1));

    bool hasRun() const { return m_ran; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void shown();
    void schedule();
    void run();

    QWidget &m_window;
    std::function<void()> m_step;
    QPointer<QWindow> m_native;
    QTimer m_latest;
    bool m_scheduled = false;
    bool m_ran = false;
};
