// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

// What the X server and the window manager say about windows, read with xprop and
// xwininfo on the display that DISPLAY names, as a person would check it.
namespace X11Probe {

using Window = quint64;

// The atoms of the window's _NET_WM_STATE, empty when it has none.
QStringList netWmState(Window window);
bool isAbove(Window window);

// _NET_ACTIVE_WINDOW on the root; 0 when none.
Window activeWindow();

// The managed windows, bottom to top (_NET_CLIENT_LIST_STACKING).
QList<Window> stackingOrder();
// True when both are managed and the first stands above the second.
bool standsAbove(Window upper, Window lower);

// _NET_WM_PID, when the window has one.
std::optional<qint64> processOf(Window window);

// The window's own area in screen coordinates, and the outer corner of the frame that
// the window manager put around it.
std::optional<QRect> geometry(Window window);
std::optional<QPoint> frameTopLeft(Window window);
// The window with the frame around it, as the manager states it (_NET_FRAME_EXTENTS).
std::optional<QRect> frameGeometry(Window window);

// Raises and activates the window as a pager would (_NET_ACTIVE_WINDOW request).
bool activate(Window window);
// Asks the window manager to minimise the window, as its title bar's button does.
bool minimise(Window window);
// The window is mapped and every ancestor is too: it can be seen.
bool isViewable(Window window);

} // namespace X11Probe
