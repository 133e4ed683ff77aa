// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "Launch.h"

#include "TestEnvironment.h"
#include "VirtualDisplay.h"
#include "VirtualFootswitch.h"
#include "VirtualPedal.h"

#include <csignal>

Launch::Launch(const QString &program, const VirtualDisplay &display, const QString &bus,
               const TestEnvironment &env, const VirtualFootswitch *footswitch,
               const QStringList &arguments, bool pedal)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), env.configFolder());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), env.runtimeFolder());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
    // No help file of the machine's: the help button shows the wiring's box.
    environment.insert(QStringLiteral("WINEPREFIX"), env.configFolder() + QStringLiteral("/wine"));
    environment.remove(QStringLiteral("LD_PRELOAD"));
    if (footswitch)
        footswitch->addTo(environment);
    if (pedal)
        VirtualPedal::addTo(environment);
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_clock.start();
    m_process.start(program, arguments);
    m_process.waitForStarted();
}

Launch::~Launch()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(m_process.processId()), SIGTERM);
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}
