// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// An X server of the test's own (Xvfb, on a display number it picks itself) with a
// window manager (openbox) that keeps its files in a temporary folder. Both end with the
// object, or with the process that started them.
class VirtualDisplay
{
public:
    VirtualDisplay() = default;
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    bool start(QString *error);
    void stop();
    // The X server dies at once (SIGKILL), as in a crash: its clients lose their connection.
    void killServer();

    // ":N", for DISPLAY.
    QString name() const { return m_name; }

    // For a test program that runs whole on a display of its own: false in the first
    // run, which starts the display and runs the program again on it (with
    // QT_QPA_PLATFORM set to platform, when one is given) and returns its exit status.
    static bool inTheRunOnTheDisplay();
    static int runAgainOnADisplay(int argc, char **argv, const QString &platform = QString());

private:
    bool startServer(QString *error);
    bool startWindowManager(QString *error);

    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_windowManager;
    QString m_name;
};
