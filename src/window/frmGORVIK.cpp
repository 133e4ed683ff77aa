// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "frmGORVIK.h"

#include "AfterFirstShow.h"
#include "ColourFill.h"
#include "FormFit.h"
#include "HeldEnterFilter.h"
#include "OptionGroup.h"
#include "QtMessageBoxes.h"
#include "StartFocus.h"
#include "StatusRefresh.h"
#include "core/Colours.h"
#include "core/Conversions.h"
#include "core/Twips.h"
#include "footswitch/Footswitch.h"
#include "footswitch/KeyingThread.h"
#include "frmPTTTCPConnect.h"
#include "guard/GuardClient.h"
#include "help/Help.h"
#include "keying/Keyer.h"
#include "placement/OnTop.h"
#include "ui_frmGORVIK.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMoveEvent>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>

#include <limits>

using namespace Conversions;
using namespace std::chrono_literals;

namespace {
// Long enough that typing a text saves it once, short enough that an end right after
// loses nothing.
constexpr auto SavePause = 1s;
} // namespace

// The icons live in a static library, whose resources are not registered on their own.
static void initResources()
{
    Q_INIT_RESOURCE(gorvik);
}

frmGORVIK::frmGORVIK(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::frmGORVIK>()),
      m_ownBoxes(std::make_unique<QtMessageBoxes>(this)), m_boxes(m_ownBoxes.get()),
      m_keying(std::make_unique<KeyingThread>())
{
    initResources();
    m_ui->setupUi(this);
    m_txtMacro = {m_ui->txtMacro_0, m_ui->txtMacro_1};
    m_optTRX = {m_ui->optTRX_0, m_ui->optTRX_1};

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
    m_linkOptions = new OptionGroup({m_optTRX[0], m_optTRX[1]}, this);
    new HeldEnterFilter(*this);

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
    connect(m_ui->txtComPort, &QLineEdit::textChanged, this, &frmGORVIK::txtComPort_Change);
    connect(m_ui->txtIP, &QLineEdit::textChanged, this, &frmGORVIK::txtIP_Change);
    connect(m_ui->txtPort, &QLineEdit::textChanged, this, &frmGORVIK::txtPort_Change);
    // The command texts have no handler of their own: the keyer holds them as typed.
    for (QLineEdit *box : m_txtMacro) {
        connect(box, &QLineEdit::textChanged, this, [this] {
            post([rx = m_txtMacro[0]->text(), tx = m_txtMacro[1]->text()](
                     Keyer &keyer, Footswitch &) { keyer.setCommands(rx, tx); });
        });
    }
    connectSubsystems();

    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(SavePause);
    connect(&m_saveTimer, &QTimer::timeout, this, &frmGORVIK::saveSettings);
    for (QLineEdit *box :
         {m_ui->txtComPort, m_ui->txtPort, m_ui->txtIP, m_ui->txtMacro_0, m_ui->txtMacro_1})
        connect(box, &QLineEdit::textChanged, this, &frmGORVIK::settingsChanged);
    for (QAbstractButton *button :
         std::initializer_list<QAbstractButton *>{m_ui->chkAuto, m_ui->chkAUTOPTT, m_ui->chkOnTop})
        connect(button, &QAbstractButton::toggled, this, &frmGORVIK::settingsChanged);
    // The setup is reached without a control of its own: the form stays as documented.
    auto *setupShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), this);
    connect(setupShortcut, &QShortcut::activated, this, &frmGORVIK::openSetup);
}

frmGORVIK::~frmGORVIK()
{
    // The setup reads through the footswitch, which keys through the keyer: in that order.
    delete m_setupDialog;
    m_keying.reset();
}

Keyer &frmGORVIK::keyer()
{
    m_keying->call([] {});
    return m_keying->keyer();
}

Footswitch &frmGORVIK::footswitch()
{
    m_keying->call([] {});
    return m_keying->footswitch();
}

template <typename Work> void frmGORVIK::post(Work &&work)
{
    m_keying->post([keying = m_keying.get(), work = std::forward<Work>(work)] {
        work(keying->keyer(), keying->footswitch());
    });
}

