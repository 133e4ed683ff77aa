// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "AccessibilityBus.h"
#include "PrivateBus.h"
#include "ProgramProcess.h"
#include "TestEnvironment.h"

#include <memory>

// A desktop session as a screen reader meets it: a private session bus with an
// accessibility bus on it, and the built program on X11 with the toolkit's accessibility
// bridge on. AtspiProbe reads it.
class AccessibleSession
{
public:
    // Points DBUS_SESSION_BUS_ADDRESS at the private bus (PrivateBus::start()).
    bool start(QString *error);
    void stop();

    // The program at path on env's folders, ready to start on this session.
    std::unique_ptr<ProgramProcess> program(const QString &path, const TestEnvironment &env) const;

private:
    TestEnvironment m_folders;
    PrivateBus m_bus;
    AccessibilityBus m_accessibility;
};
