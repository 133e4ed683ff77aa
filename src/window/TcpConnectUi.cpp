// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "TcpConnectUi.h"

#include "core/BusyPointer.h"
#include "frmPTTTCPConnect.h"

#include <QCoreApplication>

TcpConnectUi::TcpConnectUi(GorvikState &state, BusyPointer &pointer, QLineEdit &mainHost,
                           QLineEdit &mainPort, QWidget *mainWindow)
    : m_state(state), m_pointer(pointer), m_mainHost(mainHost), m_mainPort(mainPort),
      m_mainWindow(mainWindow)
{
}

void TcpConnectUi::pumpEvents()
{
    QCoreApplication::processEvents();
}

void TcpConnectUi::setBusyPointer(bool busy)
{
    m_pointer.set(busy);
}

void TcpConnectUi::showConnectFailure()
{
    // Made afresh for every failure, so it always shows the latest address.
    frmPTTTCPConnect dialog(m_state, m_pointer, m_mainHost, m_mainPort, m_mainWindow);
    dialog.exec();
}
