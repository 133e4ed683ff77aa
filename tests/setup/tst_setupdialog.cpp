// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "FixedPortDirectory.h"
#include "ReadmeWiringTable.h"
#include "RecordingMessageBoxes.h"
#include "RigsimProcess.h"
#include "VirtualFootswitch.h"
#include "WindowStation.h"
#include "footswitch/Footswitch.h"
#include "footswitch/WiringDetector.h"
#include "keying/Keyer.h"
#include "setup/SetupDialog.h"
#include "ui_SetupDialog.h"
#include "ui_frmGORVIK.h"
#include "window/frmGORVIK.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using Connector = VirtualFootswitch::Connector;
using Input = VirtualFootswitch::Input;

Q_DECLARE_METATYPE(Connector)

namespace {

using namespace std::chrono_literals;

const QString TcpKeyed = QStringLiteral("tcp \"TX;\"");
const QString TcpUnkeyed = QStringLiteral("tcp \"RX;\"");

QByteArray tcpSetup(quint16 port)
{
    return "LINK=1\nTCPIP=127.0.0.1\nTCPPORT=" + QByteArray::number(port) + "\n";
}

// The window on a virtual footswitch that is the only port there is.
class Station : public WindowStation
{
public:
    // mappedAs: the number [Ports] gives the switch's port, 0 for none. handWritten: lines
    // added to [Setup] as an editor adds them, once the port is mapped.
    explicit Station(const QByteArray &setup, int mappedAs = 3,
                     const QByteArray &handWritten = QByteArray())
        : WindowStation(setup, LoadLater)
    {
        if (footswitch.create()) {
            if (mappedAs > 0)
                footswitch.mapPort(env.configFolder(), mappedAs);
            // [Setup] is the file's last section.
            const QString file = QStringLiteral("GORVIK.ini");
            env.writeConfigFile(file, env.readConfigFile(file) + handWritten);
            ports.listed = {ListedPort{footswitch.devicePath(), QString(),
                                       QStringLiteral("virtual footswitch"), QString(), QString()}};
        }
        window->setPortDirectory(&ports);
        load();
    }
    ~Station() override { window.reset(); }

    SetupDialog *openSetup()
    {
        window->openSetup();
        SetupDialog *dialog = window->setupDialog();
        if (dialog)
            dialog->setSettleTime(1ms);
        return dialog;
    }
    Ui::SetupDialog &setup() { return window->setupDialog()->form(); }
    QString light() { return setup().switchLight->text(); }
    // One reading of the detection, waited for.
    bool detect()
    {
        setup().detectButton->click();
        return QTest::qWaitFor([this] { return setup().detectButton->isEnabled(); }, 10000);
    }
    LineWiring chosenWiring()
    {
        return LineWiring{InputLine(setup().inputLine->currentData().toInt()),
                          SourceLine(setup().sourceLine->currentData().toInt()),
                          setup().activeLevel->currentData().toInt() == 1};
    }
    void finish(QDialogButtonBox::StandardButton button)
    {
        setup().buttons->button(button)->click();
    }
    bool portOpen() { return window->footswitch().isPortOpen(); }
    bool keyed() { return window->keyer().isKeyed(); }

    // The switch's port is the only one there is.
    FixedPortDirectory ports;
    VirtualFootswitch footswitch;
};

// OPEN on the TCP link, and what the open itself told the rig taken away.
bool pressOpen(Station &s, RigsimProcess &rigsim)
{
    s.ui().chkOpen->click();
    if (!QTest::qWaitFor([&s] { return s.portOpen(); }, 10000) ||
        !QTest::qWaitFor([&rigsim] { return !rigsim.commands().isEmpty(); }, 10000))
        return false;
    rigsim.takeCommands();
    return true;
}

QString wiringName(const ReadmeWiringRow &row)
{
    const char *const inputs[] = {"DSR", "CTS", "DCD", "RI"};
    return QStringLiteral("%1 from %2, active %3")
        .arg(QLatin1String(inputs[int(row.input)]),
             row.source == VirtualFootswitch::Output::Rts ? "RTS" : "DTR",
             row.activeLow ? "low" : "high");
}

} // namespace

class tst_SetupDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void everyTableWiringIsFoundAndKeys_data();
    void everyTableWiringIsFoundAndKeys();
    void detectionSaysWhatItSaw_data();
    void detectionSaysWhatItSaw();
    void openPortIsReadThroughTheFootswitch_data();
    void openPortIsReadThroughTheFootswitch();
    void windowEndsUnderTheSetup_data();
    void windowEndsUnderTheSetup();
    void portChosenFromTheListIsMapped();
    void handEditWhileRunningSurvives();
    void handWrittenCivFrameGoesOutAsBytes();
    void waysIn_data();
    void waysIn();

