// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "KeyingThread.h"

#include "Footswitch.h"
#include "PortNames.h"
#include "RealtimeScheduling.h"
#include "SerialPortLine.h"
#include "guard/GuardClient.h"
#include "keying/Keyer.h"

KeyingThread::KeyingThread()
{
    m_thread.setObjectName(QStringLiteral("keying"));
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
    m_thread.start();
    call([this] {
        // It sleeps in its event loop until an edge or a timer wakes it, and its work then
        // is a few microseconds: it may run the moment it wakes, as the edge's waiter does.
        RealtimeScheduling::request();
        // The settings file as the keying thread reads it: the window has its own.
        m_store = std::make_unique<SettingsStore>();
        m_systemPorts = std::make_unique<SystemPortDirectory>(*m_store);
        m_keyer = std::make_unique<Keyer>();
        // A port's device is read from the file when it opens, so that a mapping the setup
        // or a box has just written counts.
        m_line = std::make_unique<SerialPortLine>([](qint16 port) {
            SettingsStore store;
            return PortNames::deviceFor(store, port);
        });
        m_footswitch = std::make_unique<Footswitch>(*m_line, *m_keyer);
        m_footswitch->setPortDirectory(m_systemPorts.get());
    });
}

KeyingThread::~KeyingThread()
{
    stop();
}

void KeyingThread::setGuard(GuardClient *guard)
{
    if (guard) {
        m_guardHome = guard->thread();
        guard->moveToThread(&m_thread);
    }
    m_guard = guard;
    call([this, guard] { m_keyer->setGuard(guard); });
}

void KeyingThread::setPortDirectory(PortDirectory *ports)
{
    call([this, ports] { m_footswitch->setPortDirectory(ports ? ports : m_systemPorts.get()); });
}

void KeyingThread::stop()
{
    if (!m_thread.isRunning())
        return;
    call([this] {
        // The footswitch reads through its line and keys through the keyer: in that order.
        m_footswitch.reset();
        m_line.reset();
        m_keyer.reset();
        m_systemPorts.reset();
        m_store.reset();
        // Pushed back from here, the one thread that may: the guard outlives the thread.
        if (m_guard)
            m_guard->moveToThread(m_guardHome);
    });
    m_thread.quit();
    m_thread.wait();
}
