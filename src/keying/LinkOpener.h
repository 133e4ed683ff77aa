// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>

// Opens and drops the TCP command link as OPEN changes. The footswitch holds one; the
// TCP connector is the real thing.
class LinkOpener
{
public:
    virtual ~LinkOpener() = default;
    // False when the link was not opened; error says why, for the operator.
    virtual bool connect(QString &error) = 0;
    // The socket's close report, run as a plain call: only the connected flag is cleared.
    virtual void markDisconnected() = 0;
};
