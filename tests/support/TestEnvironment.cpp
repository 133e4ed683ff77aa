// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>

TestEnvironment::TestEnvironment()
{
    QDir(m_dir.path()).mkpath("config");
    QDir(m_dir.path()).mkpath("runtime");
    QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", configFolder().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtimeFolder().toLocal8Bit());
}

QString TestEnvironment::configFolder() const
{
    return m_dir.filePath("config");
}

QString TestEnvironment::runtimeFolder() const
{
    return m_dir.filePath("runtime");
}

QString TestEnvironment::path(const QString &name) const
{
    return m_dir.filePath(name);
}

void TestEnvironment::writeConfigFile(const QString &name, const QByteArray &bytes) const
{
    QFile file(QDir(configFolder()).filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray TestEnvironment::readConfigFile(const QString &name) const
{
    QFile file(QDir(configFolder()).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray TestEnvironment::safePortsSection() const
{
    QByteArray section = "[Ports]\n";
    for (int port = -2; port <= 64; ++port)
        section += "COM" + QByteArray::number(port) + "=" +
                   QFile::encodeName(path(QStringLiteral("no-such-port-%1").arg(port))) + "\n";
    return section;
}

void TestEnvironment::writeSettings(const QByteArray &setupLines) const
{
    writeConfigFile(QStringLiteral("GORVIK.ini"), safePortsSection() + "[Setup]\n" + setupLines);
}
