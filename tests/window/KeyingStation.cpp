// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "KeyingStation.h"

#include "ui_frmPTTTCPConnect.h"
#include "window/frmPTTTCPConnect.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

RigView RigView::of(const QStringList &commands)
{
    static const QString commandPrefix = QStringLiteral("dbus SendRigCommand 43 0 0 0 ");
    RigView view;
    for (const QString &line : commands) {
        if (line.startsWith(commandPrefix)) {
            const QString text = line.mid(commandPrefix.size());
            if (text == QStringLiteral("\"TX;\""))
                view.automationKeyed = true;
            else if (text == QStringLiteral("\"RX;\""))
                view.automationKeyed = false;
        } else if (line == QStringLiteral("dbus SetRigPTT 1")) {
            view.automationKeyed = true;
        } else if (line == QStringLiteral("dbus SetRigPTT 0")) {
            view.automationKeyed = false;
        } else if (line.startsWith(QStringLiteral("tcp \""))) {
            // The server may read several commands at once.
            const qsizetype keyed = line.lastIndexOf(QStringLiteral("TX;"));
            const qsizetype unkeyed = line.lastIndexOf(QStringLiteral("RX;"));
            if (keyed > unkeyed) {
                view.tcpKeyed = true;
                view.tcpEverKeyed = true;
            } else if (unkeyed > keyed) {
                view.tcpKeyed = false;
            }
        }
    }
    return view;
}

QString RigView::describe() const
{
    return QStringLiteral("automation %1, TCP %2")
        .arg(automationKeyed ? QStringLiteral("keyed") : QStringLiteral("unkeyed"),
             tcpKeyed ? QStringLiteral("keyed") : QStringLiteral("unkeyed"));
}

KeyingStation::KeyingStation(const QByteArray &setup, int port, Mapping mapping, Load when)
    : WindowStation("COMPORT=" + QByteArray::number(port) + "\n" + setup, LoadLater),
      m_mapping(mapping)
{
    // The serial port's lock file is named after the link, which must be unique on the
    // machine.
    m_linkPath = env.path(QStringLiteral("footswitch-%1").arg(QCoreApplication::applicationPid()));
    m_footswitch = std::make_unique<VirtualFootswitch>();
    QString error;
    if (!m_footswitch->create(&error))
        qWarning("no footswitch: %s", qPrintable(error));
    if (mapping == Direct) {
        m_footswitch->mapPort(env.configFolder(), port);
    } else {
        QSettings settings(QDir(env.configFolder()).filePath(QStringLiteral("GORVIK.ini")),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("Ports/COM%1").arg(port), m_linkPath);
        settings.sync();
        if (!mapFootswitch(&error))
            qWarning("no footswitch: %s", qPrintable(error));
    }
    if (when == LoadNow)
        load();
}

KeyingStation::~KeyingStation()
{
    window.reset();
}

bool KeyingStation::mapFootswitch(QString *error)
{
    if (m_mapping == Direct)
        return true;
    QFile::remove(m_linkPath);
    if (!QFile::link(m_footswitch->devicePath(), m_linkPath)) {
        if (error)
            *error = QStringLiteral("cannot link %1").arg(m_linkPath);
        return false;
    }
    return true;
}

bool KeyingStation::replaceFootswitch(QString *error)
{
    m_footswitch = std::make_unique<VirtualFootswitch>();
    return m_footswitch->create(error) && mapFootswitch(error);
}

bool KeyingStation::portOpen() const
{
    return fillOf(ui().shaComPort) != QGuiApplication::palette().color(QPalette::Button);
}

bool KeyingStation::indicatorKeyed() const
{
    return fillOf(ui().shaPTT) != QGuiApplication::palette().color(QPalette::Button);
}

QColor fillOf(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}