private:
    QList<ReadmeWiringRow> m_table;
    RigsimProcess m_rigsim;
};

void tst_SetupDialog::initTestCase()
{
    QVERIFY2(VirtualFootswitch::preloadActive(), "the fake modem library is not preloaded");
    QString error;
    m_table = readmeWiringTable(QStringLiteral(README_PATH), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(m_table.size(), 16);
    QVERIFY2(m_rigsim.start({QStringLiteral("--no-dbus")}, &error), qPrintable(error));
}

void tst_SetupDialog::init()
{
    m_rigsim.takeCommands();
}

void tst_SetupDialog::everyTableWiringIsFoundAndKeys_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<Connector>("connector");
    for (int row = 0; row < m_table.size(); ++row) {
        const QString name = wiringName(m_table.at(row));
        QTest::addRow("%s, DB9", qPrintable(name)) << row << Connector::Db9;
        QTest::addRow("%s, DB25", qPrintable(name)) << row << Connector::Db25;
    }
}

// Soldered as the README's row says: the two readings find the wiring, the light follows
// the switch without keying the rig, and once accepted the saved wiring keys it.
void tst_SetupDialog::everyTableWiringIsFoundAndKeys()
{
    QFETCH(int, row);
    QFETCH(Connector, connector);
    const ReadmeWiringRow &table = m_table.at(row);
    const int *pins = connector == Connector::Db9 ? table.db9 : table.db25;
    const LineWiring wiring{InputLine(int(table.input)), SourceLine(int(table.source)),
                            table.activeLow};

    Station s("COMPORT=3\n" + tcpSetup(m_rigsim.tcpPort()));
    QString error;
    QVERIFY2(s.footswitch.wireByPins(connector, pins[0], pins[1], pins[2], pins[3], &error),
             qPrintable(error));
    QVERIFY(s.openSetup());
    QVERIFY2(!s.setup().portStatus->text().contains(u"cannot"),
             qPrintable(s.setup().portStatus->text()));

    s.footswitch.press();
    QVERIFY(s.detect());
    QVERIFY2(s.setup().detectStep->text().contains(u"release the switch"),
             qPrintable(s.setup().detectStep->text()));
    s.footswitch.release();
    QVERIFY(s.detect());
    const QString said = s.setup().detectResult->text();
    QVERIFY2(said.contains(WiringDetector::lineName(wiring.input)), qPrintable(said));
    QVERIFY2(WiringDetector::readAlike(s.chosenWiring(), wiring), qPrintable(said));

    for (const bool pressed : {true, false, true, false}) {
        s.footswitch.setPressed(pressed);
        QTRY_COMPARE(s.light(), pressed ? QStringLiteral("Pressed") : QStringLiteral("Released"));
    }
    QVERIFY(!s.keyed());
    QVERIFY(!m_rigsim.commands().contains(TcpKeyed));

    const LineWiring found = s.chosenWiring();
    s.finish(QDialogButtonBox::Ok);
    QTRY_VERIFY(!s.window->setupDialog());
    QCOMPARE(s.stored(QStringLiteral("INPUTLINE")), WiringDetector::lineName(found.input));
    QCOMPARE(s.stored(QStringLiteral("SOURCELINE")), WiringDetector::lineName(found.source));
    QCOMPARE(s.stored(QStringLiteral("INPUTACTIVE")), found.activeLow ? "LOW" : "HIGH");

    QVERIFY(pressOpen(s, m_rigsim));
    for (const bool pressed : {true, false}) {
        s.footswitch.setPressed(pressed);
        QTRY_COMPARE(s.keyed(), pressed);
    }
    QVERIFY(m_rigsim.waitForCommandCount(2));
    QCOMPARE(m_rigsim.commands(), QStringList({TcpKeyed, TcpUnkeyed}));
    QVERIFY2(s.boxes.criticals.isEmpty(), qPrintable(s.boxes.criticals.join(u'\n')));
}

void tst_SetupDialog::detectionSaysWhatItSaw_data()
{
    QTest::addColumn<QList<Input>>("inputs");
    QTest::addColumn<bool>("resistor");
    QTest::addColumn<QString>("said");

    QTest::newRow("no line followed") << QList<Input>{} << true << "No line followed the switch";
    QTest::newRow("two lines followed")
        << QList<Input>{Input::Dsr, Input::Cts} << true << "DSR and CTS all followed the switch";
    QTest::newRow("follows but does not release")
        << QList<Input>{Input::Dsr} << false
        << "the 10 k\u03a9 resistor that joins DSR to RTS seems to be missing";
}

