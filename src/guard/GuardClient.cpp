// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "GuardClient.h"

#include "GuardProtocol.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The guard closes its end only as it ends, so it is gone within moments.
constexpr int LostCollectMs = 200;
// The guard reads each word at once; only a machine at a standstill makes it wait.
constexpr int LastWordsMs = 1000;

} // namespace

GuardClient::GuardClient(QObject *parent)
    : QObject(parent), m_program(GuardProcess::defaultProgram())
{
}

GuardClient::~GuardClient()
{
    // What the guard has not taken yet may be the word that the rig is keyed.
    flushWaiting(LastWordsMs);
    stopWatching();
    // Before the process closes the descriptor it watches.
    delete m_ending;
    clearPending();
    if (m_keyedFlag)
        ::munmap(m_keyedFlag, 1);
}

bool GuardClient::start(QString *error)
{
    if (!m_process.start(m_program, error))
        return false;
    m_reader = new QSocketNotifier(m_process.socket(), QSocketNotifier::Read, this);
    connect(m_reader, &QSocketNotifier::activated, this, &GuardClient::onReadable);
    m_writer = new QSocketNotifier(m_process.socket(), QSocketNotifier::Write, this);
    m_writer->setEnabled(false);
    connect(m_writer, &QSocketNotifier::activated, this, &GuardClient::flush);
    shareKeyedFlag();
    return true;
}

void GuardClient::shareKeyedFlag()
{
    // Without one the words say it, which is as safe, only slower.
    const int memory = ::memfd_create("gorvik-keyed", MFD_CLOEXEC);
    if (memory < 0)
        return;
    void *page = MAP_FAILED;
    if (::ftruncate(memory, 1) == 0)
        page = ::mmap(nullptr, 1, PROT_READ | PROT_WRITE, MAP_SHARED, memory, 0);
    if (page != MAP_FAILED) {
        if (post(GuardProtocol::KeyedFlag, {}, memory))
            m_keyedFlag = static_cast<char *>(page);
        else
            ::munmap(page, 1);
    }
    ::close(memory);
}

bool GuardClient::setTcpRecipe(int socketDescriptor, const QByteArray &receiveBytes)
{
    struct stat status
    {
    };
    if (socketDescriptor < 0 || ::fstat(socketDescriptor, &status) != 0 ||
        !S_ISSOCK(status.st_mode)) {
        m_error = tr("Descriptor %1 is not an open socket.").arg(socketDescriptor);
        return false;
    }
    if (m_holdsTcp && m_tcpDevice == status.st_dev && m_tcpInode == status.st_ino)
        return post(GuardProtocol::TcpBytes, receiveBytes);
    if (!post(GuardProtocol::TcpSocket, receiveBytes, socketDescriptor))
        return false;
    m_holdsTcp = true;
    m_tcpDevice = status.st_dev;
    m_tcpInode = status.st_ino;
    return true;
}

bool GuardClient::dropTcpSocket()
{
    if (!m_holdsTcp)
        return true;
    m_holdsTcp = false;
    return post(GuardProtocol::DropTcp, {});
}

bool GuardClient::setAutomationRecipe(const QString &busAddress, const QString &rigCommandsPath,
                                      AutomationUnkey how, const QString &receiveText)
{
    // The guard reads the fields up to their NULs.
    if (busAddress.contains(QChar(0)) || rigCommandsPath.contains(QChar(0)) ||
        receiveText.contains(QChar(0))) {
        m_error = tr("A command text for the automation link cannot hold a NUL character.");
        return false;
    }
    QByteArray payload;
    payload += how == AutomationUnkey::SetRigPtt ? GuardProtocol::SetRigPtt
                                                 : GuardProtocol::SendRigCommand;
    payload += busAddress.toUtf8();
    payload += '\0';
    payload += rigCommandsPath.toUtf8();
    payload += '\0';
    if (how == AutomationUnkey::SendRigCommand)
        payload += receiveText.toUtf8();
    return post(GuardProtocol::Automation, payload);
}

bool GuardClient::dropAutomationRecipe()
{
    return post(GuardProtocol::DropAutomation, {});
}

bool GuardClient::setKeyed(bool keyed)
{
    if (!m_keyedFlag)
        return post(keyed ? GuardProtocol::Keyed : GuardProtocol::NotKeyed, {});
    if (!m_process.isRunning()) {
        m_error = tr("The guard is not running.");
        return false;
    }
    // Stored before whatever keys the rig is sent; the guard reads it after the program.
    std::atomic_ref<char>(*m_keyedFlag).store(keyed ? 1 : 0, std::memory_order_release);
    return true;
}

