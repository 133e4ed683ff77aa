// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "OptionGroup.h"

#include <QAbstractButton>
#include <QKeyEvent>

OptionGroup::OptionGroup(const QList<QAbstractButton *> &options, QObject *parent)
    : QObject(parent), m_options(options)
{
    for (QAbstractButton *option : m_options) {
        option->installEventFilter(this);
        connect(option, &QAbstractButton::toggled, this, [this, option](bool checked) {
            placeTabStop();
            if (checked)
                followSelection(option);
        });
    }
    placeTabStop();
}

void OptionGroup::selectionShown()
{
    placeTabStop();
    for (QAbstractButton *option : m_options) {
        if (option->isChecked())
            followSelection(option);
    }
}

QAbstractButton *OptionGroup::tabStop() const
{
    for (QAbstractButton *option : m_options) {
        if (option->isChecked())
            return option;
    }
    return m_options.value(0);
}

void OptionGroup::placeTabStop()
{
    const QAbstractButton *stop = tabStop();
    for (QAbstractButton *option : m_options) {
        const Qt::FocusPolicy policy = option->focusPolicy();
        option->setFocusPolicy(option == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

void OptionGroup::followSelection(QAbstractButton *selected)
{
    const QWidget *focus = selected->window()->focusWidget();
    if (focus == selected)
        return;
    for (const QAbstractButton *option : m_options) {
        if (option == focus) {
            selected->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

QAbstractButton *OptionGroup::neighbour(QAbstractButton *from, int step) const
{
    const qsizetype count = m_options.size();
    const qsizetype start = m_options.indexOf(from);
    for (qsizetype offset = 1; offset < count; ++offset) {
        QAbstractButton *option = m_options.at((start + offset * step + count * count) % count);
        if (option->isEnabled() && option->isVisibleTo(option->window()))
            return option;
    }
    return nullptr;
}

bool OptionGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *from = qobject_cast<QAbstractButton *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!from || (key->modifiers() & ~Qt::KeypadModifier))
        return false;

    int step = 0;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        return false;
    }
    if (QAbstractButton *next = neighbour(from, step)) {
        next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        next->click();
    }
    return true;
}
