// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "CommandLine.h"
#include "common/TerminationSignals.h"
#include "placement/SessionPlatform.h"
#include "window/QtMessageBoxes.h"
#include "window/RunningInstance.h"
#include "window/frmGORVIK.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

namespace {

// Another copy runs: it shows its window (with its setup for --setup), and this start ends
// without one of its own, having written nothing and sent nothing.
int showRunningCopy(const bool &terminated, bool withSetup)
{
    QString error;
    if (RunningInstance::askToShow(error, withSetup))
        return 0;
    const QString text = QStringLiteral("Gorvik is already running but does not answer (%1). "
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
    const CommandLine::Outcome commandLine = CommandLine::process(argc, argv);
    if (commandLine.finished)
        return commandLine.exitCode;
    SessionPlatform::apply(commandLine.platformGiven);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gorvik"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("gorvik"));

    frmGORVIK window;
    // The window brings the icons in with its resources.
    QIcon icon;
    for (const char *size : {"16", "32", "48"})
        icon.addFile(QStringLiteral(":/icons/gorvik-%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);
    // A logout or a kill ends the program the way the close button does, settings saved,
    // even from inside a dialog or a message box: exit() ends the nested loops too, and
    // no new one starts after it.
    bool terminated = false;
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &window, [&] {
        terminated = true;
        window.close();
        QCoreApplication::exit(0);
    });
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
        QTimer::singleShot(0, &window, &frmGORVIK::openSetup);
    return app.exec();
}
