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
    const QString windowsPath = HelpPath::helpFile(CorvaneSettings(store));
    const QString file = WinePath::toLocal(windowsPath, WinePath::prefix());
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
