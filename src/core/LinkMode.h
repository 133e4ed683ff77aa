// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QMetaType>

// Which way the rig is keyed. The values are what the settings file stores as LINK and
// the index of the window's link option.
enum class LinkMode
{
    Automation = 0,
    Tcp = 1,
};

Q_DECLARE_METATYPE(LinkMode)
