// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

class QWidget;

// Where the focus goes when a window starts, as a desktop places it.
namespace StartFocus {

// The first control of window, in the tab order from head, that takes Tab; never an
// option that is not selected, where a Space would change the selection. nullptr if none.
QWidget *firstControl(QWidget &window, QWidget &head);

} // namespace StartFocus
