// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// Stand-ins for the help viewers in a folder of their own, which becomes the whole PATH
// while the object lives: a program that looks viewers up finds these and nothing else.
// Each records the arguments it was started with and ends at once.
class StandInViewers
{
public:
    StandInViewers();
    ~StandInViewers();
    StandInViewers(const StandInViewers &) = delete;
    StandInViewers &operator=(const StandInViewers &) = delete;

    bool add(const QString &name);

    // The arguments of the stand-in's run, once it has written them all.
    std::optional<QStringList> arguments(const QString &name) const;
    bool wasStarted(const QString &name) const;

private:
    QString recordPath(const QString &name) const;

    QTemporaryDir m_dir;
    QByteArray m_previousPath;
};
