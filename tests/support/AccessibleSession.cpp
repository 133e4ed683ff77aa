// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "AccessibleSession.h"

bool AccessibleSession::start(QString *error)
{
    return m_bus.start(error) && m_accessibility.start(m_folders.runtimeFolder(), error);
}

void AccessibleSession::stop()
{
    m_accessibility.stop();
    m_bus.stop();
}

std::unique_ptr<ProgramProcess> AccessibleSession::program(const QString &path,
                                                           const TestEnvironment &env) const
{
    auto program = std::make_unique<ProgramProcess>(path);
    program->setConfigFolder(env.configFolder());
    program->setRuntimeFolder(env.runtimeFolder());
    program->setBusAddress(m_bus.address());
    program->setPlatform(QStringLiteral("xcb"));
    program->setEnvironmentValue(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
    program->setEnvironmentValue(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"),
                                 QStringLiteral("1"));
    return program;
}