// What no wiring explains is said plainly, and the wiring shown stays as it was.
void tst_SetupDialog::detectionSaysWhatItSaw()
{
    QFETCH(QList<Input>, inputs);
    QFETCH(bool, resistor);
    QFETCH(QString, said);
    Station s("COMPORT=3\nINPUTLINE=CTS\nSOURCELINE=RTS\n");
    s.footswitch.setWiring(Input::Dsr, VirtualFootswitch::Output::Dtr, false);
    s.footswitch.setInputs(inputs);
    s.footswitch.setResistorFitted(resistor);
    QVERIFY(s.openSetup());
    const LineWiring before = s.chosenWiring();
    QCOMPARE(before.input, InputLine::Cts);

    s.footswitch.press();
    QVERIFY(s.detect());
    s.footswitch.release();
    QVERIFY(s.detect());
    QVERIFY2(s.setup().detectResult->text().contains(said),
             qPrintable(s.setup().detectResult->text()));
    QCOMPARE(s.chosenWiring().input, before.input);
    QCOMPARE(s.chosenWiring().source, before.source);
    QVERIFY2(s.setup().detectStep->text().contains(u"Step 1"),
             qPrintable(s.setup().detectStep->text()));
}

void tst_SetupDialog::openPortIsReadThroughTheFootswitch_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("cancelled") << false;
    QTest::newRow("accepted") << true;
}

