// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "SettingsSaver.h"

#include "SettingsStore.h"
#include "StoredSettings.h"

SettingsSaver::SettingsSaver(SettingsStore &store) : m_store(store)
{
}

void SettingsSaver::readBack()
{
    m_saved.clear();
    for (const SettingWrite &write : settingsToWrite(SettingsSnapshot()))
        m_saved[write.key] = storedText(m_store, write.key);
}

bool SettingsSaver::save(const SettingsSnapshot &snapshot, QString *error)
{
    QList<SettingWrite> changed;
    for (const SettingWrite &write : settingsToWrite(snapshot)) {
        const auto saved = m_saved.find(write.key);
        if (saved == m_saved.end() || saved->second != write.text)
            changed << write;
    }
    if (changed.isEmpty())
        return true;
    for (const SettingWrite &write : std::as_const(changed))
        m_store.write(StoredSettingsKeys::Program, StoredSettingsKeys::SetupSection, write.key,
                      write.text);
    if (!m_store.sync(error))
        return false;
    for (const SettingWrite &write : std::as_const(changed))
        m_saved[write.key] = write.text;
    return true;
}
