// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "FormFit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

using FormScale::Need;

namespace FormFit {

namespace {

// The text and the style's room around it, on both axes.
void addBox(QList<Need> &needs, const QSize &content, const QRect &contentRect,
            const QWidget &widget)
{
    needs << Need{content.width() + widget.width() - contentRect.width(), widget.width()};
    needs << Need{content.height() + widget.height() - contentRect.height(), widget.height()};
}

void addLabel(QList<Need> &needs, const QLabel &label)
{
    const QFontMetrics metrics = label.fontMetrics();
    const int margin = label.margin();
    const QRect contents = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    if (label.text().isEmpty()) {
        // Filled in at run time: its line must still be whole.
        addBox(needs, QSize(0, metrics.height()), contents, label);
    } else if (label.wordWrap()) {
        needs << Need{label.heightForWidth(label.width()), label.height()};
    } else {
        needs << Need{label.sizeHint().width(), label.width()};
        needs << Need{label.sizeHint().height(), label.height()};
    }
}

// The label beside the indicator, and the indicator itself.
void addCheckable(QList<Need> &needs, const QAbstractButton &button, bool radio)
{
    const QStyleOptionButton option = buttonOption(button);
    const QStyle *style = button.style();
    const QRect contents = style->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
    addBox(needs, button.fontMetrics().size(Qt::TextShowMnemonic, button.text()), contents, button);
    const int indicator = style->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, &option, &button);
    needs << Need{indicator, button.height()};
}

void addPushButton(QList<Need> &needs, const QPushButton &button)
{
    const QStyleOptionButton option = buttonOption(button);
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    QSize content = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    if (!button.icon().isNull()) {
        // The icon goes beside the text, four pixels apart.
        const int spacing = button.text().isEmpty() ? 0 : 4;
        content = QSize(content.width() + spacing + button.iconSize().width(),
                        std::max(content.height(), button.iconSize().height()));
    }
    addBox(needs, content, contents, button);
}

void addGroupBox(QList<Need> &needs, const QGroupBox &box)
{
    if (box.title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box.isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect label =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    // As much room after the title as before it.
    needs << Need{label.width() + 2 * label.x(), box.width()};
}

void addWidget(QList<Need> &needs, const QWidget &widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(&widget))
        addLabel(needs, *label);
    else if (const auto *check = qobject_cast<const QCheckBox *>(&widget))
        addCheckable(needs, *check, false);
    else if (const auto *radio = qobject_cast<const QRadioButton *>(&widget))
        addCheckable(needs, *radio, true);
    else if (const auto *push = qobject_cast<const QPushButton *>(&widget))
        addPushButton(needs, *push);
    else if (const auto *box = qobject_cast<const QGroupBox *>(&widget))
        addGroupBox(needs, *box);
    else if (const auto *edit = qobject_cast<const QLineEdit *>(&widget))
        needs << Need{edit->minimumSizeHint().height(), edit->height()};
}

// The .ui's controls: the form's children and those inside its frames. A control's own
// inner widgets are its business.
QList<QWidget *> controlsOf(const QWidget &parent)
{
    QList<QWidget *> controls;
    for (QWidget *child : parent.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        controls << child;
        if (qobject_cast<QGroupBox *>(child))
            controls << controlsOf(*child);
    }
    return controls;
}

} // namespace

QStyleOptionButton buttonOption(const QAbstractButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    if (const auto *push = qobject_cast<const QPushButton *>(&button)) {
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
    }
    return option;
}

QList<Need> needsOf(const QWidget &form)
{
    QList<Need> needs;
    for (const QWidget *control : controlsOf(form))
        addWidget(needs, *control);
    return needs;
}

void scale(QWidget &form, double factor)
{
    if (factor == 1.0)
        return;
    for (QWidget *control : controlsOf(form))
        control->setGeometry(FormScale::scaled(control->geometry(), factor));
    form.resize(FormScale::scaled(form.size(), factor));
}

double fitToFont(QWidget &form)
{
    double most = 8.0;
    if (const QScreen *screen = form.screen()) {
        const QSize room = screen->availableGeometry().size();
        most = std::min(double(room.width()) / form.width(), double(room.height()) / form.height());
    }
    const double factor = FormScale::factor(needsOf(form), most);
    scale(form, factor);
    return factor;
}

} // namespace FormFit
