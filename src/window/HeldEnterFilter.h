// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "KeyRepeatRule.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;
class QWindow;

// Enter toggles PTT: a held Enter must toggle it once, not at the repeat rate. This lets
// only the first press of a held Enter reach the window's controls, whichever control has
// the focus and however the desktop repeats the key (see KeyRepeatRule).
class HeldEnterFilter : public QObject
{
    Q_OBJECT

public:
    explicit HeldEnterFilter(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Watches the window's own QWindow, which exists once the window is shown: it gets
    // each key event once, before any widget does, after the accessibility bridge has
    // passed it on to a screen reader and back.
    void attach();
    KeyRepeatRule::Moment momentOf(const QKeyEvent &key) const;

    QWidget &m_window;
    QPointer<QWindow> m_attached;
    KeyRepeatRule m_rule;
    QElapsedTimer m_arrival;
};
