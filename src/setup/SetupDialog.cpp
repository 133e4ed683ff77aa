// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "SetupDialog.h"

#include "core/Conversions.h"
#include "core/InputKeys.h"
#include "core/SettingsStore.h"
#include "footswitch/Footswitch.h"
#include "footswitch/KeyingThread.h"
#include "footswitch/PortDirectory.h"
#include "footswitch/PortNames.h"
#include "footswitch/WiringSampler.h"
#include "ui_SetupDialog.h"

#include <QPushButton>
#include <QSignalBlocker>

#include <utility>

namespace {

const QString PortsSection = QStringLiteral("Ports");

// Where the operator's text already means the value chosen, it stays as written.
QString keptText(const QString &written, const QString &chosen)
{
    return written.trimmed().compare(chosen, Qt::CaseInsensitive) == 0 ? written : chosen;
}

template <typename Value> void selectData(QComboBox &box, Value value)
{
    const int index = box.findData(int(value));
    if (index >= 0)
        box.setCurrentIndex(index);
}

} // namespace

SetupDialog::SetupDialog(SettingsStore &store, KeyingThread &keying, PortDirectory &ports,
                         const SettingsSnapshot &current, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::SetupDialog>()), m_store(store), m_keying(keying),
      m_snapshot(current), m_probe(keying)
{
    m_ui->setupUi(this);

    const std::optional<qint16> number = Conversions::integerOfText(current.comPortText);
    const qint16 currentNumber = number.value_or(1);
    m_ports = PortChoices::choices(ports.existingPorts(), PortList::mappedPorts(store),
                                   currentNumber, PortNames::deviceFor(store, currentNumber));
    // A stored text that is no port number stays unless another port is chosen.
    m_initialPort = std::max(number ? PortChoices::indexOf(m_ports, currentNumber) : 0, 0);

    QFont big = m_ui->switchLight->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    m_ui->switchLight->setFont(big);
    m_ui->switchLight->setAutoFillBackground(true);
    m_ui->switchLight->setAccessibleName(tr("Footswitch position"));
    m_ui->testResult->setAccessibleName(tr("Test result"));
    m_ui->detectResult->setAccessibleName(tr("What the detection saw"));

    fillFootswitchPage();
    fillRigPage();
    m_ui->detectButton->setToolTip(tr("Raises DTR and lowers RTS, then the other way round, and "
                                      "reads DSR, CTS, DCD and RI each way."));
    // Wrapped texts get no height of their own inside the pages: room for a few lines each.
    resize(sizeHint().expandedTo(QSize(560, 600)));

    // While a reading drives the outputs the switch's position means nothing; once it ends,
    // the wiring is set again and the position reported anew.
    connect(&m_probe, &SwitchProbe::pressedChanged, this, [this](bool pressed) {
        if (!m_sampler || !m_sampler->isRunning())
            showPressed(pressed);
    });
    connect(&m_probe, &SwitchProbe::failed, this, [this](const QString &error) {
        showPressed(std::nullopt);
        m_ui->portStatus->setText(error);
    });
    connect(&m_pedalFinder, &PedalFinder::found, this, &SetupDialog::pedalFound);
    connect(&m_pedalFinder, &PedalFinder::pressedChanged, this,
            [this](bool pressed) { showPressed(pressed); });
    connect(&m_pedalFinder, &PedalFinder::lost, this, [this](const QString &text) {
        showPressed(std::nullopt);
        m_ui->portStatus->setText(text);
    });
    connect(&m_rigTest, &RigTest::progress, m_ui->testResult, &QLabel::setText);
    connect(&m_rigTest, &RigTest::finished, this, [this](bool, const QString &report) {
        m_ui->testResult->setText(report);
        showRigEnables();
    });
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &SetupDialog::accept);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &SetupDialog::reject);

    // Nothing keys the rig while the setup is open: not the switch, not a PTT left on.
    pauseKeying(true);
    if (pedalChosen())
        // From the event loop: a test names its own input folder first.
        QMetaObject::invokeMethod(this, &SetupDialog::watchChosenSwitch, Qt::QueuedConnection);
    else
        watchChosenPort();
}

