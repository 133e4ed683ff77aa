// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "WindowStation.h"
#include "KeyingCalls.h"

#include "footswitch/KeyingThread.h"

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
    QTimer &poll = window.keying().footswitch().pollTimer();
    if (!withFootswitch(window,
                        [](Footswitch &footswitch) { return footswitch.pollTimer().isActive(); }))
        return false;
    // Counted here as they arrive: the timer ticks on the keying thread.
    int ticks = 0;
    QObject counter;
    QObject::connect(&poll, &QTimer::timeout, &counter, [&ticks] { ++ticks; });
    return QTest::qWaitFor([&] { return ticks >= count; }, 10000);
}

bool openTcpLink(frmGORVIK &window, QString *error)
{
    ArrivedSignals opened(&window.keying().keyer(), &Keyer::linkOpened);
    withKeyer(window, [](Keyer &keyer) { keyer.openLink(); });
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

Ui::frmGORVIK &WindowStation::ui() const
{
    settle();
    return window->form();
}

void WindowStation::settle() const
{
    window->keying().call([] {});
    QCoreApplication::processEvents();
}
