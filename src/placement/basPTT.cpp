#include "basPTT.h"

#include "app/MessageBoxes.h"

#include <QWidget>
#include <QWindow>

namespace basPTT {

void SetOnTop(QWidget &window, bool flag)
{
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, flag);
    // Changing the flags on the native window keeps it: no re-creation, so no move,
    // no resize and no activation.
    window.overrideWindowFlags(flags);
    if (QWindow *handle = window.windowHandle())
        handle->setFlags(flags);
    if (!window.isVisible()) {
        const bool wasSet = window.testAttribute(Qt::WA_ShowWithoutActivating);
        window.setAttribute(Qt::WA_ShowWithoutActivating, true);
        window.show();
        window.setAttribute(Qt::WA_ShowWithoutActivating, wasSet);
    }
}

void ShowHelp(MessageBoxes &boxes)
{
    ShowWiringHelp(boxes);
}

QString wiringText()
{
    static const char *const lines[] = {
        "FOOTSWITCH (PTT) by Mordane",
        "RS232 WIRING:",
        "- R10K between (7)RTS, (6)DSR",
        "- PTT between (6)DSR, (4)DTR",
        "Select a valid com port (1-32)",
        "TRANSCEIVER:",
        "- OLE: Via Corvane (any rig)",
        "- TCP: Select IP and Port",
        "MACROS (defaults):",
        "- TX; TX Mode",
        "Click OPEN",
        "Option: Check AUTO (opens at startup)",
        "Clicking PTT disables the footswitch",
    };
    QString text;
    for (const char *line : lines)
        text += QLatin1String(line) + QStringLiteral("\r\n");
    return text;
}

void ShowWiringHelp(MessageBoxes &boxes)
{
    boxes.information(wiringText());
}

} // namespace basPTT
