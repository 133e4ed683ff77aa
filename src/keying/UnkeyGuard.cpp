// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "UnkeyGuard.h"

#include "CommandEscapes.h"
#include "core/Conversions.h"
#include "guard/GuardClient.h"

UnkeyGuard::UnkeyGuard(QObject *parent) : QObject(parent)
{
}

UnkeyGuard::~UnkeyGuard()
{
    tcpClosing();
}

void UnkeyGuard::setClient(GuardClient *client)
{
    if (client == m_client)
        return;
    if (isTold()) {
        m_client->dropTcpSocket();
        m_client->dropAutomationRecipe();
        m_client->setKeyed(false);
    }
    m_client = client;
    m_tcpHeld = false;
    m_automationHeld = false;
    m_keyed = false;
    tellRecipes();
}

void UnkeyGuard::setLink(LinkMode link)
{
    m_link = link;
    tellRecipes();
}

void UnkeyGuard::setReceive(const QString &receive, bool autoPtt)
{
    m_receive = receive;
    m_autoPtt = autoPtt;
    tellRecipes();
}

void UnkeyGuard::tcpConnected(int socketDescriptor)
{
    m_tcpSocket = socketDescriptor;
    tellTcp();
}

void UnkeyGuard::tcpClosing()
{
    m_tcpSocket = -1;
    tellTcp();
}

void UnkeyGuard::automationFound(const QString &busAddress, const QString &rigCommandsPath)
{
    m_busAddress = busAddress;
    m_rigCommandsPath = rigCommandsPath;
    tellAutomation();
}

void UnkeyGuard::keying()
{
    tellKeyed(true);
}

void UnkeyGuard::unkeyed()
{
    tellKeyed(false);
}

bool UnkeyGuard::isTold() const
{
    return m_client && m_client->isRunning();
}

void UnkeyGuard::tellRecipes()
{
    tellTcp();
    tellAutomation();
}

void UnkeyGuard::tellTcp()
{
    if (!isTold())
        return;
    if (m_link != LinkMode::Tcp || m_tcpSocket < 0) {
        if (m_tcpHeld)
            m_client->dropTcpSocket();
        m_tcpHeld = false;
        return;
    }
    const QByteArray bytes = CommandEscapes::decode(m_receive);
    if (m_tcpHeld && bytes == m_tcpBytes)
        return;
    // The client passes the socket once per connection and only the bytes after that.
    m_tcpHeld = m_client->setTcpRecipe(m_tcpSocket, bytes);
    m_tcpBytes = bytes;
    if (!m_tcpHeld)
        qWarning("Gorvik: the guard cannot unkey over TCP: %s",
                 qUtf8Printable(m_client->errorString()));
}

void UnkeyGuard::tellAutomation()
{
    if (!isTold())
        return;
    if (m_link != LinkMode::Automation || m_rigCommandsPath.isEmpty()) {
        if (m_automationHeld)
            m_client->dropAutomationRecipe();
        m_automationHeld = false;
        return;
    }
    // As the link sends it.
    const QString receive = m_autoPtt ? QString() : Conversions::trimSpaces(m_receive);
    if (m_automationHeld && m_automationBus == m_busAddress &&
        m_automationPath == m_rigCommandsPath && m_automationPtt == m_autoPtt &&
        m_automationReceive == receive)
        return;
    m_automationHeld =
        m_client->setAutomationRecipe(m_busAddress, m_rigCommandsPath,
                                      m_autoPtt ? GuardClient::AutomationUnkey::SetRigPtt
                                                : GuardClient::AutomationUnkey::SendRigCommand,
                                      receive);
    m_automationBus = m_busAddress;
    m_automationPath = m_rigCommandsPath;
    m_automationPtt = m_autoPtt;
    m_automationReceive = receive;
    if (!m_automationHeld)
        qWarning("Gorvik: the guard cannot unkey on the automation link: %s",
                 qUtf8Printable(m_client->errorString()));
}

void UnkeyGuard::tellKeyed(bool keyed)
{
    if (!isTold() || keyed == m_keyed)
        return;
    if (m_client->setKeyed(keyed))
        m_keyed = keyed;
}
