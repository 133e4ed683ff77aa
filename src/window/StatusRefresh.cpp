// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "StatusRefresh.h"

#include "core/Colours.h"
#include "core/Conversions.h"

#include <QCoreApplication>

namespace {
// The translations' context for the status line.
struct StatusLine
{
    Q_DECLARE_TR_FUNCTIONS(StatusLine)
};
} // namespace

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

    if (in.link == LinkMode::Automation) {
        view.chkAUTOPTTEnabled = true;
        view.txtMacroEnabled = !in.autoPttChecked;
    } else {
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

    // The link part and the port part are one line; each translates as a whole.
    const QString number = Conversions::decimalText(qint64(in.portNumber));
    if (in.link == LinkMode::Automation) {
        view.caption = in.openChecked ? StatusLine::tr("OLE Link - PORT %1: OPEN").arg(number)
                                      : StatusLine::tr("OLE Link - PORT%1: CLOSED").arg(number);
    } else if (in.linkConnected) {
        view.caption = in.openChecked ? StatusLine::tr("TCP: %1 Port %2 - PORT %3: OPEN")
                                            .arg(in.serverHost, in.serverPort, number)
                                      : StatusLine::tr("TCP: %1 Port %2 - PORT%3: CLOSED")
                                            .arg(in.serverHost, in.serverPort, number);
    } else {
        view.caption = in.openChecked
                           ? StatusLine::tr("TCP Disconnected - PORT %1: OPEN").arg(number)
                           : StatusLine::tr("TCP Disconnected - PORT%1: CLOSED").arg(number);
    }
    return view;
}
