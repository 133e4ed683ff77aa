// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "StatusRefresh.h"

#include "core/Colours.h"
#include "core/Conversions.h"
#include "core/GorvikState.h"

#include <QCoreApplication>

StatusView computeStatus(const StatusInputs &in)
{
    StatusView view;

    const bool editable = !in.openChecked;
    view.txtComPortEnabled = editable;
    view.txtPortEnabled = editable;
    view.txtIPEnabled = editable;
    view.optOleEnabled = editable;
    view.optTcpEnabled = editable;

    if (in.link == LINK_OLE) {
        view.setsLinkControls = true;
        view.chkAUTOPTTEnabled = true;
        view.txtMacroEnabled = !in.autoPttChecked;
    } else if (in.link == LINK_TCP) {
        view.setsLinkControls = true;
        view.chkAUTOPTTEnabled = false;
        view.txtMacroEnabled = true;
    }

    // The address is only worth editing for the TCP link.
    if (!in.openChecked) {
        view.txtPortEnabled = in.tcpOptionSelected;
        view.txtIPEnabled = in.tcpOptionSelected;
    }

    if (!in.portOpen) {
        view.portIndicator = Colours::ButtonFace;
        view.portIndicatorText = QCoreApplication::translate("StatusView", "Port closed");
    } else if (in.pttFromButton) {
        view.portIndicator = Colours::Yellow;
        view.portIndicatorText =
            QCoreApplication::translate("StatusView", "Manual PTT holds the footswitch");
    } else {
        view.portIndicator = Colours::Green;
        view.portIndicatorText = QCoreApplication::translate("StatusView", "Port open");
    }

    QString link;
    if (in.link == LINK_OLE)
        link = QStringLiteral("OLE Link");
    else if (in.link == LINK_TCP && in.linkConnected)
        link = QStringLiteral("TCP: ") + in.serverHost + QStringLiteral(" Port ") + in.serverPort;
    else if (in.link == LINK_TCP)
        link = QStringLiteral("TCP Disconnected");

    const QString number = Conversions::decimalText(qint64(in.portNumber));
    const QString port = in.openChecked
                             ? QStringLiteral(" - PORT ") + number + QStringLiteral(": OPEN")
                             : QStringLiteral(" - PORT") + number + QStringLiteral(": CLOSED");
    view.caption = link + port;
    return view;
}
