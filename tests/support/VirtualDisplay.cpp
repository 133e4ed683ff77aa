// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "VirtualDisplay.h"

#include "ChildProcesses.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>

namespace {

constexpr int StartLimitMs = 30000;

bool missing(const QString &program, QString *error)
{
    if (!QStandardPaths::findExecutable(program).isEmpty())
        return false;
    *error = program + QStringLiteral(" is not installed (scripts/setup.sh installs it)");
    return true;
}

} // namespace

VirtualDisplay::~VirtualDisplay()
{
    stop();
}

bool VirtualDisplay::start(QString *error)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder: ") + m_dir.errorString();
        return false;
    }
    if (missing(QStringLiteral("Xvfb"), error) || missing(QStringLiteral("openbox"), error) ||
        missing(QStringLiteral("xprop"), error))
        return false;
    if (startServer(error) && startWindowManager(error))
        return true;
    stop();
    return false;
}

void VirtualDisplay::stop()
{
    ChildProcesses::end(m_windowManager);
    ChildProcesses::end(m_server);
}

void VirtualDisplay::killServer()
{
    m_server.kill();
    m_server.waitForFinished(10000);
}

bool VirtualDisplay::startServer(QString *error)
{
    // -displayfd: the server takes a free display number and writes it on its output once
    // it accepts connections.
    m_server.setProgram(QStringLiteral("Xvfb"));
    m_server.setArguments(
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
         QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-dpi"),
         QStringLiteral("96"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    m_server.setStandardErrorFile(QProcess::nullDevice());
    ChildProcesses::endWithParent(m_server);
    m_server.start();
    if (!m_server.waitForStarted(StartLimitMs)) {
        *error = QStringLiteral("Xvfb did not start: ") + m_server.errorString();
        return false;
    }
    QByteArray output;
    const QDeadlineTimer deadline(StartLimitMs);
    while (!output.contains('\n')) {
        if (deadline.hasExpired() || m_server.state() == QProcess::NotRunning) {
            *error = QStringLiteral("Xvfb gave no display number");
            return false;
        }
        m_server.waitForReadyRead(100);
        output += m_server.readAllStandardOutput();
    }
    bool ok = false;
    const int number = output.trimmed().toInt(&ok);
    if (!ok) {
        *error = QStringLiteral("Xvfb wrote no display number: ") + QString::fromUtf8(output);
        return false;
    }
    m_name = u':' + QString::number(number);
    return true;
}

bool VirtualDisplay::startWindowManager(QString *error)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_name);
    environment.insert(QStringLiteral("HOME"), m_dir.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    environment.remove(QStringLiteral("SESSION_MANAGER"));
    m_windowManager.setProcessEnvironment(environment);
    m_windowManager.setProgram(QStringLiteral("openbox"));
    m_windowManager.setArguments({QStringLiteral("--sm-disable")});
    m_windowManager.setStandardOutputFile(QProcess::nullDevice());
    m_windowManager.setStandardErrorFile(QProcess::nullDevice());
    ChildProcesses::endWithParent(m_windowManager);
    m_windowManager.start();
    if (!m_windowManager.waitForStarted(StartLimitMs)) {
        *error = QStringLiteral("openbox did not start: ") + m_windowManager.errorString();
        return false;
    }

    // A window manager that follows the extended hints announces itself on the root
    // window; until then nothing would be managed.
    const QDeadlineTimer deadline(StartLimitMs);
    while (!deadline.hasExpired()) {
        if (m_windowManager.state() == QProcess::NotRunning) {
            *error = QStringLiteral("openbox ended at start");
            return false;
        }
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        if (probe.waitForFinished(10000) && probe.readAllStandardOutput().contains("window id"))
            return true;
        QThread::msleep(100);
    }
    *error = QStringLiteral("openbox did not take over the display");
    return false;
}

namespace {
// Set in the copy of a test that runs on the virtual display.
const char *const OnDisplayVariable = "GORVIK_TEST_ON_VIRTUAL_DISPLAY";
} // namespace

bool VirtualDisplay::inTheRunOnTheDisplay()
{
    return qEnvironmentVariableIsSet(OnDisplayVariable);
}

int VirtualDisplay::runAgainOnADisplay(int argc, char **argv, const QString &platform)
{
    QCoreApplication app(argc, argv);
    VirtualDisplay display;
    QString error;
    if (!display.start(&error)) {
        std::fprintf(stderr, "FAIL!  : no virtual display: %s\n", qPrintable(error));
        return 1;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QString::fromLatin1(OnDisplayVariable), QStringLiteral("1"));
    QProcess test;
    test.setProcessEnvironment(environment);
    test.setProcessChannelMode(QProcess::ForwardedChannels);
    ChildProcesses::endWithParent(test);
    test.start(QCoreApplication::applicationFilePath(), app.arguments().mid(1));
    if (!test.waitForStarted(20000)) {
        std::fprintf(stderr, "FAIL!  : the test did not start: %s\n",
                     qPrintable(test.errorString()));
        return 1;
    }
    test.waitForFinished(-1);
    display.stop();
    return test.exitStatus() == QProcess::NormalExit ? test.exitCode() : 1;
}