void frmGORVIK::connectSubsystems()
{
    Keyer *keyer = &m_keying->keyer();
    Footswitch *footswitch = &m_keying->footswitch();
    connect(keyer, &Keyer::pttStateChanged, this, &frmGORVIK::showPtt);
    connect(keyer, &Keyer::linkChanged, this, &frmGORVIK::showLink);
    connect(keyer, &Keyer::connectedChanged, this, [this](bool connected) {
        m_connected = connected;
        refreshStatus();
    });
    connect(keyer, &Keyer::connectWaiting, this, [this](bool waiting) { m_pointer.set(waiting); });
    connect(keyer, &Keyer::connectNoAnswer, this, &frmGORVIK::askToRetryConnect);
    // However the connect ends, the pointer is the default again.
    connect(keyer, &Keyer::linkOpened, this, [this] { m_pointer.set(false); });
    connect(footswitch, &Footswitch::openChanged, this, &frmGORVIK::showOpen);
    connect(footswitch, &Footswitch::portOpenChanged, this, [this](bool open) {
        m_portOpen = open;
        refreshStatus();
    });
    connect(footswitch, &Footswitch::overrideChanged, this, [this](bool overridden) {
        m_overridden = overridden;
        refreshStatus();
    });
    connect(footswitch, &Footswitch::autoOpenDropped, this,
            [this] { m_ui->chkAuto->setChecked(false); });
    // Boxes wait for the operator: they open once the subsystem has finished its step, so
    // that nothing runs inside a half-done change.
    connect(
        keyer, &Keyer::failure, this, [this](const QString &text) { showFailure(text); },
        Qt::QueuedConnection);
    connect(footswitch, &Footswitch::failure, this, &frmGORVIK::showFailure, Qt::QueuedConnection);
    connect(footswitch, &Footswitch::portChoiceOffered, this, &frmGORVIK::offerPorts,
            Qt::QueuedConnection);
    // A notice waits for nobody: shown at once, and gone once put right.
    connect(keyer, &Keyer::notice, this,
            [this, keyer](const QString &text) { showNotice(keyer, text); });
    connect(keyer, &Keyer::recovered, this, [this, keyer] { clearNotice(keyer); });
    connect(footswitch, &Footswitch::notice, this,
            [this, footswitch](const QString &text) { showNotice(footswitch, text); });
    connect(footswitch, &Footswitch::recovered, this,
            [this, footswitch] { clearNotice(footswitch); });
}

void frmGORVIK::setGuard(GuardClient *guard, const QString &startError)
{
    m_keying->setGuard(guard);
    if (!guard) {
        reportGuardMissing(tr("%1\n\nGorvik runs without it: should Gorvik itself end "
                              "abruptly while the rig is keyed, nothing will unkey the rig.")
                               .arg(startError));
        return;
    }
    connect(guard, &GuardClient::lost, this, &frmGORVIK::reportGuardMissing);
}

void frmGORVIK::reportGuardMissing(const QString &text)
{
    if (m_guardReported)
        return;
    m_guardReported = true;
    qWarning("Gorvik: %s", qUtf8Printable(text));
    // A notice, shown after the start: it stays, since the guard does not come back, and
    // stops neither the keyboard nor the footswitch.
    QMetaObject::invokeMethod(
        this, [this, text] { showNotice(this, text); }, Qt::QueuedConnection);
}

void frmGORVIK::setMessageBoxes(MessageBoxes *boxes)
{
    m_boxes = boxes ? boxes : m_ownBoxes.get();
}

void frmGORVIK::setPortDirectory(PortDirectory *ports)
{
    m_ports = ports ? ports : &m_systemPorts;
    m_keying->setPortDirectory(ports);
}

