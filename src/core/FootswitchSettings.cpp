// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "FootswitchSettings.h"

#include "InputKeys.h"
#include "StoredSettings.h"

#include <QStringList>

#include <array>
#include <optional>
#include <utility>

namespace {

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

QString refusal(const QString &key, const QString &text, const QString &file,
                const QString &allowed)
{
    return QStringLiteral("%1=\"%2\" in [Setup] of %3: %1 must be %4.")
        .arg(key, shown(text), file, allowed);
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
        refused << refusal(InputLineKey, texts.inputLine, file,
                           QStringLiteral("DSR, CTS, DCD or RI"));
    if (const auto source = lookUp(texts.sourceLine, sources))
        parsed.wiring.source = *source;
    else
        refused << refusal(SourceLineKey, texts.sourceLine, file, QStringLiteral("DTR or RTS"));
    if (const auto activeLow = lookUp(texts.inputActive, levels))
        parsed.wiring.activeLow = *activeLow;
    else
        refused << refusal(InputActiveKey, texts.inputActive, file, QStringLiteral("HIGH or LOW"));
    if (const auto seconds = timeoutOf(texts.txTimeout))
        parsed.txTimeout = std::chrono::seconds(*seconds);
    else
        refused << refusal(TxTimeoutKey, texts.txTimeout, file,
                           QStringLiteral("a whole number of seconds from 0 to %1 (0: no "
                                          "time-out)")
                               .arg(MaxTxTimeoutSeconds));
    parsed.inputDevice = texts.inputDevice.trimmed();
    if (!parsed.inputDevice.isEmpty() && !parsed.inputDevice.startsWith(QLatin1Char('/')))
        refused << refusal(InputDeviceKey, texts.inputDevice, file,
                           QStringLiteral("the path of an input device, such as "
                                          "/dev/input/by-id/usb-...-event-kbd (empty: the "
                                          "footswitch on the serial port)"));
    // The key counts only with a device, but a wrong one is said at once, not once the
    // device is set.
    const std::optional<int> key = InputKeys::codeOf(texts.inputKey);
    if (key)
        parsed.inputKey = parsed.inputDevice.isEmpty() ? 0 : *key;
    else if (!parsed.inputDevice.isEmpty() || !texts.inputKey.trimmed().isEmpty())
        refused << refusal(InputKeyKey, texts.inputKey, file, InputKeys::allowedText());

    if (!refused.isEmpty()) {
        error = refused.join(QLatin1Char('\n')) + QStringLiteral("\nNothing was opened.");
        return false;
    }
    settings = parsed;
    return true;
}
