// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QProcess>
#include <QString>

// Every core kept busy by stress-ng's processor workers at normal priority, for at most the
// given time (it stops by itself then), or until the object goes.
class StressLoad
{
public:
    StressLoad() = default;
    ~StressLoad();
    StressLoad(const StressLoad &) = delete;
    StressLoad &operator=(const StressLoad &) = delete;

    static bool isAvailable();
    bool start(int seconds, QString *error);
    void stop();
    // What runs, for the table, e.g. "stress-ng --cpu 2".
    QString description() const;

private:
    QProcess m_process;
    int m_workers = 0;
};
