// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "frmGORVIK.h"

#include "ColourFill.h"
#include "FormFit.h"
#include "HeldEnterFilter.h"
#include "OptionGroup.h"
#include "QtMessageBoxes.h"
#include "StartFocus.h"
#include "StatusRefresh.h"
#include "TcpConnectUi.h"
#include "core/Colours.h"
#include "core/Conversions.h"
#include "core/StoredSettings.h"
#include "core/Twips.h"
#include "footswitch/PortNames.h"
#include "footswitch/SerialPortLine.h"
#include "keying/TcpConnector.h"
#include "placement/Help.h"
#include "placement/OnTop.h"
#include "ui_frmGORVIK.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#include <limits>

using namespace Conversions;

// The icons live in a static library, whose resources are not registered on their own.
static void initResources()
{
    Q_INIT_RESOURCE(gorvik);
}

frmGORVIK::frmGORVIK(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::frmGORVIK>()), m_tcp(m_state),
      m_dispatch(m_state, *this, m_automation, m_tcp),
      m_ownBoxes(std::make_unique<QtMessageBoxes>(this)), m_boxes(m_ownBoxes.get())
{
    initResources();
    m_ui->setupUi(this);
    m_txtMacro = {m_ui->txtMacro_0, m_ui->txtMacro_1};
    m_optTRX = {m_ui->optTRX_0, m_ui->optTRX_1};
    m_connectUi =
        std::make_unique<TcpConnectUi>(m_state, m_pointer, *m_ui->txtIP, *m_ui->txtPort, this);
    m_connector = std::make_unique<TcpConnector>(m_state, m_tcp, m_systemClock, *m_connectUi);
    m_serial = std::make_unique<SerialPortLine>(
        [this](qint16 port) { return PortNames::deviceFor(m_store, port); });
    m_footswitch = std::make_unique<Footswitch>(m_state, *m_serial, m_dispatch, *m_connector,
                                                static_cast<FootswitchPanel &>(*this));
    m_serial->setHangUpHandler([this] { m_footswitch->portHungUp(); });
    m_footswitch->setPortDirectory(&m_systemPorts);

    // A fixed border with minimise and close but no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Once, before the size is fixed: a desktop font too large for the form grows it.
    m_formScale = FormFit::fitToFont(*this);
    setFixedSize(size());

    for (QLineEdit *box :
         {m_ui->txtComPort, m_ui->txtPort, m_ui->txtIP, m_ui->txtMacro_0, m_ui->txtMacro_1})
        box->setMaxLength(std::numeric_limits<int>::max());
    ColourFill::paint(*m_ui->shaComPort, Colours::ButtonFace);
    ColourFill::paint(*m_ui->shaPTT, Colours::ButtonFace);
    ColourFill::paint(*m_ui->lblConnect, Colours::LightGrey);

    // At the keyboard the link options are one tab stop, and a held Enter toggles PTT once.
    new OptionGroup({m_optTRX[0], m_optTRX[1]}, this);
    new HeldEnterFilter(*this);

    m_tmrPTT.setObjectName(QStringLiteral("tmrPTT"));
    m_tmrPTT.setInterval(100);

    connect(m_ui->cmdPTT, &QPushButton::clicked, this, &frmGORVIK::cmdPTT_Click);
    for (int index = 0; index < int(m_optTRX.size()); ++index) {
        connect(m_optTRX[index], &QRadioButton::toggled, this, [this, index](bool checked) {
            if (checked)
                optTRX_Click(index);
        });
    }
    connect(m_ui->chkAUTOPTT, &QCheckBox::toggled, this, &frmGORVIK::chkAUTOPTT_Click);
    connect(m_ui->cmdExit, &QPushButton::clicked, this, &frmGORVIK::cmdExit_Click);
    connect(m_ui->cmdHelp, &QPushButton::clicked, this, &frmGORVIK::cmdHelp_Click);
    connect(m_ui->chkOnTop, &QPushButton::toggled, this, &frmGORVIK::chkOnTop_Click);
    connect(m_ui->chkOpen, &QPushButton::toggled, this, &frmGORVIK::chkOpen_Click);
    connect(&m_tmrPTT, &QTimer::timeout, this, &frmGORVIK::tmrPTT_Timer);
    connect(m_ui->txtComPort, &QLineEdit::textChanged, this, &frmGORVIK::txtComPort_Change);
    connect(m_ui->txtIP, &QLineEdit::textChanged, this, &frmGORVIK::txtIP_Change);
    connect(m_ui->txtPort, &QLineEdit::textChanged, this, &frmGORVIK::txtPort_Change);
}

