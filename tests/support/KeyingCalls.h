// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "footswitch/Footswitch.h"
#include "footswitch/KeyingThread.h"
#include "window/frmGORVIK.h"

#include <QList>
#include <QObject>
#include <QVariant>

#include <type_traits>

// The window's keyer runs on the keying thread: a test asks it there, and waits.
template <typename Work> auto withKeyer(frmGORVIK &window, Work work)
{
    KeyingThread &keying = window.keying();
    return keying.call([&keying, &work] { return work(keying.keyer()); });
}

// The same with the window's footswitch.
template <typename Work> auto withFootswitch(frmGORVIK &window, Work work)
{
    KeyingThread &keying = window.keying();
    return keying.call([&keying, &work] { return work(keying.footswitch()); });
}

// The footswitch's poll timer belongs to the keying thread: read, started and stopped there.
inline bool pollRuns(frmGORVIK &window)
{
    return withFootswitch(window,
                          [](Footswitch &footswitch) { return footswitch.pollTimer().isActive(); });
}

inline void runPoll(frmGORVIK &window, bool run)
{
    withFootswitch(window, [run](Footswitch &footswitch) {
        if (run)
            footswitch.pollTimer().start();
        else
            footswitch.pollTimer().stop();
    });
}

// A signal of an object on another thread, recorded as it arrives on the test's (queued,
// so the record is the test thread's alone); read as a QSignalSpy is.
class ArrivedSignals : public QObject, public QList<QVariantList>
{
public:
    template <typename Sender, typename... Args>
    ArrivedSignals(Sender *sender, void (Sender::*signal)(Args...))
    {
        connect(
            sender, signal, this,
            [this](std::decay_t<Args>... args) {
                append(QVariantList{QVariant::fromValue(args)...});
            },
            Qt::QueuedConnection);
    }
};
