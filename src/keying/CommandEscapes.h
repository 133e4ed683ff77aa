// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QByteArray>
#include <QString>

namespace CommandEscapes {

// The bytes a TCP command text stands for. A text box cannot hold the line ends that
// line-based rig servers wait for, nor the binary frames some rigs take, so five escapes
// name them: \n, \r, \t, \\ and \xHH (exactly two hex digits, either case). Every other
// backslash, and all the rest, goes out as typed, in UTF-8: a text without a backslash
// gives exactly its UTF-8.
QByteArray decode(const QString &text);

} // namespace CommandEscapes
