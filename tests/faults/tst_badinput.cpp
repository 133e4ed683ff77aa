// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ModalAnswerer.h"
#include "PrivateBus.h"
#include "RecordingMessageBoxes.h"
#include "RigsimProcess.h"
#include "TestEnvironment.h"
#include "WindowStation.h"
#include "core/SettingsStore.h"
#include "keying/AutomationService.h"
#include "ui_frmGORVIK.h"
#include "window/frmGORVIK.h"

#include "footswitch/Footswitch.h"
#include "keying/Keyer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString SettingsFile = QStringLiteral("GORVIK.ini");
constexpr int MiB = 1024 * 1024;

// A megabyte of command text, as a paste gone wrong might bring.
QString megabyteText()
{
    const QString chunk = QStringLiteral("FA00014250000;");
    QString text;
    text.reserve(MiB + chunk.size());
    while (text.size() < MiB)
        text += chunk;
    return text;
}

// A settings file as an earlier run left it.
struct SavedFile
{
    QByteArray bytes;
};

// The window on its own folders and settings, with its boxes recorded.
class Station : public WindowStation
{
public:
    explicit Station(const QByteArray &setup = QByteArray()) : WindowStation(setup) {}
    // A later start, on a copy of what an earlier run saved.
    explicit Station(const SavedFile &saved) : WindowStation(QByteArray(), LoadLater)
    {
        env.writeConfigFile(SettingsFile, saved.bytes);
        load();
    }

    QLineEdit *box(const QString &name) { return window->findChild<QLineEdit *>(name); }
};

// How rigsim logs a text: printable ASCII as it is, quotes and backslashes escaped, every
// other byte of its UTF-8 as \xNN.
QString rigsimQuoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const char ch : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == '"' || byte == '\\')
            out += u'\\' + QChar(byte);
        else if (byte >= 0x20 && byte <= 0x7e)
            out += QChar(byte);
        else
            out += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
    }
    return out + u'"';
}

QString sentCommand(const QString &text)
{
    return QStringLiteral("dbus SendRigCommand 43 0 0 0 ") + rigsimQuoted(text);
}

const QStringList TextBoxes = {QStringLiteral("txtComPort"), QStringLiteral("txtIP"),
                               QStringLiteral("txtPort"), QStringLiteral("txtMacro_0"),
                               QStringLiteral("txtMacro_1")};

} // namespace

class tst_BadInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void badTextInEveryBox_data();
    void badTextInEveryBox();
    void badCommandTextsOverTcp_data();
    void badCommandTextsOverTcp();
    void boxForAHugePortTextFitsTheScreen();

private:
    // Waits until rigsim has logged everything sent to it so far, and forgets it.
    void settleRigsim();
    // The next command text rigsim logs; the service's lookups that may come first are
    // skipped.
    QString nextSentCommand();

    PrivateBus m_bus;
    RigsimProcess m_rigsim;
};

void tst_BadInput::initTestCase()
{
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
    QVERIFY2(m_rigsim.start({}, &error), qPrintable(error));
}

void tst_BadInput::cleanupTestCase()
{
    m_rigsim.stop();
}

void tst_BadInput::settleRigsim()
{
    static int serial = 0;
    const QString marker = QStringLiteral("settled %1").arg(++serial);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(AutomationService::Name), QStringLiteral("/RigCommands"),
        QLatin1String(AutomationService::RigCommandsInterface), QStringLiteral("SendRigCommand"));
    call << 0 << 0 << 0 << 0 << marker;
    // Not waited for: rigsim may first have to log a long line that only the wait reads.
    QVERIFY(QDBusConnection::sessionBus().send(call));
    QVERIFY(m_rigsim.waitForCommand(
        QStringLiteral("dbus SendRigCommand 0 0 0 0 \"%1\"").arg(marker), 30000));
    m_rigsim.takeCommands();
}

QString tst_BadInput::nextSentCommand()
{
    for (int count = 1; m_rigsim.waitForCommandCount(count, 20000); ++count) {
        const QString line = m_rigsim.commands().at(count - 1);
        if (line.startsWith(QLatin1String("dbus SendRigCommand "))) {
            m_rigsim.takeCommands();
            return line;
        }
    }
    return QString();
}

