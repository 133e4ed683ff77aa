// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "keying/CommandEscapes.h"
#include "keying/RigPresets.h"

#include <QFile>
#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(RigPreset)
Q_DECLARE_METATYPE(RigLinkSettings)

namespace {

// The TX and RX texts of the README's row for a rig, as it shows them.
std::optional<std::pair<QString, QString>> readmeTexts(const QString &rowStart)
{
    QFile file(QStringLiteral(README_PATH));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.startsWith(QStringLiteral("| ") + rowStart))
            continue;
        const QStringList cells = line.split(u'|');
        if (cells.size() < 4)
            return std::nullopt;
        const auto code = [](QString cell) { return cell.trimmed().remove(u'`'); };
        return std::pair{code(cells.at(2)), code(cells.at(3))};
    }
    return std::nullopt;
}

QByteArray civBytes(quint8 address, bool transmit)
{
    QByteArray bytes("\xFE\xFE", 2);
    bytes += char(address);
    bytes += QByteArray("\xE0\x1C\x00", 3);
    bytes += char(transmit ? 1 : 0);
    bytes += char(0xFD);
    return bytes;
}

// What an operator had before choosing a preset.
RigLinkSettings before()
{
    return {LinkMode::Tcp, "rig.local", "9200", "FR0;RX;", "TX;", true};
}

} // namespace

class tst_RigPresets : public QObject
{
    Q_OBJECT

private slots:
    void textsAreTheReadmes_data();
    void textsAreTheReadmes();
    void civFramesCarryTheAddress_data();
    void civFramesCarryTheAddress();
    void presetsFillTheLink_data();
    void presetsFillTheLink();
    void civAddressesAsTyped_data();
    void civAddressesAsTyped();
    void presetsAreRecognised();
    void otherSettingsAreNoPreset_data();
    void otherSettingsAreNoPreset();
};

void tst_RigPresets::textsAreTheReadmes_data()
{
    QTest::addColumn<RigPreset>("preset");
    QTest::addColumn<QString>("row");

    // clang-format off
    QTest::newRow("rigctld") << RigPreset::Rigctld << "Hamlib's `rigctld`";
    QTest::newRow("Kenwood, Elecraft") << RigPreset::KenwoodElecraft << "Kenwood, Elecraft";
    QTest::newRow("Yaesu") << RigPreset::Yaesu << "Yaesu";
    QTest::newRow("Icom at the README's address") << RigPreset::IcomCiv << "Icom (CI-V)";
    // clang-format on
}

// The presets are the README's table, word for word.
void tst_RigPresets::textsAreTheReadmes()
{
    QFETCH(RigPreset, preset);
    QFETCH(QString, row);
    const std::optional<std::pair<QString, QString>> texts = readmeTexts(row);
    QVERIFY2(texts, qPrintable(row));
    const RigLinkSettings settings = RigPresets::applied(preset, before());
    QCOMPARE(settings.tx, texts->first);
    QCOMPARE(settings.rx, texts->second);
}

void tst_RigPresets::civFramesCarryTheAddress_data()
{
    QTest::addColumn<quint8>("address");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QString>("rx");

    // clang-format off
    QTest::newRow("IC-7300") << quint8(0x94) << "\\xFE\\xFE\\x94\\xE0\\x1C\\x00\\x01\\xFD" << "\\xFE\\xFE\\x94\\xE0\\x1C\\x00\\x00\\xFD";
    QTest::newRow("IC-705, the README's example") << quint8(0xA4) << "\\xFE\\xFE\\xA4\\xE0\\x1C\\x00\\x01\\xFD" << "\\xFE\\xFE\\xA4\\xE0\\x1C\\x00\\x00\\xFD";
    QTest::newRow("lowest") << quint8(0x01) << "\\xFE\\xFE\\x01\\xE0\\x1C\\x00\\x01\\xFD" << "\\xFE\\xFE\\x01\\xE0\\x1C\\x00\\x00\\xFD";
    QTest::newRow("highest") << quint8(0xDF) << "\\xFE\\xFE\\xDF\\xE0\\x1C\\x00\\x01\\xFD" << "\\xFE\\xFE\\xDF\\xE0\\x1C\\x00\\x00\\xFD";
    // clang-format on
}

// The frames as texts, and the bytes the command escapes make of them on the way out.
void tst_RigPresets::civFramesCarryTheAddress()
{
    QFETCH(quint8, address);
    QFETCH(QString, tx);
    QFETCH(QString, rx);
    QCOMPARE(RigPresets::civFrame(address, true), tx);
    QCOMPARE(RigPresets::civFrame(address, false), rx);
    const RigLinkSettings settings = RigPresets::applied(RigPreset::IcomCiv, before(), address);
    QCOMPARE(settings.tx, tx);
    QCOMPARE(settings.rx, rx);
    QCOMPARE(CommandEscapes::decode(settings.tx), civBytes(address, true));
    QCOMPARE(CommandEscapes::decode(settings.rx), civBytes(address, false));
}

