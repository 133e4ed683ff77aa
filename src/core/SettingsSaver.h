// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>

#include <map>
#include <optional>

class SettingsStore;
struct SettingsSnapshot;

// Saves the operator's settings whenever the window asks, as often as it likes: only the
// keys whose text differs from what the file held or was last given go out, and nothing
// at all when none does. So the file is not rewritten for nothing, and a key edited by
// hand while the program runs keeps its text until that setting changes in the window.
class SettingsSaver
{
public:
    explicit SettingsSaver(SettingsStore &store);

    // What the file holds now; at the load, before any save.
    void readBack();
    // Writes what differs and syncs the store. False, with a reason, when the file could
    // not be written: the texts then count as unsaved and go out again at the next save.
    bool save(const SettingsSnapshot &snapshot, QString *error);

private:
    SettingsStore &m_store;
    // By key: the text the file holds, nothing when it lacks the key.
    std::map<QString, std::optional<QString>> m_saved;
};
