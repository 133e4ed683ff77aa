// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// The folder of the preload library's state files, shared by every virtual footswitch of
// the process. The preload finds it through an environment variable, and a process has
// only one of those, so the first footswitch creates the folder and sets the variable
// and the last one removes both.
class ModemStateFolder
{
public:
    ~ModemStateFolder();
    ModemStateFolder(const ModemStateFolder &) = delete;
    ModemStateFolder &operator=(const ModemStateFolder &) = delete;

    static std::shared_ptr<ModemStateFolder> acquire(QString *error);

    QString path() const { return m_dir.path(); }

private:
    ModemStateFolder() = default;

    QTemporaryDir m_dir;
    QByteArray m_previousValue;
    bool m_hadPreviousValue = false;
};