void tst_RigPresets::presetsFillTheLink_data()
{
    QTest::addColumn<RigPreset>("preset");
    QTest::addColumn<RigLinkSettings>("expected");

    // clang-format off
    QTest::newRow("rigctld") << RigPreset::Rigctld
        << RigLinkSettings{LinkMode::Tcp, "127.0.0.1", "4532", "T 0\\n", "T 1\\n", false};
    QTest::newRow("Kenwood, Elecraft") << RigPreset::KenwoodElecraft
        << RigLinkSettings{LinkMode::Tcp, "127.0.0.1", "4532", "RX;", "TX;", false};
    QTest::newRow("Yaesu") << RigPreset::Yaesu
        << RigLinkSettings{LinkMode::Tcp, "127.0.0.1", "4532", "TX0;", "TX1;", false};
    QTest::newRow("Icom") << RigPreset::IcomCiv
        << RigLinkSettings{LinkMode::Tcp, "127.0.0.1", "4532", RigPresets::civFrame(0x94, false), RigPresets::civFrame(0x94, true), false};
    // The TCP settings stay for a return to TCP.
    QTest::newRow("automation") << RigPreset::Automation
        << RigLinkSettings{LinkMode::Automation, "rig.local", "9200", "FR0;RX;", "TX;", true};
    // clang-format on
}

void tst_RigPresets::presetsFillTheLink()
{
    QFETCH(RigPreset, preset);
    QFETCH(RigLinkSettings, expected);
    QVERIFY(RigPresets::all().contains(preset));
    QVERIFY(!RigPresets::name(preset).isEmpty());
    QCOMPARE(RigPresets::takesCivAddress(preset), preset == RigPreset::IcomCiv);
    const RigLinkSettings settings = RigPresets::applied(preset, before());
    QCOMPARE(settings.link, expected.link);
    QCOMPARE(settings.host, expected.host);
    QCOMPARE(settings.port, expected.port);
    QCOMPARE(settings.rx, expected.rx);
    QCOMPARE(settings.tx, expected.tx);
    QCOMPARE(settings.autoPtt, expected.autoPtt);
}

void tst_RigPresets::civAddressesAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("address");

    // clang-format off
    QTest::newRow("two digits") << "94" << 0x94;
    QTest::newRow("as the menu shows it") << "94h" << 0x94;
    QTest::newRow("C style, lower case") << "0xa4" << 0xA4;
    QTest::newRow("blanks and capital H") << " A4H " << 0xA4;
    QTest::newRow("one digit") << "1" << 0x01;
    QTest::newRow("highest") << "DF" << 0xDF;
    QTest::newRow("every rig") << "00" << -1;
    QTest::newRow("the controller") << "E0" << -1;
    QTest::newRow("the frame's end") << "FD" << -1;
    QTest::newRow("three digits") << "194" << -1;
    QTest::newRow("no hex digit") << "9g" << -1;
    QTest::newRow("suffix only") << "h" << -1;
    QTest::newRow("prefix only") << "0x" << -1;
    QTest::newRow("empty") << "" << -1;
    // clang-format on
}

void tst_RigPresets::civAddressesAsTyped()
{
    QFETCH(QString, text);
    QFETCH(int, address);
    const std::optional<quint8> parsed = RigPresets::civAddressOf(text);
    QCOMPARE(parsed ? int(*parsed) : -1, address);
    if (parsed)
        QCOMPARE(RigPresets::civAddressOf(RigPresets::civAddressText(*parsed)), parsed);
}

// A setup shows which preset holds already, the rig's address included.
void tst_RigPresets::presetsAreRecognised()
{
    for (const RigPreset preset : RigPresets::all()) {
        for (const quint8 address : {quint8(0x94), quint8(0x0A)}) {
            quint8 found = 0;
            const RigLinkSettings settings = RigPresets::applied(preset, before(), address);
            QCOMPARE(RigPresets::recognised(settings, &found), preset);
            if (RigPresets::takesCivAddress(preset))
                QCOMPARE(found, address);
        }
    }
    // Frames typed in lower case, elsewhere than the preset's server.
    quint8 found = 0;
    const RigLinkSettings typed{LinkMode::Tcp,
                                "10.0.0.2",
                                "7000",
                                "\\xfe\\xfe\\xa4\\xe0\\x1c\\x00\\x00\\xfd",
                                "\\xfe\\xfe\\xa4\\xe0\\x1c\\x00\\x01\\xfd",
                                false};
    QCOMPARE(RigPresets::recognised(typed, &found), RigPreset::IcomCiv);
    QCOMPARE(found, quint8(0xA4));
}

void tst_RigPresets::otherSettingsAreNoPreset_data()
{
    QTest::addColumn<RigLinkSettings>("settings");

    const QString tx94 = RigPresets::civFrame(0x94, true);
    const QString rx94 = RigPresets::civFrame(0x94, false);
    // clang-format off
    QTest::newRow("own texts") << RigLinkSettings{LinkMode::Tcp, "127.0.0.1", "4532", "FR0;RX;", "TX;", false};
    QTest::newRow("texts swapped") << RigLinkSettings{LinkMode::Tcp, "127.0.0.1", "4532", "TX;", "RX;", false};
    QTest::newRow("two rigs' frames") << RigLinkSettings{LinkMode::Tcp, "127.0.0.1", "4532", RigPresets::civFrame(0xA4, false), tx94, false};
    QTest::newRow("frames swapped") << RigLinkSettings{LinkMode::Tcp, "127.0.0.1", "4532", tx94, rx94, false};
    QTest::newRow("automation with texts") << RigLinkSettings{LinkMode::Automation, "127.0.0.1", "4532", "RX;", "TX;", false};
    // clang-format on
}

void tst_RigPresets::otherSettingsAreNoPreset()
{
    QFETCH(RigLinkSettings, settings);
    QCOMPARE(RigPresets::recognised(settings), std::nullopt);
}

QTEST_GUILESS_MAIN(tst_RigPresets)
#include "tst_rigpresets.moc"
