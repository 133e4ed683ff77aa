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

bool clickInForm(const VirtualDisplay &display, const QString &window, QPointF formPoint,
                 QSizeF formSize)
{
    QProcess geometry;
    geometry.setProcessEnvironment(displayEnvironment(display));
    geometry.start(QStringLiteral("xdotool"),
                   {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    if (!geometry.waitForFinished(5000) || geometry.exitCode() != 0)
        return false;
    double width = 0;
    double height = 0;
    for (const QByteArray &line : geometry.readAllStandardOutput().split('\n')) {
        if (line.startsWith("WIDTH="))
            width = line.mid(6).toDouble();
        else if (line.startsWith("HEIGHT="))
            height = line.mid(7).toDouble();
    }
    if (width <= 0 || height <= 0)
        return false;
    const int x = qRound(formPoint.x() * width / formSize.width());
    const int y = qRound(formPoint.y() * height / formSize.height());
    return xdotool(display, {QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                             QString::number(x), QString::number(y), QStringLiteral("click"),
                             QStringLiteral("1")});
}

} // namespace Waiting
