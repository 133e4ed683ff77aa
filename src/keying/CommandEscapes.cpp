// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "CommandEscapes.h"

#include "core/Conversions.h"

using Conversions::hexDigitValue;

namespace CommandEscapes {

QByteArray decode(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    const qsizetype size = text.size();
    // Plain runs are encoded whole, so a surrogate pair is never cut in two.
    qsizetype runStart = 0;
    const auto endRun = [&](qsizetype end) {
        if (end > runStart)
            bytes += QStringView(text).sliced(runStart, end - runStart).toUtf8();
    };

    for (qsizetype i = 0; i < size; ++i) {
        if (text.at(i) != u'\\' || i + 1 == size)
            continue;
        const char16_t next = text.at(i + 1).unicode();
        char byte = 0;
        qsizetype length = 2;
        if (next == u'n') {
            byte = '\n';
        } else if (next == u'r') {
            byte = '\r';
        } else if (next == u't') {
            byte = '\t';
        } else if (next == u'\\') {
            byte = '\\';
        } else if (next == u'x' && i + 3 < size && hexDigitValue(text.at(i + 2)) >= 0 &&
                   hexDigitValue(text.at(i + 3)) >= 0) {
            byte = char(hexDigitValue(text.at(i + 2)) * 16 + hexDigitValue(text.at(i + 3)));
            length = 4;
        } else {
            continue;
        }
        endRun(i);
        bytes += byte;
        i += length - 1;
        runStart = i + 1;
    }
    endRun(size);
    return bytes;
}

} // namespace CommandEscapes
