// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

// The application-wide mouse pointer: busy (hourglass) or the default. Setting the
// same state twice does not stack.
class BusyPointer
{
public:
    ~BusyPointer();
    void set(bool busy);
    bool isBusy() const { return m_busy; }

private:
    bool m_busy = false;
};
