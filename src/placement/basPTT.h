#pragma once

class QWidget;
class MessageBoxes;
class SettingsStore;

// Window placement and help.
namespace basPTT {

// Puts the window into (true) or out of (false) the always-on-top band, on top of the
// windows of its band, where it stands and at its size; shown, and not activated.
void SetOnTop(QWidget &window, bool flag);

// The rig-control application's help file at the footswitch topic, in the language that
// application is set to; the wiring information when the file is not there. Nothing
// that fails on the way is reported.
void ShowHelp(SettingsStore &store, MessageBoxes &boxes);

// The wiring information box.
void ShowWiringHelp(MessageBoxes &boxes);

} // namespace basPTT
