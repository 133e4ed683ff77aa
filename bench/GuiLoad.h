// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class VirtualDisplay;

// A busy window: the program's wiring box open (a modal box, from the help button), the
// pointer sweeping over the window and the window dragged about, by one xdotool process
// that runs a script for at most the given time, or until the object goes.
class GuiLoad
{
public:
    GuiLoad() = default;
    ~GuiLoad();
    GuiLoad(const GuiLoad &) = delete;
    GuiLoad &operator=(const GuiLoad &) = delete;

    // The program's window is the one titled title on the display.
    bool start(const VirtualDisplay &display, const QString &title, int seconds, QString *error);
    void stop();
    static QString description();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};
