// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "Help.h"

#include "CorvaneSettings.h"
#include "HelpPath.h"
#include "HelpViewer.h"
#include "WinePath.h"
#include "WiringInformation.h"
#include "core/MessageBoxes.h"

#include <QFileInfo>

namespace Help {

void showHelp(SettingsStore &store, MessageBoxes &boxes)
{
    // The registry and the drive letters of one and the same prefix.
    const QString prefix = WinePath::prefix();
    const QString windowsPath = HelpPath::helpFile(CorvaneSettings(store, prefix));
    const QString file = WinePath::toLocal(windowsPath, prefix);
    // A folder, or a path that cannot be looked at, is no help file.
    if (!QFileInfo(file).isFile()) {
        showWiringHelp(boxes);
        return;
    }
    // A viewer that cannot be started leaves nothing to show.
    HelpViewer::open(file, HelpPath::FootswitchTopic);
}

void showWiringHelp(MessageBoxes &boxes)
{
    boxes.information(WiringInformation::text());
}

} // namespace Help