frmGORVIK::~frmGORVIK() = default;

void frmGORVIK::setMessageBoxes(MessageBoxes *boxes)
{
    m_boxes = boxes ? boxes : m_ownBoxes.get();
}

void frmGORVIK::setPortDirectory(PortDirectory *ports)
{
    m_footswitch->setPortDirectory(ports ? ports : &m_systemPorts);
}

void frmGORVIK::setClock(Clock *clock)
{
    m_connector->setClock(clock ? *clock : m_systemClock);
}

void frmGORVIK::Form_Load()
{
    if (!m_instanceLock.tryAcquire()) {
        focusFirstControl();
        return;
    }
    m_loaded = true;
    // At once, so that a start during a long load still finds this copy.
    QString listenError;
    if (!m_runningInstance.listen(*this, listenError))
        qWarning("Gorvik: a later start cannot reach this one: %s", qUtf8Printable(listenError));
    m_state.Loading = true;

    const StoredSettings stored = readStoredSettings(m_store);
    m_state.ComPortNum = stored.ComPortNum;
    m_ui->txtComPort->setText(
        stored.UnusableComPort.value_or(decimalText(qint64(m_state.ComPortNum))));

    m_state.LinkMode = stored.LinkMode;
    m_optTRX[m_state.LinkMode]->setChecked(true);

    m_state.TCPPort = stored.TCPPort;
    m_state.TCPHost = stored.TCPHost;
    m_ui->txtPort->setText(trimSpaces(m_state.TCPPort));
    m_ui->txtIP->setText(trimSpaces(m_state.TCPHost));

    m_state.AutoOpen = stored.AutoOpen;
    if (m_state.AutoOpen == 1)
        m_ui->chkAuto->setChecked(true);

    m_txtMacro[0]->setText(stored.MacroRx);
    m_txtMacro[1]->setText(stored.MacroTx);
    m_ui->chkAUTOPTT->setChecked(stored.AutoPtt);
    m_ui->chkOnTop->setChecked(stored.StaysOnTop);
    placeWindow(stored.Top, stored.Left);
    m_footswitchSettings = stored.Footswitch;
    m_footswitch->setSettings(m_footswitchSettings);

    // A missing service is no reason to refuse the start: the first PTT change on the
    // automation link tries again and reports what it finds then.
    QString ignored;
    m_automation.create(ignored);

    // Never a port the operator did not name: a stored text that is no port opens nothing,
    // and OPEN says why when pressed.
    if (m_state.AutoOpen == 1 && !stored.UnusableComPort)
        m_ui->chkOpen->setChecked(true);
    refreshStatus();
    m_state.Loading = false;
    focusFirstControl();
}

void frmGORVIK::focusFirstControl()
{
    // optTRX_0 heads the form's tab order; the enables are final only after the load.
    // A window not yet active hands the focus to it when it becomes active.
    if (QWidget *control = StartFocus::firstControl(*this, *m_ui->optTRX_0))
        control->setFocus(Qt::TabFocusReason);
}

void frmGORVIK::placeWindow(float topTwips, float leftTwips)
{
    // A position no window system can take falls back to the screen's edge.
    const int topPixels = Twips::toPixels(topTwips, dotsPerInch(Qt::Vertical)).value_or(0);
    move(pos().x(), topPixels);
    const int leftPixels = Twips::toPixels(leftTwips, dotsPerInch(Qt::Horizontal)).value_or(0);
    move(leftPixels, pos().y());
}

