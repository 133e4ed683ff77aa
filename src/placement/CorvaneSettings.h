#pragma once

#include <QString>

class SettingsStore;

// The rig-control application's own settings that the help needs, read from the
// per-user settings store under the application name "Ostrel".
class CorvaneSettings
{
public:
    explicit CorvaneSettings(SettingsStore &store) : m_store(store) {}

    // "Preferences" "Language", "English" when absent.
    QString language() const;
    // "Setup" "AppPath", "C:\Program Files\Corvane" when absent.
    QString installFolder() const;

private:
    QString read(const QString &section, const QString &key, const QString &defaultText) const;

    SettingsStore &m_store;
};
