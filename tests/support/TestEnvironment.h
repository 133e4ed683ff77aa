// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>
#include <QTemporaryDir>

// Points the XDG configuration and runtime folders at a temporary folder of the test's
// own, so that no test reads or writes the operator's settings or lock files.
class TestEnvironment
{
public:
    TestEnvironment();

    QString configFolder() const;
    QString runtimeFolder() const;
    QString path(const QString &name) const;

    // Writes a file into the configuration folder, creating it as needed.
    void writeConfigFile(const QString &name, const QByteArray &bytes) const;
    QByteArray readConfigFile(const QString &name) const;

    // Writes GORVIK.ini with the given [Setup] lines, and maps every port number a test
    // may type to a path that does not exist, so that no test ever opens a real serial
    // device of this machine.
    void writeSettings(const QByteArray &setupLines) const;
    QByteArray safePortsSection() const;

private:
    QTemporaryDir m_dir;
};