bool GuardClient::post(char kind, const QByteArray &payload, int descriptor)
{
    if (!m_process.isRunning()) {
        m_error = tr("The guard is not running.");
        return false;
    }
    if (size_t(payload.size()) > GuardProtocol::MostPayloadBytes) {
        m_error = tr("A command text for the guard may be at most %1 bytes long.")
                      .arg(GuardProtocol::MostPayloadBytes);
        return false;
    }
    const QByteArray bytes = kind + payload;
    if (m_pending.isEmpty()) {
        switch (sendNow(bytes, descriptor)) {
        case Sent::Done:
            return true;
        case Sent::Broken:
            // The guard's end is gone; the reader reports it from the event loop.
            m_error = tr("The guard is not running.");
            return false;
        case Sent::Busy:
            break;
        }
    }
    // The caller may close its socket before the guard can take this; pass a copy.
    int copy = -1;
    if (descriptor >= 0 && (copy = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0)) < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_pending.append({bytes, copy});
    m_writer->setEnabled(true);
    return true;
}

GuardClient::Sent GuardClient::sendNow(const QByteArray &bytes, int descriptor)
{
    iovec part{const_cast<char *>(bytes.constData()), size_t(bytes.size())};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    if (descriptor >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr *header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &descriptor, sizeof(int));
    }
    for (;;) {
        if (::sendmsg(m_process.socket(), &message, MSG_NOSIGNAL | MSG_DONTWAIT) >= 0)
            return Sent::Done;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOBUFS)
            return Sent::Busy;
        return Sent::Broken;
    }
}

void GuardClient::flush()
{
    while (m_process.isRunning() && !m_pending.isEmpty()) {
        const Pending &next = m_pending.constFirst();
        const Sent sent = sendNow(next.bytes, next.descriptor);
        if (sent == Sent::Busy)
            return;
        if (sent == Sent::Broken) {
            clearPending();
            break;
        }
        if (next.descriptor >= 0)
            ::close(next.descriptor);
        m_pending.removeFirst();
    }
    if (m_writer)
        m_writer->setEnabled(false);
}

void GuardClient::flushWaiting(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    flush();
    while (m_process.isRunning() && !m_pending.isEmpty() && !deadline.hasExpired()) {
        pollfd room{m_process.socket(), POLLOUT, 0};
        if (::poll(&room, 1, int(deadline.remainingTime())) < 0 && errno != EINTR)
            return;
        flush();
    }
}

void GuardClient::onReadable()
{
    char bytes[64];
    for (;;) {
        const ssize_t size = ::recv(m_process.socket(), bytes, sizeof bytes, MSG_DONTWAIT);
        if (size > 0)
            continue;
        if (size < 0 && errno == EINTR)
            continue;
        if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        break;
    }
    stopWatching();
    clearPending();
    m_holdsTcp = false;
    m_process.closeSocket();
    // The guard closes its end as it ends: how it ended is known a moment later. Watched,
    // not waited for; one that does not end soon is reported without it.
    const int ended = m_process.endDescriptor();
    if (ended < 0) {
        reportLost(m_process.collectEnded());
        return;
    }
    m_ending = new QSocketNotifier(ended, QSocketNotifier::Read, this);
    connect(m_ending, &QSocketNotifier::activated, this, [this] {
        // Off before the collection closes the descriptor it watches.
        m_ending->setEnabled(false);
        reportLost(m_process.collectEnded());
    });
    QTimer::singleShot(LostCollectMs, this, [this] { reportLost(QString()); });
}

void GuardClient::reportLost(const QString &how)
{
    if (std::exchange(m_lostReported, true))
        return;
    stopWatchingEnd();
    emit lost(how.isEmpty()
                  ? tr("The guard that unkeys the rig if Gorvik dies has ended; Gorvik carries "
                       "on without it.")
                  : tr("The guard that unkeys the rig if Gorvik dies has ended (%1); Gorvik "
                       "carries on without it.")
                        .arg(how));
}

void GuardClient::clearPending()
{
    for (const Pending &pending : std::as_const(m_pending)) {
        if (pending.descriptor >= 0)
            ::close(pending.descriptor);
    }
    m_pending.clear();
}

void GuardClient::stopWatchingEnd()
{
    // It may be the notifier that called: gone once its signal has returned.
    if (m_ending) {
        m_ending->setEnabled(false);
        m_ending->deleteLater();
    }
    m_ending = nullptr;
}

void GuardClient::stopWatching()
{
    delete m_reader;
    m_reader = nullptr;
    delete m_writer;
    m_writer = nullptr;
}
