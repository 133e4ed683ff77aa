// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

class QWidget;

namespace OnTop {

// Puts the window into (true) or out of (false) the always-on-top band, on top of the
// windows of its band, where it stands and at its size; shown, and not activated.
void setOnTop(QWidget &window, bool stayOnTop);

} // namespace OnTop
