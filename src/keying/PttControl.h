// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>

// Keys and unkeys the rig on the chosen link. The footswitch holds one; the dispatch is
// the real thing.
class PttControl
{
public:
    virtual ~PttControl() = default;
    // True once the rig was told; on a link error nothing changes and error says why.
    virtual bool setPtt(bool keyed, QString &error) = 0;
    // Before the program stops using the link: a rig it keyed there is told receive
    // first. True when nothing was keyed or the unkey went out.
    virtual bool releaseLink(QString &error) = 0;
};
