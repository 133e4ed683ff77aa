// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "ProgramProcess.h"
#include "TestEnvironment.h"

#include <QByteArray>
#include <QMap>
#include <QString>

class RigsimProcess;

// Two copies of the built program started on the same folders, with rigsim as their rig
// on both links: the first as an operator leaves it running, the second started later.
class TwoCopies
{
public:
    TwoCopies(RigsimProcess &rigsim, const QString &busAddress, const QString &platform);

    // Starts the first copy and waits until its load has reached the automation service.
    bool startFirst(QString *error);
    // Notes the configuration folder and rigsim's log, then starts the second copy.
    bool startSecond(QString *error);
    // What the second copy changed: files of the configuration folder, lines rigsim
    // received since startSecond(). Empty when nothing.
    QString changesSinceSecondStart();
    // Ends the first copy as a termination signal does.
    bool endFirst();

    TestEnvironment env;
    ProgramProcess first;
    ProgramProcess second;

private:
    QMap<QString, QByteArray> configFiles() const;

    RigsimProcess &m_rigsim;
    QMap<QString, QByteArray> m_filesBefore;
    qsizetype m_commandsBefore = 0;
};
