// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "Waiting.h"

#include "VirtualDisplay.h"
#include "VirtualFootswitch.h"

#include <QProcess>

#include <cstdio>

namespace Waiting {

namespace {

QProcessEnvironment displayEnvironment(const VirtualDisplay &display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    return environment;
}

} // namespace

void say(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

void pumpFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

QStringList visibleWindows(const VirtualDisplay &display, const QString &title)
{
    QProcess search;
    search.setProcessEnvironment(displayEnvironment(display));
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$')});
    search.waitForFinished(5000);
    if (search.exitCode() != 0)
        return {};
    return QString::fromLatin1(search.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool portReady(const VirtualFootswitch &footswitch, bool edgeWait)
{
    return footswitch.dtr() && !footswitch.rts() && (!edgeWait || footswitch.edgeWaiters() > 0);
}

bool xdotool(const VirtualDisplay &display, const QStringList &arguments)
{
    QProcess run;
    run.setProcessEnvironment(displayEnvironment(display));
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QStringLiteral("xdotool"), arguments);
    return run.waitForFinished(5000) && run.exitStatus() == QProcess::NormalExit &&
           run.exitCode() == 0;
}

} // namespace Waiting
