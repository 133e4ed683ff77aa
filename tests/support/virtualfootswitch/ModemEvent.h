// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>
#include <QtGlobal>

// One entry of a virtual footswitch's log, as the preload library wrote it.
struct ModemEvent
{
    enum Kind
    {
        Open,    // a process opened the port; Linux raises DTR and RTS there
        Close,   // a process closed one of its descriptors of the port
        Dtr,     // value: the level DTR was set to
        Rts,     // value: the level RTS was set to
        DsrRead, // value: the input line's level the reader got (DSR unless rewired)
        Switch,  // value: 1 pressed, 0 released
        HangUp,  // the test hung the line up
    };

    Kind kind = Open;
    int value = 0;
    // CLOCK_MONOTONIC, comparable across processes and with VirtualFootswitch::monotonicNs().
    qint64 monotonicNs = 0;

    // "open", "close", "dtr 1", "rts 0", "dsr 1", "press", "release", "hangup": lets a
    // test compare a whole log at once and print it readably when it differs.
    QString text() const;
};
