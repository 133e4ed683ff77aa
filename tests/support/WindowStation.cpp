// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "WindowStation.h"

#include "core/SettingsStore.h"
#include "core/StoredSettings.h"

#include "footswitch/Footswitch.h"
#include "keying/Keyer.h"
#include "ui_frmPTTTCPConnect.h"
#include "window/frmPTTTCPConnect.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

WindowStation::WindowStation(const QByteArray &setupLines, Load when)
{
    env.writeSettings(setupLines);
    window = std::make_unique<frmGORVIK>();
    window->setMessageBoxes(&boxes);
    window->setPortDirectory(&m_noPorts);
    if (when == LoadNow)
        load();
}

// The window goes first: it may still report to the boxes as it closes.
WindowStation::~WindowStation()
{
    window.reset();
}

void WindowStation::load()
{
    window->Form_Load();
    window->show();
    // As at a start, AUTO's open once the window is shown.
    if (!QTest::qWaitFor([this] { return window->isStarted(); }, 5000))
        qWarning("The window's start did not run.");
}

QString WindowStation::stored(const QString &key) const
{
    const QString file = StoredSettingsKeys::Program + QStringLiteral(".ini");
    QTemporaryDir dir;
    QFile::copy(QDir(env.configFolder()).filePath(file), dir.filePath(file));
    SettingsStore store(dir.path());
    return store.read(StoredSettingsKeys::Program, StoredSettingsKeys::SetupSection, key,
                      QStringLiteral("<absent>"));
}

bool ticksPass(frmGORVIK &window, int count)
{
    QTimer &poll = window.footswitch().pollTimer();
    if (!poll.isActive())
        return false;
    QSignalSpy ticks(&poll, &QTimer::timeout);
    return QTest::qWaitFor([&] { return ticks.size() >= count; }, 10000);
}

bool openTcpLink(frmGORVIK &window, QString *error)
{
    QSignalSpy opened(&window.keyer(), &Keyer::linkOpened);
    window.keyer().openLink();
    if (!QTest::qWaitFor([&] { return !opened.isEmpty(); }, 60000))
        return false;
    if (error)
        *error = opened.first().at(1).toString();
    return opened.first().at(0).toBool();
}

void cancelDialogs(QObject *owner)
{
    auto *timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, owner, [] {
        if (auto *dialog = qobject_cast<frmPTTTCPConnect *>(QApplication::activeModalWidget()))
            dialog->form().cmdCancel->click();
    });
    timer->start(20);
}
