// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QFrame>

// A filled rectangle whose colour shows a state. A screen reader sees no colour, so the
// indicator also tells its state in words, as its accessible name, and announces each
// change as a notification: that is what Orca speaks whichever control, or whichever
// program, has the focus. The fill itself stays the owner's (ColourFill).
class StateIndicator : public QFrame
{
    Q_OBJECT

public:
    explicit StateIndicator(QWidget *parent = nullptr);

    // The state in words. A change is announced while the indicator is on screen.
    void setStateText(const QString &text);
    QString stateText() const { return accessibleName(); }
};