void frmGORVIK::openSetup()
{
    // A copy that did not load holds none of the settings.
    if (!m_loaded || m_unloaded)
        return;
    if (m_setupDialog) {
        m_setupDialog->raise();
        m_setupDialog->activateWindow();
        return;
    }
    auto *dialog = new SetupDialog(m_store, *m_keying, *m_ports, currentSnapshot(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_setupDialog = dialog;
    connect(dialog, &QDialog::accepted, this, [this, dialog] { applySetup(dialog->snapshot()); });
    dialog->open();
}

void frmGORVIK::applySetup(const SettingsSnapshot &snapshot)
{
    // As if typed: each control's handler hands its value on.
    m_ui->txtComPort->setText(snapshot.comPortText);
    m_ui->txtIP->setText(snapshot.ipText);
    m_ui->txtPort->setText(snapshot.portText);
    m_txtMacro[0]->setText(snapshot.rxText);
    m_txtMacro[1]->setText(snapshot.txText);
    m_ui->chkAUTOPTT->setChecked(snapshot.autoPttChecked);
    m_optTRX[snapshot.oleSelected ? 0 : 1]->setChecked(true);
    m_footswitchSettings = snapshot.footswitch;
    post([settings = m_footswitchSettings](Keyer &, Footswitch &footswitch) {
        footswitch.setSettings(settings);
    });
    refreshStatus();
}

void frmGORVIK::contextMenuEvent(QContextMenuEvent *event)
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *setup = menu->addAction(tr("Setup\u2026"), this, &frmGORVIK::openSetup);
    setup->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    setup->setEnabled(m_loaded);
    menu->popup(event->globalPos());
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
    m_runningInstance.setSetupHandler([this] { openSetup(); });
    if (!m_runningInstance.listen(*this, listenError))
        qWarning("Gorvik: a later start cannot reach this one: %s", qUtf8Printable(listenError));
    m_loading = true;

    const StoredSettings stored = readStoredSettings(m_store);
    m_comPortNum = stored.ComPortNum;
    m_ui->txtComPort->setText(stored.UnusableComPort.value_or(decimalText(qint64(m_comPortNum))));
    // The keying thread takes the stored values in order, before anything asks it to act.
    post([text = m_ui->txtComPort->text(), link = stored.Link](Keyer &keyer,
                                                               Footswitch &footswitch) {
        footswitch.setPortText(text);
        keyer.setLink(link);
    });
    showLink(stored.Link);

    m_ui->txtPort->setText(trimSpaces(stored.TCPPort));
    m_ui->txtIP->setText(trimSpaces(stored.TCPHost));
    post([host = trimSpaces(stored.TCPHost), port = trimSpaces(stored.TCPPort)](
             Keyer &keyer, Footswitch &) { keyer.setServer(host, port); });

    const bool autoOpen = stored.AutoOpen == 1;
    if (autoOpen)
        m_ui->chkAuto->setChecked(true);

    m_txtMacro[0]->setText(stored.MacroRx);
    m_txtMacro[1]->setText(stored.MacroTx);
    m_ui->chkAUTOPTT->setChecked(stored.AutoPtt);
    post([stored](Keyer &keyer, Footswitch &) {
        keyer.setCommands(stored.MacroRx, stored.MacroTx);
        keyer.setAutoPtt(stored.AutoPtt);
    });
    m_ui->chkOnTop->setChecked(stored.StaysOnTop);
    placeWindow(stored.Top, stored.Left);
    m_footswitchSettings = stored.Footswitch;
    // A missing service is no reason to refuse the start: the first PTT change on the
    // automation link tries again and reports what it finds then.
    post([settings = m_footswitchSettings](Keyer &keyer, Footswitch &footswitch) {
        footswitch.setSettings(settings);
        keyer.findAutomationService();
    });

    // Never a port the operator did not name: a stored text that is no port opens nothing,
    // and OPEN says why when pressed. Once the window is on the screen: a connect's waits
    // and a failure's box never hold it back.
    if (autoOpen && !stored.UnusableComPort)
        m_startStep = new AfterFirstShow(*this, [this] { openAtStart(); });
    refreshStatus();
    m_loading = false;
    focusFirstControl();
}

void frmGORVIK::openAtStart()
{
    if (m_unloaded)
        return;
    if (!m_ui->chkOpen->isChecked())
        m_ui->chkOpen->setChecked(true);
    if (m_setupAfterStart)
        openSetup();
}

bool frmGORVIK::isStarted() const
{
    return !m_startStep || m_startStep->hasRun();
}

void frmGORVIK::openSetupAfterStart()
{
    // The setup reads the port that AUTO opens: it comes second.
    if (!isStarted()) {
        m_setupAfterStart = true;
        return;
    }
    QTimer::singleShot(0, this, &frmGORVIK::openSetup);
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

void frmGORVIK::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    settingsChanged();
}

void frmGORVIK::Form_Unload()
{
    if (m_unloaded)
        return;
    // From here on nothing opens a box: what fails goes to the log.
    m_unloaded = true;
    m_boxes->closeNotice();

    // The setup lets go of the port and gives the footswitch its keying back first.
    if (m_setupDialog) {
        m_setupDialog->reject();
        delete m_setupDialog;
    }
    // Never leave the transmitter keyed: unkey while the link is still up, within a
    // second whatever the link does. The window waits for it: nothing after this may
    // overtake it.
    m_keying->call([keying = m_keying.get()] {
        keying->keyer().releaseAtExit();
        keying->footswitch().closeAtExit();
    });
    if (m_connectDialog) {
        // The connect it asked about has ended with the footswitch: no answer is wanted.
        m_connectDialog->disconnect(this);
        delete m_connectDialog;
    }

    m_saveTimer.stop();
    // A second instance holds none of the stored values: saving would wipe them.
    if (m_loaded)
        saveSettings();
}

void frmGORVIK::settingsChanged()
{
    // The load's own filling in is what the file holds already.
    if (m_loaded && !m_loading && !m_unloaded)
        m_saveTimer.start();
}

void frmGORVIK::saveSettings()
{
    // Only what differs from the file's text goes out, so saving often costs nothing.
    writeStoredSettings(m_store, currentSnapshot());
    QString error;
    if (!m_store.sync(&error))
        qWarning("Gorvik: the settings were not saved: %s", qUtf8Printable(error));
}

SettingsSnapshot frmGORVIK::currentSnapshot() const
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
    return snapshot;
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
    in.link = m_link;
    in.tcpOptionSelected = m_optTRX[1]->isChecked();
    in.autoPttChecked = m_ui->chkAUTOPTT->isChecked();
    in.linkConnected = m_connected;
    in.portOpen = m_portOpen;
    in.pttFromButton = m_overridden;
    in.serverHost = trimSpaces(m_ui->txtIP->text());
    in.serverPort = trimSpaces(m_ui->txtPort->text());
    in.portNumber = m_comPortNum;
    in.pedal = m_footswitchSettings.inputDevice;
    const StatusView view = computeStatus(in);

    // Only what changes is handed to the widgets.
    const auto enable = [](QWidget *widget, bool enabled) {
        if (widget->testAttribute(Qt::WA_ForceDisabled) == enabled)
            widget->setEnabled(enabled);
    };
    enable(m_ui->txtComPort, view.txtComPortEnabled);
    enable(m_ui->txtPort, view.txtPortEnabled);
    enable(m_ui->txtIP, view.txtIPEnabled);
    enable(m_optTRX[0], view.optOleEnabled);
    enable(m_optTRX[1], view.optTcpEnabled);
    enable(m_ui->chkAUTOPTT, view.chkAUTOPTTEnabled);
    enable(m_txtMacro[0], view.txtMacroEnabled);
    enable(m_txtMacro[1], view.txtMacroEnabled);
    ColourFill::paint(*m_ui->shaComPort, view.portIndicator);
    m_ui->shaComPort->setStateText(view.portIndicatorText);
    if (m_ui->lblConnect->text() != view.caption)
        m_ui->lblConnect->setText(view.caption);
}

