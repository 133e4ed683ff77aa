// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "RecordingMessageBoxes.h"
#include "TestEnvironment.h"
#include "footswitch/PortDirectory.h"
#include "ui_frmGORVIK.h"
#include "window/frmGORVIK.h"

#include <QByteArray>
#include <QString>

#include <memory>

// The main window on folders of its own, loaded from the given [Setup] lines (every port
// number mapped to a path that does not exist), its boxes recorded.
class WindowStation
{
public:
    enum Load
    {
        LoadNow,
        LoadLater
    };

    explicit WindowStation(const QByteArray &setupLines = QByteArray(), Load when = LoadNow);
    virtual ~WindowStation();

    // The load sequence, then the window shown as at a start.
    void load();

    // The controls, once what the window handed the keying thread has run and what that
    // reported is shown: a test reads them as the operator would see them next.
    Ui::frmGORVIK &ui() const;
    void settle() const;

    // A stored value as a fresh start reads it, from a copy in a folder of its own.
    QString stored(const QString &key) const;

    TestEnvironment env;
    RecordingMessageBoxes boxes;
    std::unique_ptr<frmGORVIK> window;

private:
    // No serial port exists for a test unless it says so: the machine's own are never
    // offered, let alone opened.
    class NoPorts : public PortDirectory
    {
    public:
        QList<ListedPort> existingPorts() override { return {}; }
        bool mapPort(qint16, const QString &, QString &) override { return false; }
    };
    NoPorts m_noPorts;
};

// Lets count ticks of the poll go by; false when the poll does not run.
bool ticksPass(frmGORVIK &window, int count);

// Opens the window's TCP link as OPEN would, and waits for the outcome: false, with the
// operator's message, when it did not come up.
bool openTcpLink(frmGORVIK &window, QString *error = nullptr);

// Cancels every connection dialog that opens while owner lives.
void cancelDialogs(QObject *owner);