double frmGORVIK::dotsPerInch(Qt::Orientation orientation) const
{
    const QScreen *screen = this->screen();
    if (!screen)
        return 96.0;
    return orientation == Qt::Horizontal ? screen->logicalDotsPerInchX()
                                         : screen->logicalDotsPerInchY();
}

void frmGORVIK::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void frmGORVIK::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;

    // Never leave the transmitter keyed: unkey while the link is still up.
    QString error;
    if (!m_dispatch.releaseLink(error))
        qWarning("Gorvik: could not unkey the rig at exit: %s", qUtf8Printable(error));

    m_ui->chkOpen->setChecked(false);
    chkOpen_Click();

    // A second instance holds none of the stored values: saving would wipe them.
    if (m_loaded)
        saveSettings();
}

void frmGORVIK::saveSettings()
{
    SettingsSnapshot snapshot;
    snapshot.comPortText = m_ui->txtComPort->text();
    snapshot.oleSelected = m_optTRX[0]->isChecked();
    snapshot.portText = m_ui->txtPort->text();
    snapshot.ipText = m_ui->txtIP->text();
    snapshot.autoChecked = m_ui->chkAuto->isChecked();
    snapshot.autoPttChecked = m_ui->chkAUTOPTT->isChecked();
    snapshot.rxText = m_txtMacro[0]->text();
    snapshot.txText = m_txtMacro[1]->text();
    snapshot.onTopChecked = m_ui->chkOnTop->isChecked();
    snapshot.windowTop = Twips::fromPixels(pos().y(), dotsPerInch(Qt::Vertical));
    snapshot.windowLeft = Twips::fromPixels(pos().x(), dotsPerInch(Qt::Horizontal));
    snapshot.footswitch = m_footswitchSettings;
    writeStoredSettings(m_store, snapshot);

    QString error;
    if (!m_store.sync(&error))
        qWarning("Gorvik: the settings were not saved: %s", qUtf8Printable(error));
}

void frmGORVIK::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // A held key toggles once: its repeats would flip the rig at the repeat rate.
        if (event->isAutoRepeat())
            return;
        // A focused command button takes Enter itself; anywhere else it means PTT.
        auto *button = qobject_cast<QPushButton *>(focusWidget());
        if (button && !button->isCheckable() && button->isEnabled())
            button->click();
        else if (m_ui->cmdPTT->isEnabled())
            m_ui->cmdPTT->click();
        return;
    }
    case Qt::Key_Escape:
        m_ui->cmdExit->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void frmGORVIK::refreshStatus()
{
    StatusInputs in;
    in.openChecked = m_ui->chkOpen->isChecked();
    in.link = m_state.LinkMode;
    in.tcpOptionSelected = m_optTRX[1]->isChecked();
    in.autoPttChecked = m_ui->chkAUTOPTT->isChecked();
    in.linkConnected = m_state.TCPConnected;
    in.portOpen = m_serial->isOpen();
    in.pttFromButton = m_state.ManualPTT;
    in.serverHost = m_state.TCPHost;
    in.serverPort = m_state.TCPPort;
    in.portNumber = m_state.ComPortNum;
    const StatusView view = computeStatus(in);

    // The poll refreshes ten times a second, nearly always to the same view: only what
    // changes is handed to the widgets.
    const auto enable = [](QWidget *widget, bool enabled) {
        if (widget->testAttribute(Qt::WA_ForceDisabled) == enabled)
            widget->setEnabled(enabled);
    };
    enable(m_ui->txtComPort, view.txtComPortEnabled);
    enable(m_ui->txtPort, view.txtPortEnabled);
    enable(m_ui->txtIP, view.txtIPEnabled);
    enable(m_optTRX[0], view.optOleEnabled);
    enable(m_optTRX[1], view.optTcpEnabled);
    if (view.setsLinkControls) {
        enable(m_ui->chkAUTOPTT, view.chkAUTOPTTEnabled);
        enable(m_txtMacro[0], view.txtMacroEnabled);
        enable(m_txtMacro[1], view.txtMacroEnabled);
    }
    ColourFill::paint(*m_ui->shaComPort, view.portIndicator);
    m_ui->shaComPort->setStateText(view.portIndicatorText);
    if (m_ui->lblConnect->text() != view.caption)
        m_ui->lblConnect->setText(view.caption);
}