void tst_BadInput::badTextInEveryBox_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("typed");
    // What the exit saves: the text without the spaces around it.
    QTest::addColumn<QString>("saved");
    // What the port box shows at the next start: the number the text reads as, or the text
    // as stored when that number cannot be a port.
    QTest::addColumn<QString>("portNext");

    const QString big = megabyteText();
    struct Input
    {
        const char *name;
        QString typed;
        QString saved;
        const char *portNext;
    };
    const Input inputs[] = {
        {"1 MB", QStringLiteral("  ") + big + QStringLiteral("  "), big, "0"},
        {"tab", QStringLiteral(" \tTX;\t "), QStringLiteral("\tTX;\t"), "0"},
        {"CR and LF", QStringLiteral("TX;\r\nRX;\r\n"), QStringLiteral("TX;\r\nRX;\r\n"), "0"},
        {"NUL", QStringLiteral("TX;") + QChar(0) + QStringLiteral("RX;"),
         QStringLiteral("TX;") + QChar(0) + QStringLiteral("RX;"), "0"},
        {"ESC", QStringLiteral("\x1b[2J\x1b]0;x\x07"), QStringLiteral("\x1b[2J\x1b]0;x\x07"), "0"},
        {"accented", QStringLiteral(" \u00e9\u00e8\u00e0 "), QStringLiteral("\u00e9\u00e8\u00e0"),
         "0"},
        {"CJK", QStringLiteral("\u65e5\u672c\u8a9e"), QStringLiteral("\u65e5\u672c\u8a9e"), "0"},
        {"emoji", QString::fromUtf8("\xf0\x9f\x93\xbb \xf0\x9f\x8e\x99\xef\xb8\x8f"),
         QString::fromUtf8("\xf0\x9f\x93\xbb \xf0\x9f\x8e\x99\xef\xb8\x8f"), "0"},
        {"99999", QStringLiteral("99999"), QStringLiteral("99999"), "99999"},
        {"1e400", QStringLiteral(" 1e400 "), QStringLiteral("1e400"), "1e400"},
        {"-1e400", QStringLiteral("-1e400"), QStringLiteral("-1e400"), "-1e400"},
        {"&HFFFFFFFFFFFF", QStringLiteral("&HFFFFFFFFFFFF"), QStringLiteral("&HFFFFFFFFFFFF"),
         "&HFFFFFFFFFFFF"},
    };
    for (const QString &boxName : TextBoxes) {
        for (const Input &input : inputs) {
            QTest::addRow("%s: %s", qPrintable(boxName), input.name)
                << boxName << input.typed << input.saved << QString::fromLatin1(input.portNext);
        }
    }
}

// Whatever lands in a text box, the window stays up and keeps working, OPEN and PTT
// either work or tell the operator why not, and the text outlives a restart.
void tst_BadInput::badTextInEveryBox()
{
    QFETCH(QString, boxName);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    const bool addressBox =
        boxName == QLatin1String("txtIP") || boxName == QLatin1String("txtPort");

    auto station = std::make_unique<Station>();
    // The address boxes take input with the TCP link chosen.
    if (addressBox)
        station->ui().optTRX_1->click();
    station->box(boxName)->setText(typed);
    QCOMPARE(station->box(boxName)->text(), typed);

    station->window->refreshStatus();
    QVERIFY(station->window->isVisible());
    const QString status = station->ui().lblConnect->text();
    QVERIFY2(status.startsWith(addressBox ? QLatin1String("TCP Disconnected - PORT")
                                          : QLatin1String("OLE Link - PORT")),
             qPrintable(status.left(200)));
    QVERIFY2(status.endsWith(QLatin1String(": CLOSED")), qPrintable(status.right(200)));
    QVERIFY(station->boxes.criticals.isEmpty());

    // A port text that is no port number, and a TCP port text that is none, are named in
    // the box that OPEN gives.
    if (boxName == QLatin1String("txtComPort") || boxName == QLatin1String("txtPort")) {
        station->ui().chkOpen->click();
        QTRY_COMPARE(station->boxes.criticals.size(), 1);
        // A long port text is quoted by its beginning only, so the box fits the screen.
        const QString quoted = typed.size() > 40 ? typed.left(40) + QChar(0x2026) : typed;
        const QString expected =
            boxName == QLatin1String("txtComPort")
                ? u'"' + quoted + QStringLiteral("\" is not a port number.")
                : QStringLiteral("TCP ERROR - HOST = 127.0.0.1 PORT = ") + saved;
        QVERIFY2(station->boxes.criticals.first() == expected,
                 qPrintable(station->boxes.criticals.first().left(200)));
        QVERIFY(!station->ui().chkOpen->isChecked());
        QVERIFY(!station->ui().chkAuto->isChecked());
        QVERIFY(!station->window->footswitch().pollTimer().isActive());
        station->boxes.criticals.clear();
    }

    // PTT on the automation link: each press either reaches the rig with its command
    // text trimmed of spaces, or tells the operator why not and leaves the state as it was.
    if (addressBox) {
        station->ui().optTRX_0->click();
        // The receive the link change sends has been answered.
        QTRY_VERIFY(!station->window->keyer().isBusy());
    }
    const QString tx = boxName == QLatin1String("txtMacro_1") ? saved : QStringLiteral("TX;");
    const QString rx = boxName == QLatin1String("txtMacro_0") ? saved : QStringLiteral("RX;");
    for (int press = 0; press < 2; ++press) {
        settleRigsim();
        const bool before = station->window->keyer().isKeyed();
        const qsizetype boxesBefore = station->boxes.criticals.size();
        station->ui().cmdPTT->click();
        // A box opens once the rig has answered and the press has been handled.
        QTRY_VERIFY(!station->window->keyer().isBusy());
        QCoreApplication::processEvents();
        if (station->boxes.criticals.size() == boxesBefore) {
            QCOMPARE(station->window->keyer().isKeyed(), !before);
            const QString command = nextSentCommand();
            QVERIFY2(command == sentCommand(before ? rx : tx), qPrintable(command.left(200)));
        } else {
            QCOMPARE(station->window->keyer().isKeyed(), before);
            QVERIFY(!station->boxes.criticals.constLast().isEmpty());
        }
    }
    QVERIFY(station->window->isVisible());

    // The exit saves the text trimmed of spaces only; the next start brings it back.
    station->window->close();
    const QString key = boxName == QLatin1String("txtComPort")   ? QStringLiteral("COMPORT")
                        : boxName == QLatin1String("txtIP")      ? QStringLiteral("TCPIP")
                        : boxName == QLatin1String("txtPort")    ? QStringLiteral("TCPPORT")
                        : boxName == QLatin1String("txtMacro_0") ? QStringLiteral("MACRORX")
                                                                 : QStringLiteral("MACROTX");
    QVERIFY2(station->stored(key) == saved, qPrintable(station->stored(key).left(200)));
    const SavedFile file{station->env.readConfigFile(SettingsFile)};
    station.reset();

    Station next(file);
    QVERIFY(next.window->isVisible());
    QVERIFY(next.boxes.criticals.isEmpty());
    QFETCH(QString, portNext);
    const QString shown = next.box(boxName)->text();
    const QString expectedNext = boxName == QLatin1String("txtComPort") ? portNext : saved;
    QVERIFY2(shown == expectedNext, qPrintable(shown.left(200)));
}

