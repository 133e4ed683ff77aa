// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "WineRegistry.h"

#include <QString>

class SettingsStore;

// The rig-control application's own settings that the help needs. It runs under Wine
// and keeps them in the prefix's registry; a store that Gorvik reads directly, the
// per-user settings under the application name "Ostrel", stands in for a key that the
// registry lacks.
class CorvaneSettings
{
public:
    // winePrefix: the Wine prefix whose user.reg holds the registry's current user.
    CorvaneSettings(SettingsStore &store, const QString &winePrefix);

    // "Preferences" "Language", "English" when absent.
    QString language() const;
    // "Setup" "AppPath", "C:\Program Files\Corvane" when absent.
    QString installFolder() const;

private:
    QString read(const QString &section, const QString &key, const QString &defaultText) const;

    SettingsStore &m_store;
    WineRegistry m_registry;
};
