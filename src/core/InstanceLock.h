// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Held for the program's life so that a second instance can tell it is not alone.
// A lock left by an instance that died is taken over.
class InstanceLock
{
public:
    // folder: where the lock lives; empty means the user's runtime folder.
    explicit InstanceLock(const QString &folder = QString());

    // True when this process now holds the lock, false when another instance holds it.
    bool tryAcquire();
    bool isHeld() const;

private:
    std::unique_ptr<QLockFile> m_lock;
};
