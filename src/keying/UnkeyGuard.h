// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "core/LinkMode.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class GuardClient;

// What the unkey guard must know, kept up to date from the keyer's few points that matter:
// how to unkey the link in use (the TCP socket and its receive bytes, or the automation
// service's rig command object and its receive call) and whether the rig may be keyed.
// Only the link in use has a recipe, so that the guard unkeys where the rig listens and
// sends nothing elsewhere. Without a guard (none given, or it has gone) it does nothing.
class UnkeyGuard : public QObject
{
    Q_OBJECT

public:
    explicit UnkeyGuard(QObject *parent = nullptr);
    // The keyer is going, and its socket with it: the guard lets go of it first.
    ~UnkeyGuard() override;

    // The guard to tell, or none; everything known so far is told to it at once.
    void setClient(GuardClient *client);

    void setLink(LinkMode link);
    // The receive text as typed and how the automation link unkeys (AUTO PTT).
    void setReceive(const QString &receive, bool autoPtt);

    // The TCP link has connected on this socket.
    void tcpConnected(int socketDescriptor);
    // Before the program's TCP socket closes, or once the server has closed it: the guard's
    // copy must not keep the connection open.
    void tcpClosing();

    // The automation service on this bus (empty: the session bus) handed out this rig
    // command object; an empty path: it is gone.
    void automationFound(const QString &busAddress, const QString &rigCommandsPath);

    // Before a transmit goes out on either link, and whenever the rig may be keyed again.
    void keying();
    // A receive was delivered, and no transmit is on its way after it.
    void unkeyed();

private:
    bool isTold() const;
    void tellRecipes();
    void tellTcp();
    void tellAutomation();
    void tellKeyed(bool keyed);

    QPointer<GuardClient> m_client;
    LinkMode m_link = LinkMode::Automation;
    QString m_receive;
    bool m_autoPtt = false;
    int m_tcpSocket = -1;
    QString m_busAddress;
    QString m_rigCommandsPath;

    // What the guard was last told, so that a keystroke that changes nothing sends nothing.
    bool m_tcpHeld = false;
    QByteArray m_tcpBytes;
    bool m_automationHeld = false;
    QString m_automationBus;
    QString m_automationPath;
    bool m_automationPtt = false;
    QString m_automationReceive;
    bool m_keyed = false;
};
