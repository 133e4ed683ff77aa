// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "UnkeyRecipes.h"

#include "GuardProtocol.h"
#include "TcpUnkey.h"

#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// As long as the program's own calls may take.
constexpr int BusTimeoutMs = 1000;
constexpr int TcpSendTimeoutMs = 1000;
// Time for the server to read the bytes and close its side.
constexpr int TcpCloseTimeoutMs = 500;

} // namespace

UnkeyRecipes::~UnkeyRecipes()
{
    dropTcp();
    if (m_keyedFlag)
        ::munmap(const_cast<char *>(m_keyedFlag), 1);
}

bool UnkeyRecipes::keyed() const
{
    if (m_keyedFlag) {
        // The program's stores came before its death or its last call; this load follows.
        __atomic_thread_fence(__ATOMIC_ACQUIRE);
        return *m_keyedFlag != 0;
    }
    return m_keyed;
}

void UnkeyRecipes::apply(const char *message, std::size_t size, int descriptor)
{
    if (size == 0) {
        if (descriptor >= 0)
            ::close(descriptor);
        return;
    }
    const char *payload = message + 1;
    const std::size_t payloadSize = size - 1;
    switch (message[0]) {
    case GuardProtocol::TcpSocket:
        dropTcp();
        m_tcpSocket = descriptor;
        descriptor = -1;
        m_tcpBytes.assign(payload, payloadSize);
        break;
    case GuardProtocol::TcpBytes:
        m_tcpBytes.assign(payload, payloadSize);
        break;
    case GuardProtocol::DropTcp:
        dropTcp();
        break;
    case GuardProtocol::Automation:
        m_hasAutomation = takeAutomation(payload, payloadSize);
        break;
    case GuardProtocol::DropAutomation:
        m_hasAutomation = false;
        break;
    case GuardProtocol::Keyed:
        m_keyed = true;
        break;
    case GuardProtocol::NotKeyed:
        m_keyed = false;
        break;
    case GuardProtocol::KeyedFlag:
        if (descriptor >= 0 && !m_keyedFlag) {
            void *page = ::mmap(nullptr, 1, PROT_READ, MAP_SHARED, descriptor, 0);
            if (page != MAP_FAILED)
                m_keyedFlag = static_cast<const volatile char *>(page);
        }
        break;
    default:
        break;
    }
    if (descriptor >= 0)
        ::close(descriptor);
}

bool UnkeyRecipes::takeAutomation(const char *payload, std::size_t size)
{
    // how, address NUL path NUL text
    if (size < 1)
        return false;
    const char how = payload[0];
    if (how != GuardProtocol::SetRigPtt && how != GuardProtocol::SendRigCommand)
        return false;
    const char *end = payload + size;
    const char *address = payload + 1;
    const auto *addressEnd = static_cast<const char *>(std::memchr(address, '\0', end - address));
    if (!addressEnd)
        return false;
    const char *path = addressEnd + 1;
    const auto *pathEnd = static_cast<const char *>(std::memchr(path, '\0', end - path));
    if (!pathEnd)
        return false;
    m_automation.how = how;
    m_automation.busAddress.assign(address, addressEnd);
    m_automation.objectPath.assign(path, pathEnd);
    m_automation.receiveText.assign(pathEnd + 1, end);
    return true;
}

void UnkeyRecipes::dropTcp()
{
    if (m_tcpSocket >= 0)
        ::close(m_tcpSocket);
    m_tcpSocket = -1;
    m_tcpBytes.clear();
}

std::string UnkeyRecipes::unkey(bool programGone)
{
    std::string done;
    const auto add = [&done](const std::string &part) {
        done += (done.empty() ? "" : "; ") + part;
    };
    if (m_tcpSocket >= 0)
        add(TcpUnkey::send(m_tcpSocket, m_tcpBytes, TcpSendTimeoutMs));
    if (m_hasAutomation)
        add(BusUnkey::call(m_automation, BusTimeoutMs));
    if (m_tcpSocket >= 0 && programGone) {
        TcpUnkey::finish(m_tcpSocket, TcpCloseTimeoutMs);
        m_tcpSocket = -1;
    }
    dropTcp();
    m_keyed = false;
    if (done.empty())
        return "no link was known to unkey it on.";
    return "unkeyed: " + done + '.';
}
