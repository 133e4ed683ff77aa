// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "InputKeys.h"

#include <libevdev/libevdev.h>
#include <linux/input-event-codes.h>

namespace InputKeys {

int highestCode()
{
    return KEY_MAX;
}

std::optional<int> codeOf(const QString &text)
{
    const QString wanted = text.trimmed();
    if (wanted.isEmpty() || wanted.size() > 64)
        return std::nullopt;
    bool digitsOnly = true;
    for (const QChar c : wanted)
        digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
    if (digitsOnly) {
        // Leading zeros make no other number; more digits than that make no key.
        const int code = wanted.size() <= 6 ? wanted.toInt() : 0;
        if (code < 1 || code > KEY_MAX)
            return std::nullopt;
        return code;
    }
    // Hand-written files vary in case; the kernel's names are upper case.
    const QByteArray name = wanted.toUpper().toLatin1();
    if (!name.startsWith("KEY_") && !name.startsWith("BTN_"))
        return std::nullopt;
    const int code = libevdev_event_code_from_name(EV_KEY, name.constData());
    if (code < 1 || code > KEY_MAX)
        return std::nullopt;
    return code;
}

QString nameOf(int code)
{
    const char *name = libevdev_event_code_get_name(EV_KEY, unsigned(code));
    return name ? QString::fromLatin1(name) : QString::number(code);
}

} // namespace InputKeys