SetupDialog::~SetupDialog()
{
    // Gone without an answer (its window ended first): as if cancelled.
    if (!m_finished) {
        m_finished = true;
        m_probe.stop();
        pauseKeying(false);
    }
}

void SetupDialog::pauseKeying(bool paused)
{
    Footswitch &footswitch = m_keying.footswitch();
    m_keying.call([&footswitch, paused] { footswitch.pauseKeying(paused); });
}

void SetupDialog::fillFootswitchPage()
{
    m_ui->switchKind->addItem(tr("Serial port"));
    m_ui->switchKind->addItem(tr("Pedal (USB or other input device)"));
    m_pedalDevice = m_snapshot.footswitch.inputDevice.trimmed();
    m_pedalKey = InputKeys::codeOf(m_snapshot.footswitch.inputKey).value_or(0);
    m_ui->switchKind->setCurrentIndex(m_pedalDevice.isEmpty() ? 0 : 1);
    showPedalEnables();

    for (const PortChoiceItem &port : std::as_const(m_ports))
        m_ui->portChoice->addItem(port.label);
    m_ui->portChoice->setCurrentIndex(m_initialPort);

    for (const InputLine line : {InputLine::Dsr, InputLine::Cts, InputLine::Dcd, InputLine::Ri})
        m_ui->inputLine->addItem(WiringDetector::lineName(line), int(line));
    for (const SourceLine line : {SourceLine::Dtr, SourceLine::Rts})
        m_ui->sourceLine->addItem(WiringDetector::lineName(line), int(line));
    m_ui->activeLevel->addItem(tr("HIGH: the line raised means pressed"), 0);
    m_ui->activeLevel->addItem(tr("LOW: the line lowered means pressed"), 1);

    // Each key on its own: a value the program does not know shows the default.
    const FootswitchSettingTexts &texts = m_snapshot.footswitch;
    const int input = m_ui->inputLine->findText(texts.inputLine.trimmed().toUpper());
    m_ui->inputLine->setCurrentIndex(std::max(input, 0));
    const int source = m_ui->sourceLine->findText(texts.sourceLine.trimmed().toUpper());
    m_ui->sourceLine->setCurrentIndex(std::max(source, 0));
    m_ui->activeLevel->setCurrentIndex(
        texts.inputActive.trimmed().compare(u"LOW", Qt::CaseInsensitive) == 0 ? 1 : 0);
    bool numberOk = false;
    const int timeout = texts.txTimeout.trimmed().toInt(&numberOk);
    m_ui->txTimeout->setValue(numberOk ? timeout : 0);

    connect(m_ui->switchKind, &QComboBox::currentIndexChanged, this,
            &SetupDialog::watchChosenSwitch);
    // Chosen again once a pedal is found: the next key pressed is taken instead.
    connect(m_ui->switchKind, &QComboBox::activated, this, [this] {
        if (pedalChosen() && m_pedalFinder.hasFound())
            watchPedal();
    });
    connect(m_ui->portChoice, &QComboBox::currentIndexChanged, this, &SetupDialog::watchChosenPort);
    for (QComboBox *box : {m_ui->inputLine, m_ui->sourceLine, m_ui->activeLevel})
        connect(box, &QComboBox::currentIndexChanged, this, &SetupDialog::wiringEdited);
    connect(m_ui->detectButton, &QPushButton::clicked, this, &SetupDialog::detect);
    showDetectStep();
}

bool SetupDialog::pedalChosen() const
{
    return m_ui->switchKind->currentIndex() == 1;
}

void SetupDialog::watchChosenSwitch()
{
    showPedalEnables();
    if (pedalChosen()) {
        watchPedal();
        return;
    }
    m_pedalFinder.stop();
    disconnect(&m_keying.footswitch(), &Footswitch::pressedChanged, this, nullptr);
    watchChosenPort();
}

