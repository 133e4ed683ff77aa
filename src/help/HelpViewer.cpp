// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "HelpViewer.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace HelpViewer {

bool open(const QString &file, int topic)
{
    // Absolute, so that no file name can pass for an option.
    const QString path = QFileInfo(file).absoluteFilePath();

    const QString xchm = QStandardPaths::findExecutable(QStringLiteral("xchm"));
    if (!xchm.isEmpty())
        return QProcess::startDetached(xchm, {QStringLiteral("-c"), QString::number(topic), path});

    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty())
        return QProcess::startDetached(opener, {path});
    return false;
}

} // namespace HelpViewer
