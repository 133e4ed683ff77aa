// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "WireProbe.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int MaxClients = 8;

qint64 nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

// What a client has sent so far that may still be the head of a command.
struct Client
{
    int fd = -1;
    char tail[2] = {};
    int tailLength = 0;
};

} // namespace

WireProbe::WireProbe() : m_arrivals(Capacity)
{
}

WireProbe::~WireProbe()
{
    if (m_thread.joinable()) {
        const char stop = 0;
        [[maybe_unused]] const ssize_t written = ::write(m_wake[1], &stop, 1);
        m_thread.join();
    }
    for (const int fd : {m_listener, m_wake[0], m_wake[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool WireProbe::start(int realtimePriority, QString *error)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
        ::listen(m_listener, MaxClients) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0 ||
        ::pipe2(m_wake, O_CLOEXEC) != 0) {
        if (error)
            *error = systemError("wire probe");
        return false;
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this, realtimePriority] { run(realtimePriority); });
    while (m_priority.load() < 0)
        std::this_thread::yield();
    return true;
}

QString WireProbe::scheduling() const
{
    const int priority = m_priority.load();
    return priority > 0 ? QStringLiteral("SCHED_FIFO %1").arg(priority)
                        : QStringLiteral("SCHED_OTHER");
}

QList<WireProbe::Arrival> WireProbe::arrivalsSince(qint64 mark) const
{
    QList<Arrival> arrivals;
    const qint64 end = count();
    for (qint64 i = std::max<qint64>(mark, 0); i < end; ++i)
        arrivals.append(m_arrivals[size_t(i)]);
    return arrivals;
}

void WireProbe::record(qint64 now, bool keyed)
{
    const qint64 index = m_count.load(std::memory_order_relaxed);
    if (index >= Capacity)
        return;
    m_arrivals[size_t(index)] = Arrival{now, keyed};
    m_count.store(index + 1, std::memory_order_release);
}

void WireProbe::run(int realtimePriority)
{
    int granted = 0;
    if (realtimePriority > 0) {
        sched_param param{};
        param.sched_priority = realtimePriority;
        if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0)
            granted = realtimePriority;
    }
    m_priority.store(granted);

    Client clients[MaxClients];
    pollfd polled[MaxClients + 2];
    char buffer[4096];
    for (;;) {
        polled[0] = {m_wake[0], POLLIN, 0};
        polled[1] = {m_listener, POLLIN, 0};
        for (int i = 0; i < MaxClients; ++i)
            polled[i + 2] = {clients[i].fd, POLLIN, 0};
        if (::poll(polled, MaxClients + 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // The moment of arrival: before any other work of this round.
        const qint64 now = nowNs();
        if (polled[0].revents)
            return;
        for (int i = 0; i < MaxClients; ++i) {
            Client &client = clients[i];
            if (client.fd < 0 || !polled[i + 2].revents)
                continue;
            const ssize_t got = ::recv(client.fd, buffer + 2, sizeof buffer - 2, 0);
            if (got <= 0) {
                ::close(client.fd);
                client = Client{};
                continue;
            }
            // A command split between two reads counts when its end comes.
            const int head = client.tailLength;
            std::memcpy(buffer + 2 - head, client.tail, size_t(head));
            const char *bytes = buffer + 2 - head;
            const ssize_t size = got + head;
            for (ssize_t at = 0; at + 2 < size; ++at) {
                if (bytes[at + 1] == 'X' && bytes[at + 2] == ';' &&
                    (bytes[at] == 'T' || bytes[at] == 'R'))
                    record(now, bytes[at] == 'T');
            }
            client.tailLength = int(std::min<ssize_t>(size, 2));
            std::memcpy(client.tail, bytes + size - client.tailLength, size_t(client.tailLength));
        }
        if (polled[1].revents) {
            const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            Client *free = nullptr;
            for (Client &client : clients) {
                if (client.fd < 0) {
                    free = &client;
                    break;
                }
            }
            if (fd >= 0 && free) {
                free->fd = fd;
                m_connections.fetch_add(1);
            } else if (fd >= 0) {
                ::close(fd);
            }
        }
    }
}
