#pragma once

#include <QString>

class QWidget;
class MessageBoxes;

// Window placement and help.
namespace basPTT {

// Puts the window into (true) or out of the always-on-top band where it stands, the
// same size, shown and not activated.
void SetOnTop(QWidget &window, bool flag);

// The rig-control application's help at the footswitch topic, or the wiring box.
void ShowHelp(MessageBoxes &boxes);

void ShowWiringHelp(MessageBoxes &boxes);
QString wiringText();

} // namespace basPTT