void SetupDialog::watchPedal()
{
    m_held.reset();
    m_sampler.reset();
    m_probe.stop();
    m_pedalFinder.stop();
    disconnect(&m_keying.footswitch(), &Footswitch::pressedChanged, this, nullptr);
    showPressed(std::nullopt);
    Footswitch &footswitch = m_keying.footswitch();
    const auto [held, heldKey] = m_keying.call(
        [&footswitch] { return std::pair(footswitch.heldPedal(), footswitch.heldPedalKey()); });
    if (!held.isEmpty()) {
        // OPEN holds it for itself, so no other reader sees its key: the footswitch reads it.
        m_pedalDevice = held;
        m_pedalKey = heldKey;
        connect(&footswitch, &Footswitch::pressedChanged, this,
                [this](bool pressed) { showPressed(pressed); });
        m_ui->portStatus->setText(tr("Reading the pedal %1, key %2, through the open footswitch: "
                                     "nothing is keyed while the setup is open. Clear OPEN to "
                                     "take another pedal or key.")
                                      .arg(held, InputKeys::nameOf(m_pedalKey)));
        return;
    }
    QString why;
    const int watched = m_pedalFinder.start(why);
    if (watched == 0) {
        m_ui->portStatus->setText(why);
        return;
    }
    m_ui->portStatus->setText(
        m_pedalDevice.isEmpty() || m_pedalKey == 0
            ? tr("Press your pedal now: the first key pressed on any input device Gorvik can "
                 "read is taken. None is taken from other programs; nothing is keyed. Input "
                 "devices watched: %1.")
                  .arg(watched)
            : tr("Press your pedal now: the first key pressed on any input device Gorvik can "
                 "read is taken. None is taken from other programs; nothing is keyed. Input "
                 "devices watched: %1. Set now: %2, key %3.")
                  .arg(QString::number(watched), m_pedalDevice, InputKeys::nameOf(m_pedalKey)));
}

void SetupDialog::pedalFound(const QString &device, const QString &name, int key)
{
    m_pedalDevice = device;
    m_pedalKey = key;
    m_ui->saveError->clear();
    m_ui->portStatus->setText(tr("Pedal: %1 (%2), key %3. The light follows it; nothing is "
                                 "keyed. Choose \"Pedal\" again to take another key.")
                                  .arg(device, name, InputKeys::nameOf(key)));
}

void SetupDialog::showPedalEnables()
{
    // A pedal has no port and no wiring.
    const bool serial = !pedalChosen();
    for (QWidget *widget :
         std::initializer_list<QWidget *>{m_ui->portChoice, m_ui->inputLine, m_ui->sourceLine,
                                          m_ui->activeLevel, m_ui->detectBox})
        widget->setEnabled(serial);
}

void SetupDialog::watchChosenPort()
{
    m_held.reset();
    m_sampler.reset();
    showDetectStep();
    const int index = m_ui->portChoice->currentIndex();
    if (index < 0 || index >= m_ports.size()) {
        m_probe.stop();
        showPressed(std::nullopt);
        m_ui->portStatus->setText(tr("No serial port was found. Plug the adapter in, then open "
                                     "the setup again."));
        return;
    }
    const PortChoiceItem &port = m_ports.at(index);
    QString error;
    if (!m_probe.watch(port.number, port.device, chosenWiring(), error)) {
        showPressed(std::nullopt);
        m_ui->portStatus->setText(error);
        return;
    }
    m_ui->portStatus->setText(
        m_probe.isShared()
            ? tr("Reading COM%1 through the open footswitch: nothing is keyed while the setup "
                 "is open.")
                  .arg(port.number)
            : tr("Reading COM%1 (%2). Press the switch: the light follows it; nothing is keyed.")
                  .arg(port.number)
                  .arg(port.device));
}

void SetupDialog::wiringEdited()
{
    QString error;
    if (m_probe.isWatching() && !m_probe.setWiring(chosenWiring(), error))
        m_ui->portStatus->setText(error);
}

LineWiring SetupDialog::chosenWiring() const
{
    LineWiring wiring;
    wiring.input = InputLine(m_ui->inputLine->currentData().toInt());
    wiring.source = SourceLine(m_ui->sourceLine->currentData().toInt());
    wiring.activeLow = m_ui->activeLevel->currentData().toInt() == 1;
    return wiring;
}

