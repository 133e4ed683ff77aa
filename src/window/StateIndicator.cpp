// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "StateIndicator.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Orca 43 speaks a notification that shows, whatever has the focus. A change of name it
// speaks only on the focused object, and Qt 6.4 sends the object in place of the new
// name, which Orca cannot speak at all; a value change only on the focus or a progress
// bar, at most every ten seconds.
class StateIndicatorAccessible : public QAccessibleWidget
{
public:
    explicit StateIndicatorAccessible(QWidget *indicator)
        : QAccessibleWidget(indicator, QAccessible::Notification)
    {
    }
};

QAccessibleInterface *indicatorInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("StateIndicator") && object && object->isWidgetType())
        return new StateIndicatorAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

StateIndicator::StateIndicator(QWidget *parent) : QFrame(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(indicatorInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void StateIndicator::setStateText(const QString &text)
{
    if (text == accessibleName())
        return;
    setAccessibleName(text);
    if (!isVisible())
        return;
    // The indicator never hides: showing it again is how the news reaches the reader.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
