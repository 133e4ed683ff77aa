// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "RigsimLog.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <unistd.h>

QByteArray RigsimLog::timestamp()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char text[40];
    const int length = std::snprintf(text, sizeof text, "%lld.%06ld",
                                     static_cast<long long>(now.tv_sec), now.tv_nsec / 1000);
    return QByteArray(text, length);
}

QByteArray RigsimLog::quoted(const QByteArray &bytes)
{
    static const char hex[] = "0123456789abcdef";
    QByteArray out;
    out.reserve(bytes.size() + 2);
    out += '"';
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += ch;
        } else if (byte >= 0x20 && byte <= 0x7e) {
            out += ch;
        } else {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0x0f];
        }
    }
    out += '"';
    return out;
}

void RigsimLog::write(const QByteArray &event)
{
    // A single write per line keeps lines whole for a reader polling the pipe, and
    // bypasses stdio buffering so the line is there the moment the event happened.
    const QByteArray line = timestamp() + ' ' + event + '\n';
    const char *data = line.constData();
    qsizetype left = line.size();
    while (left > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        data += written;
        left -= written;
    }
}
