// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "CommandLine.h"
#include "common/TerminationSignals.h"
#include "core/Translations.h"
#include "guard/GuardClient.h"
#include "placement/SessionPlatform.h"
#include "window/QtMessageBoxes.h"
#include "window/RunningInstance.h"
#include "window/frmGORVIK.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

namespace {

// The command line speaks the operator's language too, and needs no display: a plain
// application for it alone, whose name is the program's (the usage line shows it).
CommandLine::Outcome processCommandLine(int argc, char *argv[], Translations &translations)
{
    int consoleArgc = 1;
    char name[] = "gorvik";
    char *consoleArgv[] = {name, nullptr};
    const QCoreApplication console(consoleArgc, consoleArgv);
    translations.install();
    return CommandLine::process(argc, argv);
}

// Another copy runs: it shows its window (with its setup for --setup), and this start ends
// without one of its own, having written nothing and sent nothing.
int showRunningCopy(const bool &terminated, bool withSetup)
{
    QString error;
    if (RunningInstance::askToShow(error, withSetup))
        return 0;
    const QString text =
        QCoreApplication::translate("main", "Gorvik is already running but does not answer (%1). "
                                            "Close that copy, or end it if it hangs, then start "
                                            "Gorvik again.")
            .arg(error);
    qWarning("Gorvik: %s", qUtf8Printable(text));
    QtMessageBoxes().critical(text);
    return terminated ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // The desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), for everything below.
    Translations translations;
    translations.load(QLocale::system().uiLanguages(), Translations::folder());
    const CommandLine::Outcome commandLine = processCommandLine(argc, argv, translations);
    if (commandLine.finished)
        return commandLine.exitCode;
    SessionPlatform::apply(commandLine.platformGiven);

    QApplication app(argc, argv);
    translations.install();
    QApplication::setApplicationName(QStringLiteral("Gorvik"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("gorvik"));

    // Before the window, so that it watches before anything can key the rig; it outlives
    // the window, which lets go of the TCP socket before it closes.
    GuardClient guard;
    QString guardError;
    const bool guarded = guard.start(&guardError);

    frmGORVIK window;
    window.setGuard(guarded ? &guard : nullptr, guardError);
    // The window brings the icons in with its resources.
    QIcon icon;
    for (const char *size : {"16", "32", "48"})
        icon.addFile(QStringLiteral(":/icons/gorvik-%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);
    // A logout or a kill ends the program the way the close button does, settings saved,
    // even from inside a dialog or a message box: exit() ends the nested loops too, and
    // no new one starts after it. The close waits on nobody: the last unkey takes a second
    // at most, and what fails goes to the log, never into a box.
    bool terminated = false;
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &window, [&] {
        terminated = true;
        window.close();
        QCoreApplication::exit(0);
    });
    // The session's end may quit the application without a close: it ends the same way.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, [&] { window.close(); });
    QString error;
    if (!termination.install(&error))
        qWarning("Gorvik: %s", qUtf8Printable(error));

    window.Form_Load();
    if (terminated)
        return 0;
    if (!window.isLoaded())
        return showRunningCopy(terminated, commandLine.openSetup);
    window.show();
    // A stored ONTOP has shown the window during the load, without the focus.
    window.activateWindow();
    if (commandLine.openSetup)
        window.openSetupAfterStart();
    return app.exec();
}
