#include "PttDispatch.h"

#include "AutomationLink.h"
#include "TcpLink.h"
#include "app/Colours.h"
#include "app/Conversions.h"
#include "app/GorvikState.h"

PttDispatch::PttDispatch(GorvikState &state, KeyingPanel &panel, AutomationLink &automation,
                         TcpLink &tcp)
    : m_state(state), m_panel(panel), m_automation(automation), m_tcp(tcp)
{
}

bool PttDispatch::keyAutomation(bool NewState, QString &error)
{
    // The service may have been missing at start; it may be there by now.
    if (!m_automation.hasRigLink() && !m_automation.create(error))
        return false;
    if (m_panel.autoPttChecked())
        return m_automation.SetRigPTT(NewState ? 1 : 0, error);
    const QString text = Conversions::trimSpaces(m_panel.macroText(NewState ? 1 : 0));
    return m_automation.SendRigCommand(AutomationLink::RigCommandCode, 0, 0, 0, text, error);
}

bool PttDispatch::SetPTT(bool NewState, QString &error)
{
    if (m_state.Loading)
        return true;

    bool sent = true;
    if (m_state.LinkMode == LINK_OLE)
        sent = keyAutomation(NewState, error);
    else if (m_state.LinkMode == LINK_TCP)
        sent = SendMacro(m_panel.macroText(NewState ? 1 : 0), error);
    if (!sent)
        return false;

    m_state.PTTState = NewState;
    m_panel.setPttIndicator(m_state.PTTState ? Colours::Red : Colours::ButtonFace);
    return true;
}

bool PttDispatch::SendMacro(const QString &Macro, QString &error)
{
    if (!m_state.TCPConnected) {
        m_panel.setStatusLine(QStringLiteral("Disconnected"));
        return true;
    }
    return m_tcp.send(Macro, error);
}
