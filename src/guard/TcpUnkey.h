// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <string>

// The unkey on the TCP link: the receive bytes on the very connection the program keyed
// on, which the server knows as the program's.
namespace TcpUnkey {

// Sends the bytes. Says what was done, e.g. "sent the 4 receive bytes to the rig server
// 127.0.0.1:4532".
std::string send(int socket, const std::string &bytes, int timeoutMs);

// Ends the connection after the bytes sent: ends the sending side, reads and drops what
// the server still says until it closes or time runs out, then closes. A socket closed
// with unread bytes ends in a reset, which can cost the server the bytes just sent.
// Only for a connection nobody else holds any more.
void finish(int socket, int timeoutMs);

} // namespace TcpUnkey