// OPEN holds the port: the setup reads it through the footswitch, which keys nothing while
// the setup is open (a rig it held keyed is told receive), and keys again once it closes.
void tst_SetupDialog::openPortIsReadThroughTheFootswitch()
{
    QFETCH(bool, accept);
    Station s("COMPORT=3\n" + tcpSetup(m_rigsim.tcpPort()));
    QVERIFY(pressOpen(s, m_rigsim));
    s.footswitch.press();
    QTRY_VERIFY(s.keyed());
    const qint64 opens = s.footswitch.eventCount();

    QVERIFY(s.openSetup());
    QVERIFY(s.window->setupDialog()->probe().isShared());
    QVERIFY(s.window->footswitch().isKeyingPaused());
    QTRY_VERIFY(!s.keyed());
    QVERIFY(!s.setup().testButton->isEnabled());
    QTRY_COMPARE(s.light(), QStringLiteral("Pressed"));
    for (const bool pressed : {false, true, false}) {
        s.footswitch.setPressed(pressed);
        QTRY_COMPARE(s.light(), pressed ? QStringLiteral("Pressed") : QStringLiteral("Released"));
        QVERIFY(ticksPass(*s.window, 2));
        QVERIFY(!s.keyed());
    }
    // Read through the port the footswitch holds: it was not opened again.
    for (const ModemEvent &event : s.footswitch.eventsSince(opens))
        QVERIFY(event.kind != ModemEvent::Open);
    QVERIFY(m_rigsim.waitForCommandCount(2));
    QCOMPARE(m_rigsim.commands(), QStringList({TcpKeyed, TcpUnkeyed}));

    // Another wiring tried, then given up: cancelled, the port reads as before.
    s.setup().inputLine->setCurrentIndex(s.setup().inputLine->findText(QStringLiteral("CTS")));
    s.footswitch.press();
    QVERIFY(ticksPass(*s.window, 2));
    QCOMPARE(s.light(), QStringLiteral("Released"));
    s.setup().inputLine->setCurrentIndex(s.setup().inputLine->findText(QStringLiteral("DSR")));
    s.setup().txTimeout->setValue(30);
    QTRY_COMPARE(s.light(), QStringLiteral("Pressed"));
    s.footswitch.release();
    QTRY_COMPARE(s.light(), QStringLiteral("Released"));
    s.finish(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    QTRY_VERIFY(!s.window->setupDialog());
    QVERIFY(!s.window->footswitch().isKeyingPaused());
    // Cancelled, the file keeps what it had; the window's own save may have added the default.
    if (accept)
        QCOMPARE(s.stored(QStringLiteral("TXTIMEOUT")), "30");
    else
        QVERIFY(QStringList({"<absent>", "0"}).contains(s.stored(QStringLiteral("TXTIMEOUT"))));

    m_rigsim.takeCommands();
    for (const bool pressed : {true, false}) {
        s.footswitch.setPressed(pressed);
        QTRY_COMPARE(s.keyed(), pressed);
    }
    QVERIFY(m_rigsim.waitForCommandCount(2));
    QCOMPARE(m_rigsim.commands(), QStringList({TcpKeyed, TcpUnkeyed}));
    QVERIFY2(s.boxes.criticals.isEmpty(), qPrintable(s.boxes.criticals.join(u'\n')));
}

void tst_SetupDialog::windowEndsUnderTheSetup_data()
{
    QTest::addColumn<bool>("closed");
    QTest::newRow("closed, as by a logout") << true;
    QTest::newRow("destroyed") << false;
}

// The window ends while the setup reads its open port: the setup goes as if cancelled, the
// rig is left unkeyed, nothing of the setup is saved.
void tst_SetupDialog::windowEndsUnderTheSetup()
{
    QFETCH(bool, closed);
    Station s("COMPORT=3\n" + tcpSetup(m_rigsim.tcpPort()));
    QVERIFY(pressOpen(s, m_rigsim));
    QVERIFY(s.openSetup());
    QVERIFY(s.window->setupDialog()->probe().isShared());
    s.setup().txTimeout->setValue(60);
    s.footswitch.press();
    QTRY_COMPARE(s.light(), QStringLiteral("Pressed"));
    if (closed)
        s.window->close();
    s.window.reset();
    // Closed, the window saves its own, which fills in the default the file lacked.
    QCOMPARE(s.stored(QStringLiteral("TXTIMEOUT")), closed ? "0" : "<absent>");
    QVERIFY(!m_rigsim.commands().contains(TcpKeyed));
}

// A port that no number reaches yet: chosen, it gets the lowest free number, and the
// [Ports] line and COMPORT are written together.
void tst_SetupDialog::portChosenFromTheListIsMapped()
{
    Station s("COMPORT=1\n" + tcpSetup(m_rigsim.tcpPort()), 0);
    QVERIFY(s.openSetup());
    QCOMPARE(s.setup().portChoice->count(), 2);
    QVERIFY2(s.setup().portChoice->itemText(0).contains(u"not found"),
             qPrintable(s.setup().portChoice->itemText(0)));
    QVERIFY2(s.setup().portStatus->text().contains(u"does not exist"),
             qPrintable(s.setup().portStatus->text()));
    QCOMPARE(s.light(), QStringLiteral("No port"));

    s.setup().portChoice->setCurrentIndex(1);
    QVERIFY2(s.setup().portChoice->currentText().contains(s.footswitch.devicePath()),
             qPrintable(s.setup().portChoice->currentText()));
    s.footswitch.press();
    QTRY_COMPARE(s.light(), QStringLiteral("Pressed"));
    s.footswitch.release();
    QTRY_COMPARE(s.light(), QStringLiteral("Released"));
    s.finish(QDialogButtonBox::Ok);
    QTRY_VERIFY(!s.window->setupDialog());

    // The test's settings map every number up to 64 elsewhere.
    QCOMPARE(s.stored(QStringLiteral("COMPORT")), "65");
    const QString file = QString::fromUtf8(s.env.readConfigFile(QStringLiteral("GORVIK.ini")));
    QVERIFY2(file.contains(QStringLiteral("COM65=%1").arg(s.footswitch.devicePath())),
             qPrintable(file));
    QCOMPARE(s.ui().txtComPort->text(), "65");
    s.ui().chkOpen->click();
    QTRY_VERIFY(s.portOpen());
    QVERIFY2(s.boxes.criticals.isEmpty(), qPrintable(s.boxes.criticals.join(u'\n')));
}

// A line the operator edits by hand while the program runs keeps the operator's text when
// the setup saves and when the program ends, unless the setup changed that same key.
void tst_SetupDialog::handEditWhileRunningSurvives()
{
    Station s("COMPORT=3\nMACRORX=\"RX;\"\nTXTIMEOUT=0\n");
    QVERIFY(s.window->isLoaded());
    QString file = QString::fromUtf8(s.env.readConfigFile(QStringLiteral("GORVIK.ini")));
    file.replace(QRegularExpression(QStringLiteral("\nMACRORX=[^\n]*\n")),
                 QStringLiteral("\n; the rig wants its VFO back\nMACRORX=RX;FA00014200000;\n"));
    file.replace(QRegularExpression(QStringLiteral("\nTXTIMEOUT=[^\n]*\n")),
                 QStringLiteral("\nTXTIMEOUT=0 ; no limit yet\n"));
    QVERIFY2(file.contains(u"FA00014200000"), qPrintable(file));
    s.env.writeConfigFile(QStringLiteral("GORVIK.ini"), file.toUtf8());

    QVERIFY(s.openSetup());
    s.setup().txTimeout->setValue(120);
    s.finish(QDialogButtonBox::Ok);
    QTRY_VERIFY(!s.window->setupDialog());
    const auto lines = [&s] {
        const QByteArray file = s.env.readConfigFile(QStringLiteral("GORVIK.ini"));
        return file.mid(file.indexOf("[Setup]"));
    };
    QVERIFY2(lines().contains("; the rig wants its VFO back\nMACRORX=RX;FA00014200000;\n"),
             lines().constData());
    QVERIFY2(lines().contains("TXTIMEOUT=120"), lines().constData());
    QCOMPARE(s.window->footswitch().isOpen(), false);

    s.window->close();
    QVERIFY2(lines().contains("; the rig wants its VFO back\nMACRORX=RX;FA00014200000;\n"),
             lines().constData());
    QVERIFY2(lines().contains("TXTIMEOUT=120"), lines().constData());
}

// The CI-V frame written by hand, as the README teaches: the setup knows it as the Icom
// preset with its address, saves it back untouched, and the rig gets its eight bytes.
void tst_SetupDialog::handWrittenCivFrameGoesOutAsBytes()
{
    const QByteArray frames = "MACROTX=\\xFE\\xFE\\xA4\\xE0\\x1C\\x00\\x01\\xFD\n"
                              "MACRORX=\\xFE\\xFE\\xA4\\xE0\\x1C\\x00\\x00\\xFD\n";
    Station s("COMPORT=3\n" + tcpSetup(m_rigsim.tcpPort()), 3, frames);
    QVERIFY(s.openSetup());
    QCOMPARE(s.setup().preset->currentText(), RigPresets::name(RigPreset::IcomCiv));
    QCOMPARE(s.setup().civAddress->text(), "A4");
    s.finish(QDialogButtonBox::Ok);
    QTRY_VERIFY(!s.window->setupDialog());
    QVERIFY(s.env.readConfigFile(QStringLiteral("GORVIK.ini")).contains(frames));

    QVERIFY(pressOpen(s, m_rigsim));
    for (const bool pressed : {true, false}) {
        s.footswitch.setPressed(pressed);
        QTRY_COMPARE(s.keyed(), pressed);
    }
    QVERIFY(m_rigsim.waitForCommandCount(2));
    QCOMPARE(m_rigsim.commands(),
             QStringList({"tcp \"\\xfe\\xfe\\xa4\\xe0\\x1c\\x00\\x01\\xfd\"",
                          "tcp \"\\xfe\\xfe\\xa4\\xe0\\x1c\\x00\\x00\\xfd\""}));
}

void tst_SetupDialog::waysIn_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Ctrl+,") << "shortcut";
    QTest::newRow("context menu") << "menu";
    QTest::newRow("a wiring error's box") << "wiring box";
    QTest::newRow("a port error's box") << "port box";
}

