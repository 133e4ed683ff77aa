// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "HeldEnterFilter.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace {

quint64 repeatIntervalMs()
{
    const int rate = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
    return rate > 0 ? quint64(1000 / rate) : 1000;
}

bool isEnter(const QEvent &event)
{
    const int key = static_cast<const QKeyEvent &>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

HeldEnterFilter::HeldEnterFilter(QWidget &window)
    : QObject(&window), m_window(window), m_rule(repeatIntervalMs())
{
    m_arrival.start();
    m_window.installEventFilter(this);
    attach();
}

void HeldEnterFilter::attach()
{
    QWindow *handle = m_window.windowHandle();
    if (!handle || handle == m_attached)
        return;
    if (m_attached)
        m_attached->removeEventFilter(this);
    handle->installEventFilter(this);
    m_attached = handle;
}

KeyRepeatRule::Moment HeldEnterFilter::momentOf(const QKeyEvent &key) const
{
    if (key.timestamp() != 0)
        return {key.timestamp(), true};
    return {quint64(m_arrival.elapsed()), false};
}

bool HeldEnterFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window) {
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)
            attach();
        return false;
    }
    if (watched != m_attached)
        return false;

    if (event->type() == QEvent::FocusOut) {
        m_rule.forget();
        return false;
    }
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !isEnter(*event))
        return false;
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (press)
        return m_rule.isRepeat(key.key(), momentOf(key), key.isAutoRepeat());
    m_rule.released(key.key(), momentOf(key), key.isAutoRepeat());
    return false;
}
