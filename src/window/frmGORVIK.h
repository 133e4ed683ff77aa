// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "RunningInstance.h"
#include "core/BusyPointer.h"
#include "core/Clock.h"
#include "core/GorvikState.h"
#include "core/InstanceLock.h"
#include "core/SettingsStore.h"
#include "footswitch/Footswitch.h"
#include "footswitch/PortDirectory.h"
#include "keying/AutomationLink.h"
#include "keying/PttDispatch.h"
#include "keying/TcpConnector.h"
#include "keying/TcpLink.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;
class QRadioButton;
class MessageBoxes;
class SerialPortLine;
class TcpConnectUi;

namespace Ui {
class frmGORVIK;
}

// The main window. It owns the widgets and the shared state and wires the controls'
// events to the subsystems; the rules live in the subsystems.
class frmGORVIK : public QWidget, private KeyingPanel, private FootswitchPanel
{
    Q_OBJECT

public:
    explicit frmGORVIK(QWidget *parent = nullptr);
    ~frmGORVIK() override;

    // The load sequence: settings into the controls, the automation link, AUTO's open.
    void Form_Load();
    // The load got past the instance test: this copy is the one that runs.
    bool isLoaded() const { return m_loaded; }

    // The enables, the port indicator and the status line, from the state and controls.
    void refreshStatus() override;

    GorvikState &state() { return m_state; }
    Ui::frmGORVIK &form() { return *m_ui; }
    // Two-element control arrays, indexed as on the form.
    const std::array<QLineEdit *, 2> &txtMacro() const { return m_txtMacro; }
    const std::array<QRadioButton *, 2> &optTRX() const { return m_optTRX; }
    TcpLink &commandLink() { return m_tcp; }
    PttDispatch &dispatch() { return m_dispatch; }
    TcpConnector &connector() { return *m_connector; }
    QTimer &tmrPTT() { return m_tmrPTT; }
    // How much the form grew for the desktop's font; 1 when it fits as drawn.
    double formScale() const { return m_formScale; }

    // For tests: where the boxes go.
    void setMessageBoxes(MessageBoxes *boxes);
    void setClock(Clock *clock);
    // For tests: the serial ports that exist, in place of the system's.
    void setPortDirectory(PortDirectory *ports);
    BusyPointer &pointer() { return m_pointer; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void cmdPTT_Click();
    void optTRX_Click(int index);
    void chkAUTOPTT_Click();
    void cmdExit_Click();
    void cmdHelp_Click();
    void chkOnTop_Click();
    void chkOpen_Click();
    void tmrPTT_Timer();
    void txtComPort_Change();
    void txtIP_Change();
    void txtPort_Change();

private:
    void Form_Unload();
    void placeWindow(float topTwips, float leftTwips);
    // The first control in the tab order that can take the focus, as at a form's start,
    // never an option that is not selected; otherwise the first child (TOP) would take
    // it, and Space would toggle it.
    void focusFirstControl();
    void saveSettings();
    double dotsPerInch(Qt::Orientation orientation) const;
    // Keys or unkeys for a handler that has no recovery of its own: the operator sees
    // the link's error and the PTT state stays as it was before the handler.
    void setPttOrReport(bool keyed, bool stateBefore);

    // KeyingPanel
    bool autoPttChecked() const override;
    QString macroText(int index) const override;
    void setPttIndicator(quint32 colour) override;
    void setStatusLine(const QString &text) override;

    // FootswitchPanel
    bool openChecked() const override;
    void setOpenChecked(bool checked) override;
    void setAutoChecked(bool checked) override;
    QString comPortText() const override;
    void setPollRunning(bool running) override;
    void showError(const QString &text) override;
    std::optional<int> choosePort(const QString &text, const QStringList &ports) override;

    std::unique_ptr<Ui::frmGORVIK> m_ui;
    std::array<QLineEdit *, 2> m_txtMacro{};
    std::array<QRadioButton *, 2> m_optTRX{};

    GorvikState m_state;
    SettingsStore m_store;
    InstanceLock m_instanceLock;
    RunningInstance m_runningInstance;
    AutomationLink m_automation;
    TcpLink m_tcp;
    PttDispatch m_dispatch;
    BusyPointer m_pointer;
    SystemClock m_systemClock;
    std::unique_ptr<TcpConnectUi> m_connectUi;
    std::unique_ptr<TcpConnector> m_connector;
    QTimer m_tmrPTT;
    std::unique_ptr<MessageBoxes> m_ownBoxes;
    MessageBoxes *m_boxes = nullptr;
    std::unique_ptr<SerialPortLine> m_serial;
    std::unique_ptr<Footswitch> m_footswitch;
    SystemPortDirectory m_systemPorts{m_store};
    // No control shows them: read at start, handed to the footswitch, written back at exit.
    FootswitchSettingTexts m_footswitchSettings;

    double m_formScale = 1.0;
    // The load got past the instance test: the controls hold the stored settings.
    bool m_loaded = false;
    bool m_unloaded = false;
};
