// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>

#include <functional>
#include <optional>

// A program's accessibility tree and events as a screen reader reads them over AT-SPI:
// the system's python3 with pyatspi runs atspi_probe.py on the session bus that the test
// gave the program. Each object is a JSON object with "role", "name", "description" and
// "states" (a list of state names); each event adds "type" and "detail1".
class AtspiProbe
{
public:
    AtspiProbe() = default;
    ~AtspiProbe();
    AtspiProbe(const AtspiProbe &) = delete;
    AtspiProbe &operator=(const AtspiProbe &) = delete;

    // The showing windows of the application (its accessible name) once one shows:
    // {"windows": [{...the window, "objects": [...every object inside]}]}.
    std::optional<QJsonObject> tree(const QString &application, QString *error);

    // Starts listening before the program starts: a toolkit sends only the events that a
    // listener had registered when it asked.
    bool listen(const QString &application, QString *error);
    // Waits for the next event that matches, passing over the others (they stay in
    // events()); nothing when none came in time.
    std::optional<QJsonObject> waitForEvent(const std::function<bool(const QJsonObject &)> &match,
                                            int timeoutMs);
    // Every event read so far.
    const QList<QJsonObject> &events() const { return m_events; }
    void stop();

private:
    QProcessEnvironment environment() const;
    void readEvents();

    QProcess m_listener;
    QByteArray m_pending;
    QList<QJsonObject> m_events;
    qsizetype m_taken = 0;
};
