// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QByteArray>

// Sets or clears an environment variable and puts it back as it was when destroyed.
class ScopedEnvironment
{
public:
    explicit ScopedEnvironment(const char *name);
    ScopedEnvironment(const char *name, const QByteArray &value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

    void set(const QByteArray &value);
    void unset();

private:
    const char *m_name;
    bool m_wasSet;
    QByteArray m_previous;
};
