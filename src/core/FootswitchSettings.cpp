// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "FootswitchSettings.h"

#include "InputKeys.h"
#include "StoredSettings.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

namespace {

// tr() with the context the translations file these texts under.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FootswitchSettings)
};

template <typename Value, std::size_t Count>
std::optional<Value> lookUp(const QString &text,
                            const std::array<std::pair<const char *, Value>, Count> &names)
{
    // Hand-written files vary in case and blanks; the meaning does not.
    const QString wanted = text.trimmed();
    for (const auto &[name, value] : names) {
        if (wanted.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

std::optional<int> timeoutOf(const QString &text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 4)
        return std::nullopt;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const int seconds = digits.toInt();
    if (seconds > MaxTxTimeoutSeconds)
        return std::nullopt;
    return seconds;
}

QString shown(const QString &text)
{
    // A pasted page of text would make a box taller than the screen.
    return text.size() > 40 ? text.left(40) + QChar(0x2026) : text;
}

// The sentence names the key (%1), the value as written (%2), the settings file (%3) and,
// where it has one, the highest value allowed (%4); all in one arg(), so that no "%" in the
// value counts.
QString refusal(const QString &sentence, const QString &key, const QString &text,
                const QString &file, int highest = 0)
{
    if (highest == 0)
        return sentence.arg(key, shown(text), file);
    return sentence.arg(key, shown(text), file, QString::number(highest));
}

} // namespace

bool parseFootswitchSettings(const FootswitchSettingTexts &texts, FootswitchSettings &settings,
                             QString &error)
{
    using namespace FootswitchSettingKeys;
    static constexpr std::array<std::pair<const char *, InputLine>, 4> inputs{{
        {"DSR", InputLine::Dsr},
        {"CTS", InputLine::Cts},
        {"DCD", InputLine::Dcd},
        {"RI", InputLine::Ri},
    }};
    static constexpr std::array<std::pair<const char *, SourceLine>, 2> sources{{
        {"DTR", SourceLine::Dtr},
        {"RTS", SourceLine::Rts},
    }};
    static constexpr std::array<std::pair<const char *, bool>, 2> levels{{
        {"HIGH", false},
        {"LOW", true},
    }};

    const QString file =
        texts.settingsFile.isEmpty() ? defaultSettingsFilePath() : texts.settingsFile;
    QStringList refused;
    FootswitchSettings parsed;
    if (const auto input = lookUp(texts.inputLine, inputs))
        parsed.wiring.input = *input;
    else
        refused << refusal(Texts::tr("%1=\"%2\" in [Setup] of %3: %1 must be DSR, CTS, DCD "
                                     "or RI."),
                           InputLineKey, texts.inputLine, file);
    if (const auto source = lookUp(texts.sourceLine, sources))
        parsed.wiring.source = *source;
    else
        refused << refusal(Texts::tr("%1=\"%2\" in [Setup] of %3: %1 must be DTR or RTS."),
                           SourceLineKey, texts.sourceLine, file);
    if (const auto activeLow = lookUp(texts.inputActive, levels))
        parsed.wiring.activeLow = *activeLow;
    else
        refused << refusal(Texts::tr("%1=\"%2\" in [Setup] of %3: %1 must be HIGH or LOW."),
                           InputActiveKey, texts.inputActive, file);
    if (const auto seconds = timeoutOf(texts.txTimeout))
        parsed.txTimeout = std::chrono::seconds(*seconds);
    else
        refused << refusal(Texts::tr("%1=\"%2\" in [Setup] of %3: %1 must be a whole "
                                     "number of seconds from 0 to %4 (0: no time-out)."),
                           TxTimeoutKey, texts.txTimeout, file, MaxTxTimeoutSeconds);
    parsed.inputDevice = texts.inputDevice.trimmed();
    if (!parsed.inputDevice.isEmpty() && !parsed.inputDevice.startsWith(QLatin1Char('/')))
        refused << refusal(Texts::tr("%1=\"%2\" in [Setup] of %3: %1 must be the path of "
                                     "an input device, such as "
                                     "/dev/input/by-id/usb-...-event-kbd (empty: the "
                                     "footswitch on the serial port)."),
                           InputDeviceKey, texts.inputDevice, file);
    // The key counts only with a device, but a wrong one is said at once, not once the
    // device is set.
    const std::optional<int> key = InputKeys::codeOf(texts.inputKey);
    if (key)
        parsed.inputKey = parsed.inputDevice.isEmpty() ? 0 : *key;
    else if (!parsed.inputDevice.isEmpty() || !texts.inputKey.trimmed().isEmpty())
        refused << refusal(Texts::tr("%1=\"%2\" in [Setup] of %3: %1 must be a key or "
                                     "button name such as KEY_B or BTN_0, or its number from 1 "
                                     "to %4."),
                           InputKeyKey, texts.inputKey, file, InputKeys::highestCode());

    if (!refused.isEmpty()) {
        refused << Texts::tr("Nothing was opened.");
        error = refused.join(QLatin1Char('\n'));
        return false;
    }
    settings = parsed;
    return true;
}
