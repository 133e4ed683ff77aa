// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

class MessageBoxes;
class SettingsStore;

namespace Help {

// The rig-control application's help file at the footswitch topic, in the language that
// application is set to; the wiring information when the file is not there. Nothing
// that fails on the way is reported.
void showHelp(SettingsStore &store, MessageBoxes &boxes);

// The wiring information box.
void showWiringHelp(MessageBoxes &boxes);

} // namespace Help
