// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "Keyer.h"

#include "CommandEscapes.h"
#include "core/Conversions.h"

namespace {
// A server that stops reading must not make the program grow without end.
constexpr qint64 MostUnsentBytes = 1024 * 1024;
} // namespace

Keyer::Keyer(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_automation(bus), m_tcp(this), m_connector(m_tcp, this)
{
    connect(&m_tcp, &TcpLink::connectedChanged, this, &Keyer::connectedChanged);
    connect(&m_connector, &TcpConnector::waitingChanged, this, &Keyer::connectWaiting);
    connect(&m_connector, &TcpConnector::noAnswer, this, &Keyer::connectNoAnswer);
    connect(&m_connector, &TcpConnector::finished, this, &Keyer::linkOpened);
    // The guard holds a copy of the connected socket, and lets go of it before it closes.
    connect(&m_tcp, &TcpLink::connectedChanged, &m_guard, [this](bool connected) {
        if (connected)
            m_guard.tcpConnected(int(m_tcp.socket().socketDescriptor()));
    });
    connect(&m_tcp, &TcpLink::closing, &m_guard, &UnkeyGuard::tcpClosing);
}

void Keyer::setGuard(GuardClient *guard)
{
    m_guard.setClient(guard);
}

bool Keyer::setPtt(bool keyed, QString &error)
{
    const bool sent =
        m_link == LinkMode::Automation ? keyAutomation(keyed, error) : sendCommand(keyed, error);
    if (!sent)
        return false;
    // A transmit that failed may still have reached the rig: only a receive that went
    // out tells the guard the rig is unkeyed.
    if (!keyed)
        m_guard.unkeyed();
    setKeyed(keyed);
    return true;
}

bool Keyer::release(QString &error)
{
    return !m_keyed || setPtt(false, error);
}

bool Keyer::findAutomation(QString &error)
{
    const bool found = m_automation.create(error);
    m_guard.automationFound(m_automation.rigLink());
    return found;
}

bool Keyer::keyAutomation(bool keyed, QString &error)
{
    // The service may have been missing at start; it may be there by now.
    if (!m_automation.hasRigLink() && !findAutomation(error))
        return false;
    if (keyed)
        m_guard.keying();
    if (m_autoPtt)
        return m_automation.setRigPtt(keyed ? 1 : 0, error);
    return m_automation.sendRigCommand(AutomationLink::RigCommandCode, 0, 0, 0,
                                       Conversions::trimSpaces(keyed ? m_transmit : m_receive),
                                       error);
}

bool Keyer::sendCommand(bool keyed, QString &error)
{
    // Without a connection there is nobody to tell; the status line shows why.
    if (!m_tcp.isConnected())
        return true;
    QTcpSocket &socket = m_tcp.socket();
    const QByteArray bytes = CommandEscapes::decode(keyed ? m_transmit : m_receive);
    const qint64 waiting = socket.bytesToWrite();
    if (waiting > 0 && waiting + bytes.size() > MostUnsentBytes) {
        error = tr("The rig server %1:%2 has stopped reading: %3 bytes are still waiting, so "
                   "this command was not sent.")
                    .arg(socket.peerName())
                    .arg(socket.peerPort())
                    .arg(waiting);
        return false;
    }
    if (keyed)
        m_guard.keying();
    if (socket.write(bytes) != bytes.size()) {
        error = socket.errorString();
        return false;
    }
    // Hand it to the system at once rather than after the rest of the handler's work.
    socket.flush();
    return true;
}

void Keyer::setKeyed(bool keyed)
{
    if (keyed == m_keyed)
        return;
    m_keyed = keyed;
    emit pttChanged(keyed);
}

void Keyer::setLink(LinkMode link)
{
    if (link == m_link)
        return;
    m_link = link;
    m_guard.setLink(link);
    emit linkChanged(link);
}

void Keyer::changeLink(LinkMode link)
{
    if (link == m_link)
        return;
    QString error;
    if (!release(error)) {
        emit failure(error);
        // The window shows the link the rig still listens on.
        emit linkChanged(m_link);
        return;
    }
    setLink(link);
    if (!setPtt(false, error))
        emit failure(error);
}

void Keyer::setCommands(const QString &receive, const QString &transmit)
{
    m_receive = receive;
    m_transmit = transmit;
    m_guard.setReceive(m_receive, m_autoPtt);
}

void Keyer::setAutoPtt(bool on)
{
    m_autoPtt = on;
    m_guard.setReceive(m_receive, m_autoPtt);
}

void Keyer::setServer(const QString &host, const QString &port)
{
    m_host = host;
    m_port = port;
}

void Keyer::findAutomationService()
{
    QString ignored;
    findAutomation(ignored);
}

void Keyer::openLink()
{
    m_connector.start(m_host, m_port);
}

void Keyer::closeLink()
{
    m_connector.cancel();
    m_tcp.forget();
}

void Keyer::retryConnect(const QString &host, const QString &port)
{
    m_host = host;
    m_port = port;
    m_connector.retry(host, port);
}

void Keyer::giveUpConnect()
{
    m_connector.giveUp();
}

void Keyer::releaseAtExit()
{
    QString error;
    if (!release(error))
        qWarning("Gorvik: could not unkey the rig at exit: %s", qUtf8Printable(error));
}
