// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "StressLoad.h"

#include <QStandardPaths>
#include <QThread>

StressLoad::~StressLoad()
{
    stop();
}

bool StressLoad::isAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("stress-ng")).isEmpty();
}

bool StressLoad::start(int seconds, QString *error)
{
    m_workers = QThread::idealThreadCount();
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start(QStringLiteral("stress-ng"),
                    {QStringLiteral("--cpu"), QString::number(m_workers),
                     QStringLiteral("--timeout"), QStringLiteral("%1s").arg(seconds)});
    if (!m_process.waitForStarted(5000)) {
        if (error)
            *error = QStringLiteral("stress-ng: ") + m_process.errorString();
        return false;
    }
    // Its workers are at full speed a moment after the start.
    QThread::msleep(500);
    return true;
}

void StressLoad::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // stress-ng ends its workers when it is told to end.
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

QString StressLoad::description() const
{
    return QStringLiteral("stress-ng --cpu %1").arg(m_workers);
}