void tst_BadInput::badCommandTextsOverTcp_data()
{
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("1 MB") << megabyteText();
    QTest::newRow("tab") << QStringLiteral(" \tTX;\t ");
    QTest::newRow("CR and LF") << QStringLiteral("TX;\r\nRX;\r\n");
    QTest::newRow("NUL") << QStringLiteral("TX;") + QChar(0) + QStringLiteral("RX;");
    QTest::newRow("ESC") << QStringLiteral("\x1b[2J\x1b]0;x\x07");
    QTest::newRow("non-ASCII") << QString::fromUtf8(
        // clang-format on
        " \xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x93\xbb ");
    // clang-format off
    QTest::newRow("numbers") << QStringLiteral("99999 1e400 -1e400 &HFFFFFFFFFFFF");
    // clang-format on
}

// On the TCP link the command texts go out byte for byte as typed, whatever they hold.
void tst_BadInput::badCommandTextsOverTcp()
{
    QFETCH(QString, text);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    Station station(QByteArray("LINK=1\nTCPIP=127.0.0.1\nTCPPORT=") +
                    QByteArray::number(server.serverPort()) + "\n");
    station.window->txtMacro()[1]->setText(text);
    station.window->txtMacro()[0]->setText(text + QStringLiteral("|rx"));
    QString message;
    QVERIFY2(openTcpLink(*station.window, &message), qPrintable(message));
    QTRY_VERIFY(server.hasPendingConnections());
    QTcpSocket *rig = server.nextPendingConnection();

    station.ui().cmdPTT->click();
    station.ui().cmdPTT->click();
    const QByteArray expected = (text + text + QStringLiteral("|rx")).toUtf8();
    QByteArray received;
    QTRY_VERIFY_WITH_TIMEOUT((received += rig->readAll()).size() >= expected.size(), 20000);
    QVERIFY(received == expected);
    QVERIFY(station.boxes.criticals.isEmpty());
    QVERIFY(!station.window->keyer().isKeyed());
}

// The box still says what is wrong, and the operator can reach its button, even when the
// text it quotes is a megabyte long.
void tst_BadInput::boxForAHugePortTextFitsTheScreen()
{
    TestEnvironment env;
    env.writeSettings(QByteArray());
    frmGORVIK window;
    window.Form_Load();
    window.show();
    window.form().txtComPort->setText(megabyteText());
    ModalAnswerer answerer;
    window.form().chkOpen->click();

    QTRY_COMPARE(answerer.seen.size(), 1);
    const ModalAnswerer::Seen box = answerer.seen.first();
    QCOMPARE(box.title, "Gorvik");
    QCOMPARE(box.icon, QMessageBox::Critical);
    QVERIFY(box.text.endsWith(QLatin1String("\" is not a port number.")));
    QVERIFY2(box.screen.contains(box.button),
             qPrintable(QStringLiteral("button %1x%2 at %3,%4 on a screen of %5x%6")
                            .arg(box.button.width())
                            .arg(box.button.height())
                            .arg(box.button.x())
                            .arg(box.button.y())
                            .arg(box.screen.width())
                            .arg(box.screen.height())));
    QVERIFY(!window.form().chkOpen->isChecked());
}

QTEST_MAIN(tst_BadInput)
#include "tst_badinput.moc"
