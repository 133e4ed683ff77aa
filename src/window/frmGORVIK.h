// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "RunningInstance.h"
#include "core/BusyPointer.h"
#include "core/InstanceLock.h"
#include "core/LinkMode.h"
#include "core/PttState.h"
#include "core/SettingsStore.h"
#include "core/StoredSettings.h"
#include "footswitch/PortDirectory.h"
#include "setup/SetupDialog.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <QMap>

#include <array>
#include <memory>

class AfterFirstShow;
class Footswitch;
class GuardClient;
class Keyer;
class KeyingThread;
class MessageBoxes;
class OptionGroup;
class QLineEdit;
class QRadioButton;
class frmPTTTCPConnect;

namespace Ui {
class frmGORVIK;
}

// The main window. It owns the widgets, turns the operator's clicks and edits into the
// subsystems' slots and mirrors what they report; the rules live in the subsystems.
class frmGORVIK : public QWidget
{
    Q_OBJECT

public:
    explicit frmGORVIK(QWidget *parent = nullptr);
    ~frmGORVIK() override;

    // The load sequence: settings into the controls, the automation link; AUTO's open
    // follows once the window is shown.
    void Form_Load();
    // The load got past the instance test: this copy is the one that runs.
    bool isLoaded() const { return m_loaded; }
    // What the start leaves until the window is shown (AUTO's open) has run.
    bool isStarted() const;

    // The enables, the port indicator and the status line, from what the window mirrors.
    void refreshStatus();

    // The guard that unkeys the rig should the program die while keyed, handed to the
    // keyer; none when it could not start, and startError says why. The operator hears
    // once, after the start, that it is missing or has gone.
    void setGuard(GuardClient *guard, const QString &startError = QString());

    Ui::frmGORVIK &form() { return *m_ui; }
    // Two-element control arrays, indexed as on the form.
    const std::array<QLineEdit *, 2> &txtMacro() const { return m_txtMacro; }
    const std::array<QRadioButton *, 2> &optTRX() const { return m_optTRX; }
    // On the keying thread: reached through keying().post() and call().
    KeyingThread &keying() { return *m_keying; }
    // For tests: the keyer and the footswitch once what was handed to them has run.
    Keyer &keyer();
    Footswitch &footswitch();
    // How much the form grew for the desktop's font; 1 when it fits as drawn.
    double formScale() const { return m_formScale; }
    // The port number as the status line shows it at its next refresh.
    qint16 comPortNumber() const { return m_comPortNum; }

    // For tests: the pause between an edit and its save.
    QTimer &saveTimer() { return m_saveTimer; }
    // For tests: where the boxes go.
    void setMessageBoxes(MessageBoxes *boxes);
    // For tests: the serial ports that exist, in place of the system's.
    void setPortDirectory(PortDirectory *ports);
    BusyPointer &pointer() { return m_pointer; }

    // Opens the setup (the context menu's "Setup…", Ctrl+,), or brings it forward.
    void openSetup();
    // The same once the start has run.
    void openSetupAfterStart();
    // The setup while it is open.
    SetupDialog *setupDialog() const { return m_setupDialog; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private slots:
    void cmdPTT_Click();
    void optTRX_Click(int index);
    void chkAUTOPTT_Click();
    void cmdExit_Click();
    void cmdHelp_Click();
    void chkOnTop_Click();
    void chkOpen_Click();
    void txtComPort_Change();
    void txtIP_Change();
    void txtPort_Change();

private:
    void connectSubsystems();
    // Hands work to the keyer and the footswitch, on their thread, after what went before.
    template <typename Work> void post(Work &&work);
    void Form_Unload();
    void placeWindow(float topTwips, float leftTwips);
    // The first control in the tab order that can take the focus, as at a form's start,
    // never an option that is not selected; otherwise the first child (TOP) would take
    // it, and Space would toggle it.
    void focusFirstControl();
    // AUTO's open, once the window is shown.
    void openAtStart();
    void saveSettings();
    // An operator's change: saved once the edits pause, so an abrupt end loses nothing.
    void settingsChanged();
    void reportGuardMissing(const QString &text);
    // What the controls hold, as the save takes it.
    SettingsSnapshot currentSnapshot() const;
    // The setup was accepted: the controls show what it saved, and hand it on.
    void applySetup(const SettingsSnapshot &snapshot);
    double dotsPerInch(Qt::Orientation orientation) const;

    // What the subsystems report, shown without setting off a handler.
    void showPtt(PttState state);
    void showLink(LinkMode link);
    void showOpen(bool open);
    void askToRetryConnect(const QString &host, const QString &port);
    void offerPorts(const QString &text, const QStringList &ports);
    void showFailure(const QString &text, bool concernsSetup = false);
    // One line in the notice from each subsystem that has something to say; the notice
    // goes once none has.
    void showNotice(const QObject *from, const QString &text);
    void clearNotice(const QObject *from);

    std::unique_ptr<Ui::frmGORVIK> m_ui;
    std::array<QLineEdit *, 2> m_txtMacro{};
    std::array<QRadioButton *, 2> m_optTRX{};

    SettingsStore m_store;
    QTimer m_saveTimer;
    InstanceLock m_instanceLock;
    RunningInstance m_runningInstance;
    BusyPointer m_pointer;
    std::unique_ptr<MessageBoxes> m_ownBoxes;
    MessageBoxes *m_boxes = nullptr;
    SystemPortDirectory m_systemPorts{m_store};
    // The keyer and the footswitch run there; the window posts to them and mirrors what
    // they report.
    std::unique_ptr<KeyingThread> m_keying;
    PortDirectory *m_ports = &m_systemPorts;
    QPointer<frmPTTTCPConnect> m_connectDialog;
    QPointer<SetupDialog> m_setupDialog;
    OptionGroup *m_linkOptions = nullptr;
    QPointer<AfterFirstShow> m_startStep;
    bool m_setupAfterStart = false;
    // No control shows them: read at start, handed to the footswitch, written back at exit.
    FootswitchSettingTexts m_footswitchSettings;

    // Owned by the window alone: the port number as the status line shows it.
    qint16 m_comPortNum = 0;
    // Mirrored from the subsystems.
    LinkMode m_link = LinkMode::Automation;
    bool m_connected = false;
    bool m_portOpen = false;
    bool m_overridden = false;
    QMap<const QObject *, QString> m_notices;

    double m_formScale = 1.0;
    // The load handler runs: the controls it fills change nothing in the subsystems' state
    // beyond what it hands them.
    bool m_loading = false;
    // The load got past the instance test: the controls hold the stored settings.
    bool m_loaded = false;
    bool m_unloaded = false;
    // The operator has heard that the guard is missing or gone.
    bool m_guardReported = false;
};
