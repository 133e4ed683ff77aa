// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>
#include <QtGlobal>

constexpr qint16 LINK_OLE = 0;
constexpr qint16 LINK_TCP = 1;

// What the window's handlers share. The window owns the one instance and hands it
// by reference to the subsystems; nothing else keeps state of its own.
struct GorvikState
{
    // Rig server address as typed, kept trimmed by its writers.
    QString TCPHost;
    QString TCPPort;
    // The footswitch port number as the status line shows it.
    qint16 ComPortNum = 0;
    bool TCPConnected = false;
    // The connection-failure dialog was left with OK.
    bool RetryConnect = false;
    // The OPEN handler is running; nested runs do nothing.
    bool OpenBusy = false;
    qint16 AutoOpen = 0;
    qint16 LinkMode = LINK_OLE;

    // True while transmitting: the PTT state last handed to the rig.
    bool PTTState = false;
    // The last PTT change came from the PTT button: the footswitch waits until it agrees.
    bool ManualPTT = false;
    // The load handler is running: no PTT change goes out.
    bool Loading = false;
};
