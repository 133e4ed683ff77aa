// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "GuiLoad.h"

#include "VirtualDisplay.h"
#include "Waiting.h"

#include <QFile>

namespace {

// The window's form and its help button's middle, in the form's pixels.
constexpr int Width = 331;
constexpr int Height = 230;
constexpr QPointF Help(241, 203);
constexpr int StepMs = 20;

} // namespace

GuiLoad::~GuiLoad()
{
    stop();
}

bool GuiLoad::start(const VirtualDisplay &display, const QString &title, int seconds,
                    QString *error)
{
    const QStringList windows = Waiting::visibleWindows(display, title);
    if (windows.size() != 1) {
        if (error)
            *error = QStringLiteral("%1 windows titled %2").arg(windows.size()).arg(title);
        return false;
    }
    const QString window = windows.first();
    Waiting::clickInForm(display, window, Help, QSizeF(Width, Height));
    // The box carries the program's title too.
    if (!Waiting::waitFor([&] { return Waiting::visibleWindows(display, title).size() >= 2; },
                          5000)) {
        if (error)
            *error = QStringLiteral("no modal box opened");
        return false;
    }

    // The pointer sweeps across the window and back every 40 steps, 7 pixels lower at each
    // (from the top again past the bottom); every tenth step the window moves.
    QByteArray script;
    const int steps = seconds * 1000 / StepMs;
    for (int step = 0; step < steps; ++step) {
        const int phase = step % 40;
        const int x = phase < 20 ? phase * Width / 20 : (40 - phase) * Width / 20;
        const int y = (step * 7) % Height;
        script += "mousemove --window " + window.toLatin1() + ' ' + QByteArray::number(x) + ' ' +
                  QByteArray::number(y) + '\n';
        if (step % 10 == 0)
            script += "windowmove " + window.toLatin1() + ' ' +
                      QByteArray::number(100 + (step / 10) % 200) + ' ' +
                      QByteArray::number(100 + (step / 10) % 150) + '\n';
        script += "sleep " + QByteArray::number(StepMs / 1000.0, 'f', 3) + '\n';
    }
    QFile file(m_dir.filePath(QStringLiteral("busy.xdo")));
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size()) {
        if (error)
            *error = QStringLiteral("cannot write the xdotool script");
        return false;
    }
    file.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    m_process.setProcessEnvironment(environment);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start(QStringLiteral("xdotool"), {file.fileName()});
    if (!m_process.waitForStarted(5000)) {
        if (error)
            *error = QStringLiteral("xdotool: ") + m_process.errorString();
        return false;
    }
    return true;
}

void GuiLoad::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished();
}

QString GuiLoad::description()
{
    return QStringLiteral("the wiring's modal box open, the pointer moving over the window "
                          "and the window moved, by xdotool");
}
