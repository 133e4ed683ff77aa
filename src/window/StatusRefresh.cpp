// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "StatusRefresh.h"

#include "core/Colours.h"
#include "core/Conversions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// The translations' context for the status line.
struct StatusLine
{
    Q_DECLARE_TR_FUNCTIONS(StatusLine)
};

// The pedal as the line has room for it: udev's by-id name without its bus and event
// parts ("PCsensor_FootSwitch" of usb-PCsensor_FootSwitch-event-kbd), else the node's name.
QString pedalName(const QString &path)
{
    static const QRegularExpression byId(
        QStringLiteral(R"(^(?:usb|bluetooth|serio|platform|pci)-(.+?)(?:-if\d+)?-event-\w+$)"));
    const QString name = QFileInfo(path).fileName();
    const QRegularExpressionMatch match = byId.match(name);
    return match.hasMatch() ? match.captured(1) : name;
}

// The caption with the pedal in the port's place.
QString pedalCaption(const StatusInputs &in)
{
    const QString pedal = pedalName(in.pedal.trimmed());
    if (in.link == LinkMode::Automation)
        return in.openChecked ? StatusLine::tr("OLE Link - PEDAL %1: OPEN").arg(pedal)
                              : StatusLine::tr("OLE Link - PEDAL %1: CLOSED").arg(pedal);
    if (in.linkConnected)
        return in.openChecked ? StatusLine::tr("TCP: %1 Port %2 - PEDAL %3: OPEN")
                                    .arg(in.serverHost, in.serverPort, pedal)
                              : StatusLine::tr("TCP: %1 Port %2 - PEDAL %3: CLOSED")
                                    .arg(in.serverHost, in.serverPort, pedal);
    return in.openChecked ? StatusLine::tr("TCP Disconnected - PEDAL %1: OPEN").arg(pedal)
                          : StatusLine::tr("TCP Disconnected - PEDAL %1: CLOSED").arg(pedal);
}

} // namespace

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
    if (!in.pedal.trimmed().isEmpty()) {
        view.caption = pedalCaption(in);
        return view;
    }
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