void SetupDialog::showWiring(const LineWiring &wiring)
{
    {
        const QSignalBlocker input(m_ui->inputLine);
        const QSignalBlocker source(m_ui->sourceLine);
        const QSignalBlocker active(m_ui->activeLevel);
        selectData(*m_ui->inputLine, wiring.input);
        selectData(*m_ui->sourceLine, wiring.source);
        m_ui->activeLevel->setCurrentIndex(wiring.activeLow ? 1 : 0);
    }
    wiringEdited();
}

void SetupDialog::showPressed(std::optional<bool> pressed)
{
    QPalette palette = m_ui->switchLight->palette();
    const bool on = pressed.value_or(false);
    palette.setColor(QPalette::Window, on ? QColor(0xd0, 0x10, 0x10) : QColor(0xc8, 0xc8, 0xc8));
    palette.setColor(QPalette::WindowText, on ? Qt::white : Qt::black);
    m_ui->switchLight->setPalette(palette);
    const QString text = pressed         ? (on ? tr("Pressed") : tr("Released"))
                         : pedalChosen() ? tr("Press your pedal now")
                                         : tr("No port");
    if (m_ui->switchLight->text() != text) {
        m_ui->switchLight->setText(text);
        m_ui->switchLight->setAccessibleDescription(text);
    }
}

void SetupDialog::detect()
{
    ModemLines *lines = m_probe.lines();
    if (!lines) {
        m_ui->detectResult->setText(
            tr("The port is not open, so nothing can be read: %1").arg(m_ui->portStatus->text()));
        return;
    }
    if (m_sampler && m_sampler->isRunning())
        return;
    m_sampler = std::make_unique<WiringSampler>(*lines);
    m_sampler->setSettleTime(m_settleTime);
    connect(m_sampler.get(), &WiringSampler::finished, this, &SetupDialog::readingTaken);
    connect(m_sampler.get(), &WiringSampler::failed, this, &SetupDialog::readingFailed);
    m_ui->detectButton->setEnabled(false);
    m_sampler->start(chosenWiring());
}

void SetupDialog::readingTaken(const WiringReading &reading)
{
    m_ui->detectButton->setEnabled(true);
    if (!m_held) {
        m_held = reading;
        m_ui->detectResult->clear();
        showDetectStep();
        wiringEdited();
        return;
    }
    const WiringDiagnosis diagnosis = WiringDetector::diagnose(*m_held, reading, chosenWiring());
    m_held.reset();
    showDetectStep();
    m_ui->detectResult->setText(diagnosis.text);
    if (diagnosis.verdict == WiringDiagnosis::Verdict::Found)
        showWiring(diagnosis.wiring);
    else
        wiringEdited();
}

void SetupDialog::readingFailed(const QString &error)
{
    m_ui->detectButton->setEnabled(true);
    m_held.reset();
    showDetectStep();
    m_ui->detectResult->setText(tr("The lines could not be read: %1").arg(error));
    wiringEdited();
}

void SetupDialog::showDetectStep()
{
    m_ui->detectStep->setText(m_held
                                  ? tr("Step 2 of 2: release the switch, then press Detect again.")
                                  : tr("Step 1 of 2: hold the switch down, then press Detect."));
}

