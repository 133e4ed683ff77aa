// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>
#include <QtGlobal>

// What the status refresh looks at.
struct StatusInputs
{
    bool openChecked = false;
    qint16 link = 0;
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
};

// What the status refresh sets, every time, whether or not it changed.
struct StatusView
{
    bool txtComPortEnabled = true;
    bool txtPortEnabled = true;
    bool txtIPEnabled = true;
    bool optOleEnabled = true;
    bool optTcpEnabled = true;
    // Left untouched when the link mode names neither link.
    bool setsLinkControls = false;
    bool chkAUTOPTTEnabled = true;
    bool txtMacroEnabled = true;
    quint32 portIndicator = 0;
    // What the port indicator's colour means, in words for a screen reader.
    QString portIndicatorText;
    QString caption;
};

StatusView computeStatus(const StatusInputs &inputs);
