// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "TcpLink.h"

#include "CommandEscapes.h"
#include "core/GorvikState.h"

namespace {
// What a chatty server sends is held back by the kernel rather than piling up here.
constexpr qint64 ReadBufferBytes = 64 * 1024;
// A server that stops reading must not make the program grow without end.
constexpr qint64 MostUnsentBytes = 1024 * 1024;
} // namespace

TcpLink::TcpLink(GorvikState &state, QObject *parent) : QObject(parent), m_state(state)
{
    m_socket.setObjectName(QStringLiteral("wsPTT"));
    m_socket.setReadBufferSize(ReadBufferBytes);
    // A keying command is a few bytes that must go out now, not wait for more.
    connect(&m_socket, &QTcpSocket::connected, this,
            [this] { m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1); });
    connect(&m_socket, &QTcpSocket::connected, this, &TcpLink::onConnected);
    connect(&m_socket, &QTcpSocket::disconnected, this, &TcpLink::onDisconnected);
    connect(&m_socket, &QTcpSocket::readyRead, this, &TcpLink::onReadyRead);
}

void TcpLink::onConnected()
{
    m_state.TCPConnected = true;
}

void TcpLink::onDisconnected()
{
    m_state.TCPConnected = false;
}

void TcpLink::onReadyRead()
{
    // Whatever the server says is of no use here; drop it as it comes so nothing piles up.
    m_socket.skip(m_socket.bytesAvailable());
}

bool TcpLink::connectTo(const QString &host, const QString &port, QString &error)
{
    bool isNumber = !port.isEmpty();
    for (const QChar c : port)
        isNumber = isNumber && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const uint number = isNumber && port.size() <= 5 ? port.toUInt() : 0;
    if (number < 1 || number > 65535) {
        error = QStringLiteral("\"%1\" is not a TCP port number.").arg(port);
        return false;
    }
    m_socket.connectToHost(host, quint16(number));
    return true;
}

bool TcpLink::send(const QString &text, QString &error)
{
    const QByteArray bytes = CommandEscapes::decode(text);
    const qint64 waiting = m_socket.bytesToWrite();
    if (waiting > 0 && waiting + bytes.size() > MostUnsentBytes) {
        error = QStringLiteral("The rig server %1:%2 has stopped reading: %3 bytes are still "
                               "waiting, so this command was not sent.")
                    .arg(m_socket.peerName())
                    .arg(m_socket.peerPort())
                    .arg(waiting);
        return false;
    }
    if (m_socket.write(bytes) != bytes.size()) {
        error = m_socket.errorString();
        return false;
    }
    // Hand it to the system at once rather than after the rest of the handler's work.
    m_socket.flush();
    return true;
}
