// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "PttDispatch.h"

#include "AutomationLink.h"
#include "TcpLink.h"
#include "core/Colours.h"
#include "core/Conversions.h"
#include "core/GorvikState.h"

PttDispatch::PttDispatch(GorvikState &state, KeyingPanel &panel, AutomationLink &automation,
                         TcpLink &tcp)
    : m_state(state), m_panel(panel), m_automation(automation), m_tcp(tcp)
{
}

bool PttDispatch::keyAutomation(bool keyed, QString &error)
{
    // The service may have been missing at start; it may be there by now.
    if (!m_automation.hasRigLink() && !m_automation.create(error))
        return false;
    if (m_panel.autoPttChecked())
        return m_automation.setRigPtt(keyed ? 1 : 0, error);
    const QString text = Conversions::trimSpaces(m_panel.macroText(keyed ? 1 : 0));
    return m_automation.sendRigCommand(AutomationLink::RigCommandCode, 0, 0, 0, text, error);
}

bool PttDispatch::setPtt(bool keyed, QString &error)
{
    if (m_state.Loading)
        return true;

    bool sent = true;
    if (m_state.LinkMode == LINK_OLE)
        sent = keyAutomation(keyed, error);
    else if (m_state.LinkMode == LINK_TCP)
        sent = sendMacro(m_panel.macroText(keyed ? 1 : 0), error);
    if (!sent)
        return false;

    restoreState(keyed);
    return true;
}

bool PttDispatch::releaseLink(QString &error)
{
    return !m_state.PTTState || setPtt(false, error);
}

bool PttDispatch::changeLink(qint16 linkMode, QString &error)
{
    if (!releaseLink(error))
        return false;
    m_state.LinkMode = linkMode;
    return true;
}

void PttDispatch::restoreState(bool keyed)
{
    m_state.PTTState = keyed;
    m_panel.setPttIndicator(keyed ? Colours::Red : Colours::ButtonFace);
}

bool PttDispatch::sendMacro(const QString &text, QString &error)
{
    if (!m_state.TCPConnected) {
        m_panel.setStatusLine(QStringLiteral("Disconnected"));
        return true;
    }
    return m_tcp.send(text, error);
}
