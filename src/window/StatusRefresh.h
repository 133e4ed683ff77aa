// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "core/LinkMode.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

// What the status refresh looks at.
struct StatusInputs
{
    bool openChecked = false;
    LinkMode link = LinkMode::Automation;
    bool tcpOptionSelected = false;
    bool autoPttChecked = false;
    bool linkConnected = false;
    // Asked of the serial port itself, not taken from the OPEN toggle.
    bool portOpen = false;
    // The PTT button made the last change.
    bool pttFromButton = false;
    QString serverHost;
    QString serverPort;
    qint16 portNumber = 0;
    // INPUTDEVICE as stored: while set, the port part names the pedal instead of the port.
    QString pedal;
};

// What the status refresh sets, every time, whether or not it changed.
struct StatusView
{
    bool txtComPortEnabled = true;
    bool txtPortEnabled = true;
    bool txtIPEnabled = true;
    bool optOleEnabled = true;
    bool optTcpEnabled = true;
    bool chkAUTOPTTEnabled = true;
    bool txtMacroEnabled = true;
    QColor portIndicator;
    // What the port indicator's colour means, in words for a screen reader.
    QString portIndicatorText;
    QString caption;
};

StatusView computeStatus(const StatusInputs &inputs);
