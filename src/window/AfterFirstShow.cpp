// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "AfterFirstShow.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

AfterFirstShow::AfterFirstShow(QWidget &window, std::function<void()> step,
                               std::chrono::milliseconds latest)
    : QObject(&window), m_window(window), m_step(std::move(step))
{
    m_latest.setSingleShot(true);
    m_latest.setInterval(latest);
    connect(&m_latest, &QTimer::timeout, this, &AfterFirstShow::schedule);
    if (window.isVisible())
        shown();
    else
        window.installEventFilter(this);
}

bool AfterFirstShow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::Show) {
        m_window.removeEventFilter(this);
        shown();
    } else if (watched == m_native && event->type() == QEvent::Expose && m_native->isExposed()) {
        m_native->removeEventFilter(this);
        // After the expose has been handled: the window paints first.
        schedule();
    }
    return QObject::eventFilter(watched, event);
}

void AfterFirstShow::shown()
{
    m_native = m_window.windowHandle();
    if (!m_native || m_native->isExposed()) {
        schedule();
        return;
    }
    m_native->installEventFilter(this);
    m_latest.start();
}

void AfterFirstShow::schedule()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    m_latest.stop();
    if (m_native)
        m_native->removeEventFilter(this);
    QMetaObject::invokeMethod(this, &AfterFirstShow::run, Qt::QueuedConnection);
}

void AfterFirstShow::run()
{
    m_ran = true;
    m_step();
}
