// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "PttControl.h"

#include <QString>
#include <QtGlobal>

struct GorvikState;
class AutomationLink;
class TcpLink;

// What keying reads from and shows on the main window.
class KeyingPanel
{
public:
    virtual ~KeyingPanel() = default;
    virtual bool autoPttChecked() const = 0;
    // 0: the receive command text, 1: the transmit command text, as typed.
    virtual QString macroText(int index) const = 0;
    virtual void setPttIndicator(quint32 colour) = 0;
    virtual void setStatusLine(const QString &text) = 0;
};

// Turns a PTT change into the action on the chosen link.
class PttDispatch : public PttControl
{
public:
    PttDispatch(GorvikState &state, KeyingPanel &panel, AutomationLink &automation, TcpLink &tcp);

    // Keys (true) or unkeys the rig, then records the state and colours the indicator.
    // On a link error nothing is recorded and error says why. Does nothing while loading.
    bool setPtt(bool keyed, QString &error) override;
    bool releaseLink(QString &error) override;

    // Moves to the other link, after releasing a rig keyed on this one. When that unkey
    // fails the link stays as it was, so the rig can still be released where it listens.
    bool changeLink(qint16 linkMode, QString &error);

    // Records a PTT state without telling the rig, for a handler that puts back what the
    // rig was last told; the indicator follows.
    void restoreState(bool keyed);

    // Sends the text as it stands over the TCP link, or notes "Disconnected".
    bool sendMacro(const QString &text, QString &error);

private:
    bool keyAutomation(bool keyed, QString &error);

    GorvikState &m_state;
    KeyingPanel &m_panel;
    AutomationLink &m_automation;
    TcpLink &m_tcp;
};
