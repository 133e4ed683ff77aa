// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QMetaType>

// What the PTT indicator shows: what the rig was last successfully told, and whether a
// receive meant for it has not reached it yet, so that it may still be transmitting.
enum class PttState
{
    Receive,
    Transmit,
    // Told transmit, then receive could not be delivered: the program keeps trying.
    ReceiveNotDelivered,
};

Q_DECLARE_METATYPE(PttState)
