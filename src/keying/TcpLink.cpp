// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "TcpLink.h"

namespace {
// What a chatty server sends is held back by the kernel rather than piling up here.
constexpr qint64 ReadBufferBytes = 64 * 1024;
} // namespace

TcpLink::TcpLink(QObject *parent) : QObject(parent)
{
    m_socket.setObjectName(QStringLiteral("wsPTT"));
    m_socket.setReadBufferSize(ReadBufferBytes);
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        // A keying command is a few bytes that must go out now, not wait for more.
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        setConnected(true);
    });
    connect(&m_socket, &QTcpSocket::disconnected, this, [this] {
        emit closing();
        setConnected(false);
    });
    // Whatever the server says is of no use here; drop it as it comes so nothing piles up.
    connect(&m_socket, &QTcpSocket::readyRead, this,
            [this] { m_socket.skip(m_socket.bytesAvailable()); });
}

void TcpLink::abort()
{
    emit closing();
    m_socket.abort();
    setConnected(false);
}

bool TcpLink::connectTo(const QString &host, const QString &port, QString &error)
{
    bool isNumber = !port.isEmpty();
    for (const QChar c : port)
        isNumber = isNumber && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const uint number = isNumber && port.size() <= 5 ? port.toUInt() : 0;
    if (number < 1 || number > 65535) {
        error = tr("\"%1\" is not a TCP port number.").arg(port);
        return false;
    }
    m_socket.connectToHost(host, quint16(number));
    return true;
}

void TcpLink::forget()
{
    setConnected(false);
}

void TcpLink::setConnected(bool connected)
{
    if (connected == m_connected)
        return;
    m_connected = connected;
    emit connectedChanged(connected);
}
