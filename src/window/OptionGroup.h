// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;

// Option buttons that the keyboard treats as one group, as a desktop does: the group is a
// single tab stop, on its selected option (on the first while none is selected), and the
// arrow keys move through it in its order, selecting as they go and wrapping at either
// end. When the selection changes while the focus is in the group (a change refused and
// put back), the focus follows it: it never rests on an option that is not selected.
class OptionGroup : public QObject
{
    Q_OBJECT

public:
    // The options in the arrow keys' order; they must outlive the group.
    explicit OptionGroup(const QList<QAbstractButton *> &options, QObject *parent = nullptr);

    // The selection was set with the options' signals blocked: the tab stop and the focus
    // follow it now.
    void selectionShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The option that holds the group's tab stop.
    QAbstractButton *tabStop() const;
    void placeTabStop();
    void followSelection(QAbstractButton *selected);
    // The next option that can take the focus, step places on, wrapping; nullptr if none.
    QAbstractButton *neighbour(QAbstractButton *from, int step) const;

    QList<QAbstractButton *> m_options;
};
