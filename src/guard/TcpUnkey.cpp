// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "TcpUnkey.h"

#include "Deadline.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

std::string peerName(int socket)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(socket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return "the rig server";
    char host[INET6_ADDRSTRLEN] = "?";
    unsigned port = 0;
    if (address.ss_family == AF_INET) {
        const auto *v4 = reinterpret_cast<const sockaddr_in *>(&address);
        ::inet_ntop(AF_INET, &v4->sin_addr, host, sizeof host);
        port = ntohs(v4->sin_port);
        return "the rig server " + std::string(host) + ':' + std::to_string(port);
    }
    if (address.ss_family == AF_INET6) {
        const auto *v6 = reinterpret_cast<const sockaddr_in6 *>(&address);
        ::inet_ntop(AF_INET6, &v6->sin6_addr, host, sizeof host);
        port = ntohs(v6->sin6_port);
        return "the rig server [" + std::string(host) + "]:" + std::to_string(port);
    }
    return "the rig server";
}

// Waits until the socket is ready for the given events or the deadline passes.
bool waitFor(int socket, short events, const Deadline &deadline)
{
    for (;;) {
        pollfd ready{socket, events, 0};
        const int result = ::poll(&ready, 1, deadline.remainingMs());
        if (result > 0)
            return true;
        if (result == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

namespace TcpUnkey {

std::string send(int socket, const std::string &bytes, int timeoutMs)
{
    const std::string peer = peerName(socket);
    const std::string count = std::to_string(bytes.size());
    const Deadline deadline(timeoutMs);
    std::size_t sent = 0;
    // The socket is the program's and non-blocking; wait for room rather than give up.
    while (sent < bytes.size()) {
        const ssize_t n =
            ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0) {
            sent += std::size_t(n);
            continue;
        }
        if (errno == EINTR)
            continue;
        if ((errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(socket, POLLOUT, deadline))
            continue;
        const int error = errno == EAGAIN || errno == EWOULDBLOCK ? ETIMEDOUT : errno;
        return "could not send the " + count + " receive bytes to " + peer + " (" +
               std::to_string(sent) + " went): " + std::strerror(error);
    }
    return "sent the " + count + " receive bytes to " + peer;
}

void finish(int socket, int timeoutMs)
{
    ::shutdown(socket, SHUT_WR);
    const Deadline deadline(timeoutMs);
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n == 0)
            break;
        if (n > 0 || errno == EINTR)
            continue;
        if ((errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(socket, POLLIN, deadline))
            continue;
        break;
    }
    ::close(socket);
}

} // namespace TcpUnkey
