// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "StartFocus.h"

#include <QAbstractButton>
#include <QWidget>

namespace StartFocus {

namespace {

bool isUnselectedOption(const QWidget *control)
{
    const auto *option = qobject_cast<const QAbstractButton *>(control);
    return option && option->isCheckable() && option->autoExclusive() && !option->isChecked();
}

} // namespace

QWidget *firstControl(QWidget &window, QWidget &head)
{
    QWidget *control = &head;
    do {
        if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled() &&
            control->isVisibleTo(&window) && window.isAncestorOf(control) &&
            !isUnselectedOption(control))
            return control;
        control = control->nextInFocusChain();
    } while (control != &head);
    return nullptr;
}

} // namespace StartFocus
