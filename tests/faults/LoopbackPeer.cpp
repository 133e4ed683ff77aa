// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "LoopbackPeer.h"

#include <QList>

#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int PollStepMs = 20;
constexpr qint64 ChunkBytes = 1024 * 1024;

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

// No lingering: the close sends a reset instead of an orderly end.
void resetOnClose(int connection)
{
    const linger reset{1, 0};
    ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
}

} // namespace

LoopbackPeer::LoopbackPeer(Behaviour behaviour, qint64 floodBytes)
    : m_behaviour(behaviour), m_floodBytes(floodBytes)
{
}

LoopbackPeer::~LoopbackPeer()
{
    stop();
}

bool LoopbackPeer::start(QString *error)
{
    const auto fail = [this, error](const char *what) {
        if (error)
            *error = systemError(what);
        stop();
        return false;
    };

    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_listener < 0)
        return fail("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        return fail("bind");
    if (::listen(m_listener, 8) != 0)
        return fail("listen");
    socklen_t length = sizeof address;
    if (::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return fail("getsockname");
    m_port = ntohs(address.sin_port);
    m_stopping = false;
    m_thread = std::thread([this] { run(); });
    return true;
}

void LoopbackPeer::stop()
{
    m_stopping = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listener >= 0)
        ::close(m_listener);
    m_listener = -1;
}

QByteArray LoopbackPeer::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

bool LoopbackPeer::waitFor(int fd, short events)
{
    pollfd entry{fd, events, 0};
    while (!m_stopping) {
        const int ready = ::poll(&entry, 1, PollStepMs);
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
    return false;
}

void LoopbackPeer::run()
{
    // Connections this peer holds open until it stops.
    QList<int> held;
    while (waitFor(m_listener, POLLIN)) {
        const int connection =
            ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0)
            continue;
        ++m_accepted;
        if (m_behaviour == Behaviour::NeverRead) {
            held << connection;
            ++m_done;
            continue;
        }
        serve(connection);
    }
    for (const int connection : std::as_const(held))
        ::close(connection);
}

void LoopbackPeer::serve(int connection)
{
    switch (m_behaviour) {
    case Behaviour::CloseAtOnce:
        break;
    case Behaviour::ResetAtOnce:
        resetOnClose(connection);
        break;
    case Behaviour::ResetAfterFirstBytes:
        if (waitFor(connection, POLLIN)) {
            char bytes[4096];
            const ssize_t count = ::recv(connection, bytes, sizeof bytes, 0);
            if (count > 0) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_received.append(bytes, count);
            }
            resetOnClose(connection);
        }
        break;
    case Behaviour::Flood:
        flood(connection);
        break;
    case Behaviour::NeverRead:
        return;
    }
    ::close(connection);
    ++m_done;
}

void LoopbackPeer::flood(int connection)
{
    const QByteArray chunk(ChunkBytes, 'F');
    qint64 left = m_floodBytes;
    while (left > 0 && waitFor(connection, POLLOUT)) {
        const ssize_t written =
            ::send(connection, chunk.constData(), size_t(qMin(left, ChunkBytes)), MSG_NOSIGNAL);
        if (written < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return;
        }
        left -= written;
        m_sent += written;
    }
}
