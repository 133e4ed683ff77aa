// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "TcpAttempt.h"

#include <QHostInfo>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace {

bool toSocketAddress(const QHostAddress &address, quint16 port, sockaddr_storage &storage,
                     socklen_t &size)
{
    storage = {};
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        auto &in = reinterpret_cast<sockaddr_in &>(storage);
        in.sin_family = AF_INET;
        in.sin_port = htons(port);
        in.sin_addr.s_addr = htonl(address.toIPv4Address());
        size = sizeof in;
        return true;
    }
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto &in6 = reinterpret_cast<sockaddr_in6 &>(storage);
        in6.sin6_family = AF_INET6;
        in6.sin6_port = htons(port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(&in6.sin6_addr, &bytes, sizeof in6.sin6_addr);
        // A link-local address names its interface by number or by name.
        const QString scope = address.scopeId();
        bool numbered = false;
        in6.sin6_scope_id = scope.toUInt(&numbered);
        if (!numbered && !scope.isEmpty())
            in6.sin6_scope_id = ::if_nametoindex(scope.toLocal8Bit().constData());
        size = sizeof in6;
        return true;
    }
    return false;
}

} // namespace

TcpAttempt::TcpAttempt(QObject *parent) : QObject(parent)
{
    m_writable.setEnabled(false);
    connect(&m_writable, &QSocketNotifier::activated, this, &TcpAttempt::writable);
    m_failure.setSingleShot(true);
    m_failure.setInterval(0);
    connect(&m_failure, &QTimer::timeout, this, [this] { emit failed(m_reason); });
}

TcpAttempt::~TcpAttempt()
{
    cancel();
}

void TcpAttempt::start(const QString &host, quint16 port)
{
    cancel();
    m_port = port;
    // The reason when no address is there to try; a failed look-up gives its own.
    m_reason = qt_error_string(EHOSTUNREACH);
    QHostAddress literal;
    if (literal.setAddress(host)) {
        m_addresses = {literal};
        connectNext();
        return;
    }
    m_lookupId = QHostInfo::lookupHost(host, this, &TcpAttempt::resolved);
}

void TcpAttempt::cancel()
{
    if (m_lookupId != -1)
        QHostInfo::abortHostLookup(std::exchange(m_lookupId, -1));
    closePending();
    m_addresses.clear();
    m_failure.stop();
}

void TcpAttempt::resolved(const QHostInfo &info)
{
    if (info.lookupId() != m_lookupId)
        return;
    m_lookupId = -1;
    if (info.error() == QHostInfo::NoError)
        m_addresses = info.addresses();
    else
        m_reason = info.errorString();
    connectNext();
}

void TcpAttempt::connectNext()
{
    while (!m_addresses.isEmpty()) {
        sockaddr_storage address;
        socklen_t size = 0;
        if (!toSocketAddress(m_addresses.takeFirst(), m_port, address, size))
            continue;
        const int fd = ::socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            m_reason = qt_error_string(errno);
            continue;
        }
        // Asked once: what the system says when it is writable is the answer, and the
        // connect is never called again on it.
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), size) == 0 ||
            errno == EINPROGRESS || errno == EINTR) {
            m_pending = fd;
            m_writable.setSocket(fd);
            m_writable.setEnabled(true);
            return;
        }
        m_reason = qt_error_string(errno);
        ::close(fd);
    }
    m_failure.start();
}

void TcpAttempt::writable()
{
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(m_pending, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
        error = errno;
    m_writable.setEnabled(false);
    const int fd = std::exchange(m_pending, -1);
    if (error == 0) {
        emit connected(fd);
        return;
    }
    m_reason = qt_error_string(error);
    ::close(fd);
    connectNext();
}

void TcpAttempt::closePending()
{
    if (m_pending == -1)
        return;
    m_writable.setEnabled(false);
    ::close(std::exchange(m_pending, -1));
}
