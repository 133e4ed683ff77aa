// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "X11Probe.h"

#include <QProcess>
#include <QRegularExpression>

namespace X11Probe {

namespace {

QString run(const QString &program, const QStringList &arguments, bool *ok = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(20000);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString hex(Window window)
{
    return QStringLiteral("0x") + QString::number(window, 16);
}

QString property(const QStringList &where, const QString &name)
{
    return run(QStringLiteral("xprop"), where + QStringList{QStringLiteral("-notype"), name});
}

QList<Window> windowIds(const QString &text)
{
    QList<Window> windows;
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    const qsizetype hash = text.indexOf(u'#');
    if (hash < 0)
        return windows;
    for (const QRegularExpressionMatch &match : id.globalMatch(text.mid(hash)))
        windows << match.captured().mid(2).toULongLong(nullptr, 16);
    return windows;
}

// "Label:   123" from xwininfo.
std::optional<int> field(const QString &text, const QString &label)
{
    const QRegularExpression line(QRegularExpression::escape(label) +
                                  QStringLiteral(":\\s*(-?\\d+)"));
    const QRegularExpressionMatch match = line.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

} // namespace

QStringList netWmState(Window window)
{
    const QString text =
        property({QStringLiteral("-id"), hex(window)}, QStringLiteral("_NET_WM_STATE"));
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return {};
    QStringList atoms;
    for (const QString &atom : text.mid(equals + 1).split(u',')) {
        if (!atom.trimmed().isEmpty())
            atoms << atom.trimmed();
    }
    return atoms;
}

bool isAbove(Window window)
{
    return netWmState(window).contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
}

Window activeWindow()
{
    const QList<Window> windows =
        windowIds(property({QStringLiteral("-root")}, QStringLiteral("_NET_ACTIVE_WINDOW")));
    return windows.isEmpty() ? 0 : windows.first();
}

QList<Window> stackingOrder()
{
    return windowIds(
        property({QStringLiteral("-root")}, QStringLiteral("_NET_CLIENT_LIST_STACKING")));
}

bool standsAbove(Window upper, Window lower)
{
    const QList<Window> order = stackingOrder();
    const qsizetype upperAt = order.indexOf(upper);
    const qsizetype lowerAt = order.indexOf(lower);
    return upperAt >= 0 && lowerAt >= 0 && upperAt > lowerAt;
}

std::optional<qint64> processOf(Window window)
{
    const QString text =
        property({QStringLiteral("-id"), hex(window)}, QStringLiteral("_NET_WM_PID"));
    static const QRegularExpression number(QStringLiteral("=\\s*(\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toLongLong();
}

std::optional<QRect> geometry(Window window)
{
    bool ok = false;
    const QString text = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), hex(window)}, &ok);
    const auto x = field(text, QStringLiteral("Absolute upper-left X"));
    const auto y = field(text, QStringLiteral("Absolute upper-left Y"));
    const auto width = field(text, QStringLiteral("Width"));
    const auto height = field(text, QStringLiteral("Height"));
    if (!ok || !x || !y || !width || !height)
        return std::nullopt;
    return QRect(*x, *y, *width, *height);
}

std::optional<QPoint> frameTopLeft(Window window)
{
    bool ok = false;
    const QString text = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), hex(window)}, &ok);
    const auto x = field(text, QStringLiteral("Absolute upper-left X"));
    const auto y = field(text, QStringLiteral("Absolute upper-left Y"));
    // The window's corner inside the frame the manager reparented it into.
    const auto insideX = field(text, QStringLiteral("Relative upper-left X"));
    const auto insideY = field(text, QStringLiteral("Relative upper-left Y"));
    if (!ok || !x || !y || !insideX || !insideY)
        return std::nullopt;
    return QPoint(*x - *insideX, *y - *insideY);
}

std::optional<QRect> frameGeometry(Window window)
{
    const std::optional<QRect> inner = geometry(window);
    const QString text =
        property({QStringLiteral("-id"), hex(window)}, QStringLiteral("_NET_FRAME_EXTENTS"));
    static const QRegularExpression extents(
        QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"));
    const QRegularExpressionMatch match = extents.match(text);
    if (!inner || !match.hasMatch())
        return std::nullopt;
    // Left, right, top, bottom.
    return inner->adjusted(-match.captured(1).toInt(), -match.captured(3).toInt(),
                           match.captured(2).toInt(), match.captured(4).toInt());
}

bool activate(Window window)
{
    bool ok = false;
    run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(window)},
        &ok);
    return ok;
}

bool minimise(Window window)
{
    bool ok = false;
    run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(window)},
        &ok);
    return ok;
}

bool isViewable(Window window)
{
    bool ok = false;
    const QString text = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), hex(window)}, &ok);
    return ok && text.contains(QStringLiteral("Map State: IsViewable"));
}

} // namespace X11Probe