void frmGORVIK::setPttOrReport(bool keyed, bool stateBefore)
{
    QString error;
    if (!m_dispatch.setPtt(keyed, error)) {
        m_dispatch.restoreState(stateBefore);
        m_boxes->critical(error);
    }
}

void frmGORVIK::cmdPTT_Click()
{
    // Without a connection the button has nothing to key.
    if (m_state.LinkMode == LINK_TCP && !m_state.TCPConnected)
        return;
    m_state.ManualPTT = true;
    const bool before = m_state.PTTState;
    m_state.PTTState = !m_state.PTTState;
    setPttOrReport(m_state.PTTState, before);
    refreshStatus();
}

void frmGORVIK::optTRX_Click(int index)
{
    if (m_state.Loading || index == m_state.LinkMode)
        return;
    QString error;
    if (!m_dispatch.changeLink(qint16(index), error)) {
        m_boxes->critical(error);
        // The rig still transmits where it was keyed: stay there, where it can be released.
        m_optTRX[m_state.LinkMode]->setChecked(true);
        refreshStatus();
        return;
    }
    // Nothing is keyed now; the new link hears receive too, so both ends agree.
    setPttOrReport(false, false);
    refreshStatus();
}

void frmGORVIK::chkAUTOPTT_Click()
{
    if (!m_state.Loading)
        refreshStatus();
}

void frmGORVIK::cmdExit_Click()
{
    close();
}

void frmGORVIK::cmdHelp_Click()
{
    Help::showHelp(m_store, *m_boxes);
}

void frmGORVIK::chkOnTop_Click()
{
    OnTop::setOnTop(*this, m_ui->chkOnTop->isChecked());
}

void frmGORVIK::chkOpen_Click()
{
    m_footswitch->toggleOpen();
}

void frmGORVIK::tmrPTT_Timer()
{
    m_footswitch->pollOnce();
}

void frmGORVIK::txtComPort_Change()
{
    // A number beyond 16 bits cannot be a port; the status keeps the last one.
    const std::optional<qint16> number = roundToInt16(numberOfText(m_ui->txtComPort->text()));
    if (number)
        m_state.ComPortNum = *number;
}

void frmGORVIK::txtIP_Change()
{
    m_state.TCPHost = trimSpaces(m_ui->txtIP->text());
}

void frmGORVIK::txtPort_Change()
{
    m_state.TCPPort = trimSpaces(m_ui->txtPort->text());
}

bool frmGORVIK::autoPttChecked() const
{
    return m_ui->chkAUTOPTT->isChecked();
}

QString frmGORVIK::macroText(int index) const
{
    return m_txtMacro[index]->text();
}

void frmGORVIK::setPttIndicator(quint32 colour)
{
    ColourFill::paint(*m_ui->shaPTT, colour);
    m_ui->shaPTT->setStateText(m_state.PTTState ? tr("Transmitting") : tr("Receiving"));
}

void frmGORVIK::setStatusLine(const QString &text)
{
    m_ui->lblConnect->setText(text);
}

bool frmGORVIK::openChecked() const
{
    return m_ui->chkOpen->isChecked();
}

void frmGORVIK::setOpenChecked(bool checked)
{
    m_ui->chkOpen->setChecked(checked);
}

void frmGORVIK::setAutoChecked(bool checked)
{
    m_ui->chkAuto->setChecked(checked);
}

QString frmGORVIK::comPortText() const
{
    return m_ui->txtComPort->text();
}

void frmGORVIK::setPollRunning(bool running)
{
    if (running)
        m_tmrPTT.start();
    else
        m_tmrPTT.stop();
}

void frmGORVIK::showError(const QString &text)
{
    m_boxes->critical(text);
}

std::optional<int> frmGORVIK::choosePort(const QString &text, const QStringList &ports)
{
    return m_boxes->choose(text, ports);
}
