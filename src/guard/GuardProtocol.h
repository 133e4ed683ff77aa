// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <cstddef>

// What the program and its guard say to each other over their socket pair
// (AF_UNIX, SOCK_SEQPACKET): one datagram per message, its first byte the kind, the rest
// the payload. Both ends are built from the same tree, so the guard's first message names
// the version it speaks and the program refuses any other.
namespace GuardProtocol {

constexpr char Version = '2';
// The guard's end of the pair, where the program puts it before exec.
constexpr int Descriptor = 3;
// Enough for any command text; a datagram this size still fits the socket's buffer.
constexpr std::size_t MostPayloadBytes = 60000;
constexpr std::size_t MostMessageBytes = MostPayloadBytes + 1;

enum Kind : char
{
    // guard -> program, once it is ready: + Version.
    Ready = 'r',
    // the forked child -> program when exec failed: + errno as an int.
    ExecFailed = 'e',
    // + the receive bytes; the connected TCP socket rides along (SCM_RIGHTS).
    TcpSocket = 'T',
    // + the receive bytes for the socket the guard holds already.
    TcpBytes = 'B',
    // Close the TCP socket now: the program is closing its own.
    DropTcp = 'D',
    // + how, then the bus address, NUL, the rig command object's path, NUL, the receive
    // text (UTF-8). An empty address is the session bus.
    Automation = 'A',
    DropAutomation = 'a',
    Keyed = 'K',
    NotKeyed = 'U',
    // A shared page rides along (SCM_RIGHTS): its first byte, non-zero while the rig may be
    // keyed, stands in for Keyed and NotKeyed from then on, so that a press costs the
    // program one store and wakes nobody.
    KeyedFlag = 'F',
};

// How the automation link unkeys.
enum How : char
{
    SetRigPtt = 'P',
    SendRigCommand = 'C',
};

} // namespace GuardProtocol
