// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "TcpKeepAlive.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace TcpKeepAlive {

namespace {

bool set(qintptr descriptor, int level, int option, int value, const char *name, QString *error)
{
    if (::setsockopt(int(descriptor), level, option, &value, sizeof value) == 0)
        return true;
    if (error)
        *error = QCoreApplication::translate("TcpKeepAlive", "Cannot set %1 on the TCP link: %2")
                     .arg(QLatin1String(name), QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

} // namespace

bool apply(qintptr descriptor, const Settings &settings, QString *error)
{
    return set(descriptor, SOL_SOCKET, SO_KEEPALIVE, 1, "SO_KEEPALIVE", error) &&
           set(descriptor, IPPROTO_TCP, TCP_KEEPIDLE, int(settings.idle.count()), "TCP_KEEPIDLE",
               error) &&
           set(descriptor, IPPROTO_TCP, TCP_KEEPINTVL, int(settings.interval.count()),
               "TCP_KEEPINTVL", error) &&
           set(descriptor, IPPROTO_TCP, TCP_KEEPCNT, settings.probes, "TCP_KEEPCNT", error) &&
           set(descriptor, IPPROTO_TCP, TCP_USER_TIMEOUT, int(settings.userTimeout.count()),
               "TCP_USER_TIMEOUT", error);
}

bool apply(qintptr descriptor, QString *error)
{
    return apply(descriptor, Settings{}, error);
}

} // namespace TcpKeepAlive
