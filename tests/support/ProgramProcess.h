// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <functional>

// Runs the built program the way an operator starts it, but on the test's own folders:
// no display (offscreen, unless another platform is set), its configuration and runtime
// folders, and the given session bus (or one that does not exist). A test that dies takes
// the program with it.
class ProgramProcess
{
public:
    explicit ProgramProcess(const QString &program);
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess &) = delete;
    ProgramProcess &operator=(const ProgramProcess &) = delete;

    void setConfigFolder(const QString &folder) { m_configFolder = folder; }
    void setRuntimeFolder(const QString &folder) { m_runtimeFolder = folder; }
    // Empty: a bus address where nothing listens.
    void setBusAddress(const QString &address) { m_busAddress = address; }
    // The Qt platform plugin; offscreen unless set (xcb on a test's virtual display).
    void setPlatform(const QString &platform) { m_platform = platform; }
    // The program's command-line arguments; none unless set.
    void setArguments(const QStringList &arguments) { m_arguments = arguments; }
    // One more environment variable for the program, on top of the test's own.
    void setEnvironmentValue(const QString &name, const QString &value)
    {
        m_extraEnvironment.insert(name, value);
    }
    // The program's standard error goes to this file rather than to errorOutput(): what its
    // children write there after it has gone is kept too.
    void setErrorFile(const QString &path) { m_errorFile = path; }
    // Runs in the child just before the program replaces it, e.g. to give up privileges.
    void setChildSetup(const std::function<void()> &setup) { m_childSetup = setup; }
    // Changes the program's environment last, e.g. to preload a virtual footswitch.
    void setEnvironmentSetup(const std::function<void(QProcessEnvironment &)> &setup)
    {
        m_environmentSetup = setup;
    }

    bool start(QString *error = nullptr);
    // Waits until the program catches SIGTERM, which it arranges just before it loads
    // the settings: from then on a termination signal closes it the ordinary way.
    bool waitUntilCatchingSignals(int timeoutMs);
    bool sendSignal(int signal);
    // True once the program has ended within the time.
    bool waitForExit(int timeoutMs);
    // Ends the program at once, if it still runs.
    void kill();

    bool isRunning() const;
    qint64 pid() const;
    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    int exitCode() const { return m_process.exitCode(); }
    QByteArray errorOutput();

private:
    void collectErrors();

    QString m_program;
    QString m_configFolder;
    QString m_runtimeFolder;
    QString m_busAddress;
    QString m_platform = QStringLiteral("offscreen");
    QString m_errorFile;
    QStringList m_arguments;
    QProcessEnvironment m_extraEnvironment;
    std::function<void()> m_childSetup;
    std::function<void(QProcessEnvironment &)> m_environmentSetup;
    QProcess m_process;
    QByteArray m_errors;
};