void frmGORVIK::showPtt(PttState state)
{
    switch (state) {
    case PttState::Receive:
        ColourFill::paint(*m_ui->shaPTT, Colours::ButtonFace);
        m_ui->shaPTT->setStateText(tr("Receiving"));
        break;
    case PttState::Transmit:
        ColourFill::paint(*m_ui->shaPTT, Colours::Red);
        m_ui->shaPTT->setStateText(tr("Transmitting"));
        break;
    case PttState::ReceiveNotDelivered:
        ColourFill::paint(*m_ui->shaPTT, Colours::Magenta);
        m_ui->shaPTT->setStateText(tr("Receive not delivered"));
        break;
    }
}

void frmGORVIK::showLink(LinkMode link)
{
    m_link = link;
    settingsChanged();
    {
        const QSignalBlocker ole(m_optTRX[0]);
        const QSignalBlocker tcp(m_optTRX[1]);
        m_optTRX[int(link)]->setChecked(true);
    }
    m_linkOptions->selectionShown();
    refreshStatus();
}

void frmGORVIK::showOpen(bool open)
{
    const QSignalBlocker blocker(m_ui->chkOpen);
    m_ui->chkOpen->setChecked(open);
    refreshStatus();
}

void frmGORVIK::askToRetryConnect(const QString &host, const QString &port)
{
    if (m_unloaded)
        return;
    // Made afresh for every failure, so it always shows the latest address. Modal, but
    // shown rather than run: the connect waits for its answer, not the program.
    auto *dialog = new frmPTTTCPConnect(host, port, m_pointer, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_connectDialog = dialog;
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        if (result != QDialog::Accepted) {
            post([](Keyer &keyer, Footswitch &) { keyer.giveUpConnect(); });
            return;
        }
        // The main window shows the corrected address, and the settings keep it.
        m_ui->txtIP->setText(dialog->host());
        m_ui->txtPort->setText(dialog->port());
        post([host = dialog->host(), port = dialog->port()](Keyer &keyer, Footswitch &) {
            keyer.retryConnect(host, port);
        });
    });
    dialog->show();
}

