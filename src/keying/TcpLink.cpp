// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "TcpLink.h"

#include "TcpKeepAlive.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace {
// What a chatty server sends is held back by the kernel rather than piling up here.
constexpr qint64 ReadBufferBytes = 64 * 1024;
// A healthy peer acknowledges within milliseconds; one that does not is looked at less
// and less often, so that a server that stopped reading costs nothing.
constexpr auto FirstAcknowledgementCheck = 5ms;
constexpr auto LongestAcknowledgementCheck = 1000ms;
} // namespace

TcpLink::TcpLink(QObject *parent) : QObject(parent)
{
    m_socket.setObjectName(QStringLiteral("wsPTT"));
    m_socket.setReadBufferSize(ReadBufferBytes);
    connect(&m_attempt, &TcpAttempt::connected, this, &TcpLink::adopt);
    connect(&m_attempt, &TcpAttempt::failed, this, &TcpLink::attemptFailed);
    // A reset or a close may come before the next look at the acknowledgements: look
    // while the socket is still there, since the kernel keeps its count after a reset.
    connect(&m_socket, &QAbstractSocket::errorOccurred, this, [this] {
        if (m_unacknowledged && allAcknowledged())
            stopWatching();
    });
    connect(&m_socket, &QTcpSocket::disconnected, this, [this] {
        if (m_unacknowledged && allAcknowledged())
            stopWatching();
        emit closing();
        if (!m_connected)
            return;
        const bool acknowledged = !m_unacknowledged;
        stopWatching();
        setConnected(false);
        emit lost(m_socket.errorString(), acknowledged);
    });
    // Whatever the server says is of no use here; drop it as it comes so nothing piles up.
    connect(&m_socket, &QTcpSocket::readyRead, this,
            [this] { m_socket.skip(m_socket.bytesAvailable()); });
    m_acknowledgementCheck.setSingleShot(true);
    connect(&m_acknowledgementCheck, &QTimer::timeout, this, &TcpLink::checkAcknowledgement);
}

TcpLink::~TcpLink()
{
    // The socket closes as it goes: the program's own close, no loss to report.
    m_socket.disconnect(this);
}

void TcpLink::abort()
{
    // Not connected before the socket reports its close: the program's own close is no loss.
    const bool wasConnected = m_connected;
    m_connected = false;
    stopWatching();
    m_attempt.cancel();
    emit closing();
    m_socket.abort();
    if (wasConnected)
        emit connectedChanged(false);
}

void TcpLink::discard()
{
    // Set on the socket itself, so it holds for whichever copy closes last.
    const linger reset{1, 0};
    if (m_socket.socketDescriptor() != -1)
        ::setsockopt(int(m_socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    abort();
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
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        return true;
    m_host = host;
    // Not the socket's own connect: on a connection reset before it looks, it connects
    // again at once, and again, for as long as the server resets them.
    m_attempt.start(host, quint16(number));
    return true;
}

void TcpLink::adopt(int descriptor)
{
    if (!m_socket.setSocketDescriptor(descriptor, QAbstractSocket::ConnectedState)) {
        ::close(descriptor);
        emit attemptFailed(m_socket.errorString());
        return;
    }
    // A keying command is a few bytes that must go out now, not wait for more.
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // A pulled cable or a frozen server's machine sends no close: find out in seconds.
    QString error;
    if (!TcpKeepAlive::apply(descriptor, &error))
        qWarning("Gorvik: %s", qUtf8Printable(error));
    setConnected(true);
}

void TcpLink::forget()
{
    // An attempt still knocking would connect with nobody counting on it.
    m_attempt.cancel();
    stopWatching();
    setConnected(false);
}

void TcpLink::watchAcknowledgement()
{
    m_unacknowledged = true;
    m_acknowledgementCheck.start(FirstAcknowledgementCheck);
}

bool TcpLink::allAcknowledged()
{
    // Unsent or sent but not yet acknowledged, in the kernel's count.
    int queued = 0;
    return m_socket.bytesToWrite() == 0 && m_socket.socketDescriptor() != -1 &&
           ::ioctl(int(m_socket.socketDescriptor()), SIOCOUTQ, &queued) == 0 && queued == 0;
}

void TcpLink::checkAcknowledgement()
{
    if (allAcknowledged()) {
        m_unacknowledged = false;
        return;
    }
    const auto next =
        std::min(std::chrono::milliseconds(m_acknowledgementCheck.intervalAsDuration() * 2),
                 LongestAcknowledgementCheck);
    m_acknowledgementCheck.start(next);
}

void TcpLink::stopWatching()
{
    m_acknowledgementCheck.stop();
    m_unacknowledged = false;
}

void TcpLink::setConnected(bool connected)
{
    if (connected == m_connected)
        return;
    m_connected = connected;
    emit connectedChanged(connected);
}
