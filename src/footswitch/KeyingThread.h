// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "PortDirectory.h"
#include "core/SettingsStore.h"

#include <QObject>
#include <QThread>

#include <memory>
#include <type_traits>
#include <utility>

class Footswitch;
class GuardClient;
class Keyer;
class SerialPortLine;

// The keyer, the footswitch and its line on a thread of their own: a modal box, a repaint,
// a drag or a slow window manager never delays a key or an unkey. Everything they do runs
// there, in order; others hand them work with post(), or call() where they need the answer
// (which must never take long). Their signals reach other threads queued.
class KeyingThread
{
public:
    KeyingThread();
    // Stops the thread, the objects ended on it; the guard goes back to the thread that
    // made this one.
    ~KeyingThread();
    KeyingThread(const KeyingThread &) = delete;
    KeyingThread &operator=(const KeyingThread &) = delete;

    // Live on the keying thread: reach them through post() and call(), or their signals.
    Keyer &keyer() { return *m_keyer; }
    Footswitch &footswitch() { return *m_footswitch; }
    SerialPortLine &line() { return *m_line; }
    QThread &thread() { return m_thread; }

    // The guard the keyer tells before it keys; it moves to the keying thread, where the
    // keyer's words to it go out, until the thread stops.
    void setGuard(GuardClient *guard);
    // Where a port number that names no device can be pointed at one that exists; the
    // system's ports unless set.
    void setPortDirectory(PortDirectory *ports);

    // Runs work on the keying thread after what was handed to it before.
    template <typename Work> void post(Work &&work)
    {
        QMetaObject::invokeMethod(m_context, std::forward<Work>(work), Qt::QueuedConnection);
    }
    // The same, and waits for its answer; at once when called on the keying thread.
    template <typename Work> auto call(Work &&work) -> std::invoke_result_t<Work>
    {
        using Result = std::invoke_result_t<Work>;
        if (QThread::currentThread() == &m_thread)
            return work();
        if constexpr (std::is_void_v<Result>) {
            QMetaObject::invokeMethod(m_context, std::forward<Work>(work),
                                      Qt::BlockingQueuedConnection);
        } else {
            Result result{};
            QMetaObject::invokeMethod(m_context, std::forward<Work>(work),
                                      Qt::BlockingQueuedConnection, &result);
            return result;
        }
    }

private:
    void stop();

    QThread m_thread;
    // Lives on the keying thread: what post() and call() run in.
    QObject *m_context = nullptr;
    // Made and ended on the keying thread.
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<SystemPortDirectory> m_systemPorts;
    std::unique_ptr<Keyer> m_keyer;
    std::unique_ptr<SerialPortLine> m_line;
    std::unique_ptr<Footswitch> m_footswitch;
    GuardClient *m_guard = nullptr;
    QThread *m_guardHome = nullptr;
};