void SetupDialog::fillRigPage()
{
    m_ui->preset->addItem(tr("Other (the texts below)"), -1);
    for (const RigPreset preset : RigPresets::all())
        m_ui->preset->addItem(RigPresets::name(preset), int(preset));
    m_ui->link->addItem(tr("Automation service (OLE, Corvane)"), int(LinkMode::Automation));
    m_ui->link->addItem(tr("TCP"), int(LinkMode::Tcp));
    m_ui->civAddress->setText(RigPresets::civAddressText(RigPresets::DefaultCivAddress));

    RigLinkSettings rig;
    rig.link = m_snapshot.oleSelected ? LinkMode::Automation : LinkMode::Tcp;
    rig.host = m_snapshot.ipText;
    rig.port = m_snapshot.portText;
    rig.rx = m_snapshot.rxText;
    rig.tx = m_snapshot.txText;
    rig.autoPtt = m_snapshot.autoPttChecked;
    showRig(rig);

    connect(m_ui->preset, &QComboBox::activated, this, &SetupDialog::presetChosen);
    connect(m_ui->civAddress, &QLineEdit::textEdited, this, &SetupDialog::civAddressEdited);
    for (QLineEdit *box : {m_ui->host, m_ui->tcpPort, m_ui->txText, m_ui->rxText})
        connect(box, &QLineEdit::textEdited, this, &SetupDialog::rigEdited);
    connect(m_ui->link, &QComboBox::activated, this, &SetupDialog::rigEdited);
    connect(m_ui->autoPtt, &QCheckBox::clicked, this, &SetupDialog::rigEdited);
    connect(m_ui->testButton, &QPushButton::clicked, this, &SetupDialog::runTest);
}

RigLinkSettings SetupDialog::chosenRig() const
{
    RigLinkSettings rig;
    rig.link = LinkMode(m_ui->link->currentData().toInt());
    rig.host = m_ui->host->text();
    rig.port = m_ui->tcpPort->text();
    rig.tx = m_ui->txText->text();
    rig.rx = m_ui->rxText->text();
    rig.autoPtt = m_ui->autoPtt->isChecked();
    return rig;
}

void SetupDialog::showRig(const RigLinkSettings &rig)
{
    selectData(*m_ui->link, rig.link);
    m_ui->host->setText(rig.host);
    m_ui->tcpPort->setText(rig.port);
    m_ui->txText->setText(rig.tx);
    m_ui->rxText->setText(rig.rx);
    m_ui->autoPtt->setChecked(rig.autoPtt);
    rigEdited();
}

void SetupDialog::presetChosen()
{
    const int preset = m_ui->preset->currentData().toInt();
    if (preset < 0) {
        showRigEnables();
        return;
    }
    const std::optional<quint8> address = RigPresets::civAddressOf(m_ui->civAddress->text());
    showRig(RigPresets::applied(RigPreset(preset), chosenRig(),
                                address.value_or(RigPresets::DefaultCivAddress)));
    if (!address)
        m_ui->civAddress->setText(RigPresets::civAddressText(RigPresets::DefaultCivAddress));
}

void SetupDialog::civAddressEdited()
{
    const std::optional<quint8> address = RigPresets::civAddressOf(m_ui->civAddress->text());
    if (!address) {
        m_ui->rigNote->setText(tr("\"%1\" is no CI-V address: two hex digits from 01 to DF, as "
                                  "the rig's menu shows it (94 for an IC-7300, A4 for an IC-705).")
                                   .arg(m_ui->civAddress->text()));
        return;
    }
    m_ui->rigNote->clear();
    showRig(RigPresets::applied(RigPreset::IcomCiv, chosenRig(), *address));
}

void SetupDialog::rigEdited()
{
    // The list shows the preset the fields hold, whoever filled them.
    quint8 address = RigPresets::DefaultCivAddress;
    const std::optional<RigPreset> preset = RigPresets::recognised(chosenRig(), &address);
    const QSignalBlocker blocker(m_ui->preset);
    m_ui->preset->setCurrentIndex(preset ? m_ui->preset->findData(int(*preset)) : 0);
    if (preset == RigPreset::IcomCiv &&
        RigPresets::civAddressOf(m_ui->civAddress->text()) != address)
        m_ui->civAddress->setText(RigPresets::civAddressText(address));
    showRigEnables();
}

