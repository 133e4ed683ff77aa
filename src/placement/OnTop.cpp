// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "OnTop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <QWindow>

namespace OnTop {

namespace {

// The window manager frames a window just shown in its own time. Until it has, Qt
// takes a move for the window's inner corner, so the load's move that follows would
// land off by the frame, and the position saved at exit would creep at every start.
// Only the window system's events are handled meanwhile; input waits.
void waitUntilFramed(QWindow &native)
{
    const QDeadlineTimer deadline(2000);
    while (!native.isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
}

} // namespace

void setOnTop(QWidget &window, bool stayOnTop)
{
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, stayOnTop);
    // setWindowFlags() would re-create the native window: it would move, and take the
    // focus when shown again. Changing them on the native window keeps it as it is.
    window.overrideWindowFlags(flags);
    if (QWindow *native = window.windowHandle())
        native->setFlags(flags);

    if (!window.isVisible()) {
        // At its own position, as the window states it, not at one the manager picks.
        window.move(window.pos());
        const bool wasSet = window.testAttribute(Qt::WA_ShowWithoutActivating);
        window.setAttribute(Qt::WA_ShowWithoutActivating, true);
        window.show();
        window.setAttribute(Qt::WA_ShowWithoutActivating, wasSet);
        if (QWindow *native = window.windowHandle())
            waitUntilFramed(*native);
    }
    // Leaving the band, the window manager puts the window back where it stood among the
    // others; it belongs above them. Raising does not activate.
    window.raise();
}

} // namespace OnTop
