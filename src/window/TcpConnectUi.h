// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "keying/TcpConnector.h"

struct GorvikState;
class BusyPointer;
class QLineEdit;
class QWidget;

// The desktop side of the TCP connect: the event pump, the pointer, and the dialog.
class TcpConnectUi : public ConnectUi
{
public:
    TcpConnectUi(GorvikState &state, BusyPointer &pointer, QLineEdit &mainHost, QLineEdit &mainPort,
                 QWidget *mainWindow);

    void pumpEvents() override;
    void setBusyPointer(bool busy) override;
    void showConnectFailure() override;

private:
    GorvikState &m_state;
    BusyPointer &m_pointer;
    QLineEdit &m_mainHost;
    QLineEdit &m_mainPort;
    QWidget *m_mainWindow;
};
