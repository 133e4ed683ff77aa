#include "TcpLink.h"

#include "app/GorvikState.h"

TcpLink::TcpLink(GorvikState &state, QObject *parent) : QObject(parent), m_state(state)
{
    m_socket.setObjectName(QStringLiteral("wsPTT"));
    connect(&m_socket, &QTcpSocket::connected, this, &TcpLink::wsPTT_Connect);
    connect(&m_socket, &QTcpSocket::disconnected, this, &TcpLink::wsPTT_Close);
    connect(&m_socket, &QTcpSocket::readyRead, this, &TcpLink::wsPTT_DataArrival);
}

void TcpLink::wsPTT_Connect()
{
    m_state.TCPConnected = true;
}

void TcpLink::wsPTT_Close()
{
    m_state.TCPConnected = false;
}

void TcpLink::wsPTT_DataArrival()
{
    // Whatever the server says is of no use here; drop it as it comes so nothing piles up.
    m_socket.skip(m_socket.bytesAvailable());
}

bool TcpLink::send(const QString &text, QString &error)
{
    const QByteArray bytes = text.toUtf8();
    if (m_socket.write(bytes) != bytes.size()) {
        error = m_socket.errorString();
        return false;
    }
    return true;
}
