// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "RigPresets.h"

#include "core/Conversions.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

const QString LocalHost = QStringLiteral("127.0.0.1");
// rigctld's default port, which the README's bridges listen on too.
const QString ServerPort = QStringLiteral("4532");

// tr() with the context the translations file these texts under.
struct Translated
{
    Q_DECLARE_TR_FUNCTIONS(RigPresets)
};

// The fixed texts of the presets that do not depend on the rig.
struct Texts
{
    QString tx;
    QString rx;
};

std::optional<Texts> fixedTexts(RigPreset preset)
{
    switch (preset) {
    case RigPreset::Rigctld:
        return Texts{QStringLiteral("T 1\\n"), QStringLiteral("T 0\\n")};
    case RigPreset::KenwoodElecraft:
        return Texts{QStringLiteral("TX;"), QStringLiteral("RX;")};
    case RigPreset::Yaesu:
        return Texts{QStringLiteral("TX1;"), QStringLiteral("TX0;")};
    case RigPreset::IcomCiv:
    case RigPreset::Automation:
        break;
    }
    return std::nullopt;
}

// The rig's address in a frame that civFrame() could have made, in either case.
std::optional<quint8> civAddressIn(const QString &text, bool transmit)
{
    static const QRegularExpression frame(
        QStringLiteral(
            "^\\\\xFE\\\\xFE\\\\x([0-9A-F]{2})\\\\xE0\\\\x1C\\\\x00\\\\x0([01])\\\\xFD$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = frame.match(text);
    if (!match.hasMatch() || match.captured(2) != (transmit ? u"1" : u"0"))
        return std::nullopt;
    return RigPresets::civAddressOf(match.captured(1));
}

} // namespace

namespace RigPresets {

QList<RigPreset> all()
{
    return {RigPreset::Rigctld, RigPreset::KenwoodElecraft, RigPreset::Yaesu, RigPreset::IcomCiv,
            RigPreset::Automation};
}

QString name(RigPreset preset)
{
    switch (preset) {
    case RigPreset::Rigctld:
        return Translated::tr("Hamlib rigctld, any rig it knows");
    case RigPreset::KenwoodElecraft:
        return Translated::tr("Kenwood, Elecraft (CAT) through a bridge");
    case RigPreset::Yaesu:
        return Translated::tr("Yaesu, newer CAT commands, through a bridge");
    case RigPreset::IcomCiv:
        return Translated::tr("Icom (CI-V) through a bridge");
    case RigPreset::Automation:
        break;
    }
    return Translated::tr("Corvane's automation service");
}

bool takesCivAddress(RigPreset preset)
{
    return preset == RigPreset::IcomCiv;
}

RigLinkSettings applied(RigPreset preset, const RigLinkSettings &current, quint8 civAddress)
{
    RigLinkSettings settings = current;
    if (preset == RigPreset::Automation) {
        settings.link = LinkMode::Automation;
        settings.autoPtt = true;
        return settings;
    }
    settings.link = LinkMode::Tcp;
    settings.host = LocalHost;
    settings.port = ServerPort;
    settings.autoPtt = false;
    if (const std::optional<Texts> texts = fixedTexts(preset)) {
        settings.tx = texts->tx;
        settings.rx = texts->rx;
    } else {
        settings.tx = civFrame(civAddress, true);
        settings.rx = civFrame(civAddress, false);
    }
    return settings;
}

QString civFrame(quint8 rigAddress, bool transmit)
{
    return QStringLiteral("\\xFE\\xFE\\x%1\\x%2\\x1C\\x00\\x%3\\xFD")
        .arg(civAddressText(rigAddress), civAddressText(ControllerAddress),
             transmit ? QStringLiteral("01") : QStringLiteral("00"));
}

std::optional<quint8> civAddressOf(const QString &text)
{
    QString digits = text.trimmed();
    if (digits.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
        digits.remove(0, 2);
    else if (digits.endsWith(u'h', Qt::CaseInsensitive))
        digits.chop(1);
    if (digits.isEmpty() || digits.size() > 2)
        return std::nullopt;
    int value = 0;
    for (const QChar c : digits) {
        const int digit = Conversions::hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + digit;
    }
    if (value == 0 || value >= ControllerAddress)
        return std::nullopt;
    return quint8(value);
}

QString civAddressText(quint8 address)
{
    return QStringLiteral("%1").arg(address, 2, 16, QLatin1Char('0')).toUpper();
}

std::optional<RigPreset> recognised(const RigLinkSettings &settings, quint8 *civAddress)
{
    if (settings.link == LinkMode::Automation)
        return settings.autoPtt ? std::optional(RigPreset::Automation) : std::nullopt;
    if (settings.link != LinkMode::Tcp)
        return std::nullopt;
    for (const RigPreset preset : all()) {
        const std::optional<Texts> texts = fixedTexts(preset);
        if (texts && texts->tx == settings.tx && texts->rx == settings.rx)
            return preset;
    }
    const std::optional<quint8> tx = civAddressIn(settings.tx, true);
    if (!tx || civAddressIn(settings.rx, false) != tx)
        return std::nullopt;
    if (civAddress)
        *civAddress = *tx;
    return RigPreset::IcomCiv;
}

} // namespace RigPresets
