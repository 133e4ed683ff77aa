// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "WinePath.h"

#include <QDir>
#include <QFileInfo>

namespace WinePath {

namespace {

bool startsWithDrive(const QString &path)
{
    return path.size() >= 2 && path.at(1) == u':' && path.at(0).isLetter() &&
           path.at(0).unicode() < 128;
}

// The entry of the folder that Windows would take for the name.
QString entryFor(const QString &folder, const QString &name)
{
    if (name == QLatin1String(".") || name == QLatin1String("..") ||
        QFileInfo::exists(folder + u'/' + name))
        return name;
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

QString prefix()
{
    const QString fromEnvironment = qEnvironmentVariable("WINEPREFIX");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QDir::home().filePath(QStringLiteral(".wine"));
}

QString toLocal(const QString &windowsPath, const QString &winePrefix)
{
    QString path = windowsPath;
    path.replace(u'\\', u'/');
    if (!startsWithDrive(path))
        return path;

    QString local = winePrefix + QStringLiteral("/dosdevices/") + path.at(0).toLower() + u':';
    const QStringList names = path.mid(2).split(u'/', Qt::SkipEmptyParts);
    for (const QString &name : names)
        local += u'/' + entryFor(local, name);
    return local;
}

} // namespace WinePath
