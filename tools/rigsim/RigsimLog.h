// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QByteArray>

// One line per event on stdout, written at once and stamped with CLOCK_MONOTONIC so that
// other processes on the machine can set their own clock readings against it.
class RigsimLog
{
public:
    static QByteArray timestamp();
    // Bytes in double quotes, readable whatever they hold.
    static QByteArray quoted(const QByteArray &bytes);
    static void write(const QByteArray &event);
};
