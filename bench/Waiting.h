// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QThread>

class VirtualDisplay;
class VirtualFootswitch;

// The benchmark's waits: the event loop turns while they last.
namespace Waiting {

void say(const QString &text);
void pumpFor(int milliseconds);

template <typename Condition> bool waitFor(Condition condition, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

// The viewable windows with exactly this title on the display, as xdotool lists them.
QStringList visibleWindows(const VirtualDisplay &display, const QString &title);
inline bool hasVisibleWindow(const VirtualDisplay &display, const QString &title)
{
    return !visibleWindows(display, title).isEmpty();
}
// The program has opened the port and set its lines (and, unless refused, waits for the
// edge).
bool portReady(const VirtualFootswitch &footswitch, bool edgeWait);
// Runs xdotool with these arguments on the display; true when it succeeded.
bool xdotool(const VirtualDisplay &display, const QStringList &arguments);
// Clicks the point of a window given in its form's pixels (formWidth × formHeight as the
// .ui draws it), scaled to the window's size as shown: the form grows with its fonts.
bool clickInForm(const VirtualDisplay &display, const QString &window, QPointF formPoint,
                 QSizeF formSize);

} // namespace Waiting
