// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ScopedEnvironment.h"

#include <QtGlobal>

ScopedEnvironment::ScopedEnvironment(const char *name)
    : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_previous(qgetenv(name))
{
}

ScopedEnvironment::ScopedEnvironment(const char *name, const QByteArray &value)
    : ScopedEnvironment(name)
{
    set(value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    if (m_wasSet)
        qputenv(m_name, m_previous);
    else
        qunsetenv(m_name);
}

void ScopedEnvironment::set(const QByteArray &value)
{
    qputenv(m_name, value);
}

void ScopedEnvironment::unset()
{
    qunsetenv(m_name);
}
