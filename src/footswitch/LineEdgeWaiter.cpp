// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "LineEdgeWaiter.h"

#include "RealtimeScheduling.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <mutex>
#include <pthread.h>
#include <sys/ioctl.h>
#include <system_error>

namespace {

// A footswitch's contact bounces for a few milliseconds after it moves; 20 ms outlasts
// that and is still far below what an operator notices before speaking.
constexpr int SettleMs = 20;

// Ends a blocked TIOCMIWAIT, which closing the descriptor from another thread does not.
int wakeSignal()
{
    return SIGRTMIN + 3;
}

void ignoreWakeSignal(int)
{
}

void installWakeHandler()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Without SA_RESTART the wait returns EINTR instead of resuming.
        struct sigaction action = {};
        action.sa_handler = ignoreWakeSignal;
        sigemptyset(&action.sa_mask);
        sigaction(wakeSignal(), &action, nullptr);
    });
}

bool levelOf(int bits, int lineBit)
{
    // QSerialPort counts LE as DSR too; both ways of reading must agree.
    const int counted = lineBit == TIOCM_DSR ? (TIOCM_DSR | TIOCM_LE) : lineBit;
    return bits & counted;
}

} // namespace

LineEdgeWaiter::LineEdgeWaiter(QObject *parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, &LineEdgeWaiter::settled);
}

LineEdgeWaiter::~LineEdgeWaiter()
{
    stop();
}

void LineEdgeWaiter::start(int fd, int lineBit, bool level)
{
    stop();
    m_fd = fd;
    m_lineBit = lineBit;
    m_level = level;
    m_lineLevel.store(level);
    m_stopping.store(false);
    m_finished.store(false);
    m_posted.store(false);
    m_outcome.store(Waiting);
    const unsigned generation = ++m_generation;
    installWakeHandler();
    try {
        m_thread = std::thread([this, fd, lineBit, generation] { run(fd, lineBit, generation); });
    } catch (const std::system_error &) {
        // No thread, no edge: the owner's reads carry on alone.
        m_fd = -1;
    }
}

void LineEdgeWaiter::stop()
{
    if (!m_thread.joinable())
        return;
    m_stopping.store(true);
    // A signal that lands just before the thread blocks is lost; it goes again until the
    // thread is gone.
    while (!m_finished.load()) {
        pthread_kill(m_thread.native_handle(), wakeSignal());
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    m_thread.join();
    m_settle.stop();
    ++m_generation;
    m_fd = -1;
}

bool LineEdgeWaiter::isActive() const
{
    return m_thread.joinable() && !m_stopping.load() && m_outcome.load() == Waiting;
}

void LineEdgeWaiter::confirm(bool level)
{
    if (m_settle.isActive() || level == m_level)
        return;
    m_level = level;
    m_settle.start();
}

void LineEdgeWaiter::setEdgeHandler(std::function<void()> handler)
{
    m_onEdge = std::move(handler);
}

void LineEdgeWaiter::setHangUpHandler(std::function<void()> handler)
{
    m_onHangUp = std::move(handler);
}

void LineEdgeWaiter::run(int fd, int lineBit, unsigned generation)
{
    // Only the wake signal stops here; the program's own handlers run on other threads.
    sigset_t mask;
    sigfillset(&mask);
    for (const int kept : {wakeSignal(), SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        sigdelset(&mask, kept);
    pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    // This thread only blocks, and runs the moment the line moves, whatever the desktop
    // does. An edge while it asks is in the first read below.
    RealtimeScheduling::request();

    int outcome = Waiting;
    while (!m_stopping.load()) {
        int bits = 0;
        if (::ioctl(fd, TIOCMGET, &bits) == 0) {
            m_lineLevel.store(levelOf(bits, lineBit));
            post(generation);
        } else if (errno != EINTR) {
            outcome = errno == EIO ? HungUp : Failed;
            break;
        }
        if (m_stopping.load())
            break;
        if (::ioctl(fd, TIOCMIWAIT, static_cast<unsigned long>(lineBit)) == 0 || errno == EINTR)
            continue;
        if (errno == EINVAL || errno == ENOTTY)
            outcome = Refused;
        else
            outcome = errno == EIO ? HungUp : Failed;
        break;
    }
    m_outcome.store(outcome);
    if (outcome != Waiting)
        post(generation);
    m_finished.store(true);
}

void LineEdgeWaiter::post(unsigned generation)
{
    // One call queued at a time: a burst of bounces costs the owner's thread one wake-up,
    // which then reads the latest level.
    if (m_posted.exchange(true))
        return;
    // Straight to the member, no lambda between: one frame fewer on every edge.
    QMetaObject::invokeMethod(this, "woken", Qt::QueuedConnection, Q_ARG(unsigned, generation));
}

void LineEdgeWaiter::woken(unsigned generation)
{
    if (generation != m_generation || !m_thread.joinable())
        return;
    m_posted.store(false);
    switch (m_outcome.load()) {
    case HungUp:
        if (m_onHangUp)
            m_onHangUp();
        return;
    case Refused:
    case Failed:
        return;
    default:
        break;
    }
    // Act on the first edge; the bounces after it are left to the settle's read.
    if (m_settle.isActive())
        return;
    m_settle.start();
    const bool level = m_lineLevel.load();
    if (level == m_level)
        return;
    m_level = level;
    if (m_onEdge)
        m_onEdge();
}

void LineEdgeWaiter::settled()
{
    // Read here rather than taken from the thread: a change between the thread's read and
    // its next wait never wakes it.
    bool level = false;
    if (!isActive() || !readLines(level) || level == m_level)
        return;
    m_level = level;
    m_settle.start();
    if (m_onEdge)
        m_onEdge();
}

bool LineEdgeWaiter::readLines(bool &level) const
{
    int bits = 0;
    if (::ioctl(m_fd, TIOCMGET, &bits) != 0)
        return false;
    level = levelOf(bits, m_lineBit);
    return true;
}