void SetupDialog::showRigEnables()
{
    // While OPEN is pressed the link is in use: the window keeps it as it is, and a test
    // would open a second connection that a bridge may refuse.
    Footswitch &footswitch = m_keying.footswitch();
    const bool open = m_keying.call([&footswitch] { return footswitch.isOpen(); });
    const bool tcp = LinkMode(m_ui->link->currentData().toInt()) == LinkMode::Tcp;
    m_ui->preset->setEnabled(!open);
    m_ui->link->setEnabled(!open);
    m_ui->host->setEnabled(!open && tcp);
    m_ui->tcpPort->setEnabled(!open && tcp);
    m_ui->autoPtt->setEnabled(!tcp);
    m_ui->civAddress->setEnabled(!open &&
                                 m_ui->preset->currentData().toInt() == int(RigPreset::IcomCiv));
    m_ui->testButton->setEnabled(!open && !m_rigTest.isRunning());
    if (open)
        m_ui->rigNote->setText(tr("OPEN is pressed: clear it in the main window to change the "
                                  "link or to test it (the test uses a connection of its own)."));
}

void SetupDialog::runTest()
{
    if (m_rigTest.start(chosenRig()))
        showRigEnables();
}

FootswitchSettingTexts SetupDialog::chosenFootswitchTexts() const
{
    FootswitchSettingTexts texts = m_snapshot.footswitch;
    const LineWiring wiring = chosenWiring();
    texts.inputLine = keptText(texts.inputLine, WiringDetector::lineName(wiring.input));
    texts.sourceLine = keptText(texts.sourceLine, WiringDetector::lineName(wiring.source));
    texts.inputActive = keptText(texts.inputActive,
                                 wiring.activeLow ? QStringLiteral("LOW") : QStringLiteral("HIGH"));
    bool numberOk = false;
    const int timeout = texts.txTimeout.trimmed().toInt(&numberOk);
    if (!numberOk || timeout != m_ui->txTimeout->value())
        texts.txTimeout = QString::number(m_ui->txTimeout->value());
    // The serial port chosen: no pedal. The key stays for a pedal set again later.
    if (!pedalChosen()) {
        texts.inputDevice.clear();
        return texts;
    }
    if (texts.inputDevice.trimmed() != m_pedalDevice)
        texts.inputDevice = m_pedalDevice;
    if (InputKeys::codeOf(texts.inputKey) != m_pedalKey)
        texts.inputKey = InputKeys::nameOf(m_pedalKey);
    return texts;
}

void SetupDialog::accept()
{
    if (pedalChosen() && (m_pedalDevice.isEmpty() || m_pedalKey == 0)) {
        m_ui->saveError->setText(
            tr("Press your pedal first: Gorvik takes the device and the key that moved."));
        return;
    }
    SettingsSnapshot chosen = m_snapshot;
    const int portIndex = m_ui->portChoice->currentIndex();
    const bool portChanged = portIndex != m_initialPort && portIndex >= 0;
    if (portChanged)
        chosen.comPortText = Conversions::decimalText(qint64(m_ports.at(portIndex).number));
    const RigLinkSettings rig = chosenRig();
    chosen.oleSelected = rig.link == LinkMode::Automation;
    chosen.ipText = rig.host;
    chosen.portText = rig.port;
    chosen.txText = rig.tx;
    chosen.rxText = rig.rx;
    chosen.autoPttChecked = rig.autoPtt;
    chosen.footswitch = chosenFootswitchTexts();

    writeStoredSettings(m_store, chosen);
    if (portChanged && m_ports.at(portIndex).needsMapping) {
        const PortChoiceItem &port = m_ports.at(portIndex);
        m_store.write(StoredSettingsKeys::Program, PortsSection,
                      QStringLiteral("COM%1").arg(port.number), port.device);
    }
    QString error;
    if (!m_store.sync(&error)) {
        m_ui->saveError->setText(tr("The settings were not saved: %1").arg(error));
        return;
    }
    m_snapshot = chosen;
    QDialog::accept();
}

void SetupDialog::done(int result)
{
    if (!m_finished) {
        m_finished = true;
        m_sampler.reset();
        m_pedalFinder.stop();
        disconnect(&m_keying.footswitch(), &Footswitch::pressedChanged, this, nullptr);
        // Accepted, the footswitch's own port keeps the wiring it now reads with.
        m_probe.stop(result == QDialog::Accepted);
        pauseKeying(false);
    }
    QDialog::done(result);
}