void tst_SetupDialog::waysIn()
{
    QFETCH(QString, way);
    Station s(way == u"wiring box" ? "COMPORT=3\nINPUTLINE=PIN6\n"
              : way == u"port box" ? "COMPORT=7\n"
                                   : "COMPORT=3\n");
    s.boxes.setupAnswer = true;
    // With no port to offer instead, a port that does not exist is an error.
    s.ports.listed.clear();
    if (way == u"shortcut") {
        s.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        QTest::keyClick(s.window.get(), Qt::Key_Comma, Qt::ControlModifier);
    } else if (way == u"menu") {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                s.window->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(s.window.get(), &event);
        auto *menu = s.window->findChild<QMenu *>();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Setup\u2026"));
        menu->actions().first()->trigger();
        menu->close();
    } else {
        s.ui().chkOpen->click();
        QTRY_COMPARE(s.boxes.setupOffers.size(), 1);
        const QString file = QDir(s.env.configFolder()).filePath(QStringLiteral("GORVIK.ini"));
        if (way == u"wiring box")
            QVERIFY2(s.boxes.setupOffers.first().contains(file),
                     qPrintable(s.boxes.setupOffers.first()));
    }
    QTRY_VERIFY(s.window->setupDialog());
    QVERIFY(s.window->setupDialog()->isVisible());
    QCOMPARE(s.window->setupDialog()->windowTitle(), "Gorvik setup");
    s.finish(QDialogButtonBox::Cancel);
    QTRY_VERIFY(!s.window->setupDialog());
}

QTEST_MAIN(tst_SetupDialog)
#include "tst_setupdialog.moc"
