// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "AtspiProbe.h"

#include "ChildProcesses.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QProcessEnvironment>

namespace {

constexpr int LimitMs = 30000;

const QString Python = QStringLiteral(ATSPI_PYTHON);
const QString Script = QStringLiteral(ATSPI_PROBE_SCRIPT);

QString failure(QProcess &process, const QString &what)
{
    return QStringLiteral("%1: %2 (is python3-pyatspi installed? scripts/setup.sh installs it)")
        .arg(what, QString::fromUtf8(process.readAllStandardError()).trimmed());
}

} // namespace

AtspiProbe::~AtspiProbe()
{
    stop();
}

QProcessEnvironment AtspiProbe::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_PRELOAD"));
    environment.remove(QStringLiteral("PYTHONPATH"));
    environment.remove(QStringLiteral("PYTHONHOME"));
    return environment;
}

std::optional<QJsonObject> AtspiProbe::tree(const QString &application, QString *error)
{
    QProcess probe;
    probe.setProcessEnvironment(environment());
    ChildProcesses::endWithParent(probe);
    probe.start(Python, {Script, QStringLiteral("tree"), application});
    if (!probe.waitForFinished(LimitMs) || probe.exitStatus() != QProcess::NormalExit) {
        ChildProcesses::end(probe);
        *error = failure(probe, QStringLiteral("the tree probe did not finish"));
        return std::nullopt;
    }
    const QJsonDocument document = QJsonDocument::fromJson(probe.readAllStandardOutput());
    if (probe.exitCode() != 0 || !document.isObject()) {
        *error = failure(probe, QStringLiteral("the tree probe failed"));
        return std::nullopt;
    }
    return document.object();
}

bool AtspiProbe::listen(const QString &application, QString *error)
{
    stop();
    m_listener.setProcessEnvironment(environment());
    ChildProcesses::endWithParent(m_listener);
    m_listener.start(Python, {Script, QStringLiteral("events"), application});
    const QDeadlineTimer deadline(LimitMs);
    while (!m_pending.contains('\n') && !deadline.hasExpired() &&
           m_listener.state() != QProcess::NotRunning) {
        m_listener.waitForReadyRead(100);
        m_pending += m_listener.readAllStandardOutput();
    }
    if (!m_pending.startsWith("ready\n")) {
        *error = failure(m_listener, QStringLiteral("the event probe did not start"));
        stop();
        return false;
    }
    m_pending.remove(0, 6);
    return true;
}

void AtspiProbe::readEvents()
{
    m_pending += m_listener.readAllStandardOutput();
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QJsonDocument line = QJsonDocument::fromJson(m_pending.left(end));
        m_pending.remove(0, end + 1);
        if (line.isObject())
            m_events << line.object();
    }
}

std::optional<QJsonObject>
AtspiProbe::waitForEvent(const std::function<bool(const QJsonObject &)> &match, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        readEvents();
        while (m_taken < m_events.size()) {
            const QJsonObject &event = m_events.at(m_taken++);
            if (match(event))
                return event;
        }
        if (deadline.hasExpired() || m_listener.state() == QProcess::NotRunning)
            return std::nullopt;
        m_listener.waitForReadyRead(50);
    }
}

void AtspiProbe::stop()
{
    if (m_listener.state() != QProcess::NotRunning)
        m_listener.closeWriteChannel();
    if (!m_listener.waitForFinished(3000))
        ChildProcesses::end(m_listener);
    m_pending.clear();
}