void frmGORVIK::offerPorts(const QString &text, const QStringList &ports)
{
    if (m_unloaded)
        return;
    const int chosen = m_boxes->choose(text, ports).value_or(-1);
    post([chosen](Keyer &, Footswitch &footswitch) { footswitch.choosePort(chosen); });
}

void frmGORVIK::showFailure(const QString &text, bool concernsSetup)
{
    if (m_unloaded) {
        qWarning("Gorvik: %s", qUtf8Printable(text));
        return;
    }
    if (!concernsSetup) {
        m_boxes->critical(text);
        return;
    }
    if (m_boxes->criticalOfferingSetup(text))
        openSetup();
}

void frmGORVIK::showNotice(const QObject *from, const QString &text)
{
    if (m_unloaded) {
        qWarning("Gorvik: %s", qUtf8Printable(text));
        return;
    }
    m_notices.insert(from, text);
    m_boxes->showNotice(QStringList(m_notices.values()).join(QStringLiteral("\n\n")));
}

void frmGORVIK::clearNotice(const QObject *from)
{
    if (m_unloaded || !m_notices.remove(from))
        return;
    if (m_notices.isEmpty())
        m_boxes->closeNotice();
    else
        m_boxes->showNotice(QStringList(m_notices.values()).join(QStringLiteral("\n\n")));
}

void frmGORVIK::cmdPTT_Click()
{
    post([](Keyer &, Footswitch &footswitch) { footswitch.pressPttButton(); });
}

void frmGORVIK::optTRX_Click(int index)
{
    if (m_loading || LinkMode(index) == m_link)
        return;
    post([link = LinkMode(index)](Keyer &keyer, Footswitch &) { keyer.changeLink(link); });
}

void frmGORVIK::chkAUTOPTT_Click()
{
    post([checked = m_ui->chkAUTOPTT->isChecked()](Keyer &keyer, Footswitch &) {
        keyer.setAutoPtt(checked);
    });
    if (!m_loading)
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
    post([open = m_ui->chkOpen->isChecked()](Keyer &, Footswitch &footswitch) {
        footswitch.setOpen(open);
    });
}

void frmGORVIK::txtComPort_Change()
{
    // A number beyond 16 bits cannot be a port; the status keeps the last one.
    const std::optional<qint16> number = roundToInt16(numberOfText(m_ui->txtComPort->text()));
    if (number)
        m_comPortNum = *number;
    post([text = m_ui->txtComPort->text()](Keyer &, Footswitch &footswitch) {
        footswitch.setPortText(text);
    });
}

void frmGORVIK::txtIP_Change()
{
    post([host = trimSpaces(m_ui->txtIP->text()), port = trimSpaces(m_ui->txtPort->text())](
             Keyer &keyer, Footswitch &) { keyer.setServer(host, port); });
}

void frmGORVIK::txtPort_Change()
{
    txtIP_Change();
}
