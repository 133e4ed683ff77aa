// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ReadmeWiringTable.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

QList<ReadmeWiringRow> readmeWiringTable(const QString &readmePath, QString *error)
{
    QFile file(readmePath);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    static const QRegularExpression row(
        QStringLiteral(R"(^\| (DSR|CTS|DCD|RI) \| (DTR|RTS) \| (HIGH|LOW)[^|]*\|)"
                       R"( (\d+)\D(\d+) \| (\d+)\D(\d+) \| (\d+)\D(\d+) \| (\d+)\D(\d+) \|$)"));
    const QStringList inputs{"DSR", "CTS", "DCD", "RI"};
    QList<ReadmeWiringRow> rows;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QRegularExpressionMatch match = row.match(line);
        if (!match.hasMatch())
            continue;
        ReadmeWiringRow parsed;
        parsed.text = line;
        parsed.input = VirtualFootswitch::Input(inputs.indexOf(match.captured(1)));
        parsed.source = match.captured(2) == "RTS" ? VirtualFootswitch::Output::Rts
                                                   : VirtualFootswitch::Output::Dtr;
        parsed.activeLow = match.captured(3) == "LOW";
        for (int i = 0; i < 4; ++i) {
            parsed.db9[i] = match.captured(4 + i).toInt();
            parsed.db25[i] = match.captured(8 + i).toInt();
        }
        rows << parsed;
    }
    return rows;
}
