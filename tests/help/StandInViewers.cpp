// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "StandInViewers.h"

#include <QDir>
#include <QFile>

namespace {
const QString EndMark = QStringLiteral("--end--");
}

StandInViewers::StandInViewers() : m_previousPath(qgetenv("PATH"))
{
    qputenv("PATH", QFile::encodeName(m_dir.path()));
}

StandInViewers::~StandInViewers()
{
    qputenv("PATH", m_previousPath);
}

bool StandInViewers::add(const QString &name)
{
    // Only the shell's built-ins: the PATH holds nothing else.
    const QByteArray script = "#!/bin/sh\n"
                              "{ for argument in \"$@\"; do printf '%s\\n' \"$argument\"; done\n"
                              "  printf '%s\\n' '" +
                              EndMark.toUtf8() + "'; } > '" + QFile::encodeName(recordPath(name)) +
                              "'\n";
    QFile file(QDir(m_dir.path()).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
        return false;
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

std::optional<QStringList> StandInViewers::arguments(const QString &name) const
{
    QFile file(recordPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // Complete once the end mark stands on the last line.
    if (lines.size() < 2 || !lines.constLast().isEmpty() || lines.at(lines.size() - 2) != EndMark)
        return std::nullopt;
    lines.resize(lines.size() - 2);
    return lines;
}

bool StandInViewers::wasStarted(const QString &name) const
{
    return QFile::exists(recordPath(name));
}

QString StandInViewers::recordPath(const QString &name) const
{
    return QDir(m_dir.path()).filePath(name + QStringLiteral(".arguments"));
}
