// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

// gorvik-guard: started by Gorvik before its window, joined to it by a socket pair. It
// sleeps until that socket closes, which happens however the program ends. If the program
// had said the rig was keyed, it unkeys it then, says so in one line, and ends. Asked to
// end (SIGTERM) it does the same first: a session that ends everything may kill a hung
// program moments later.

#include "GuardProtocol.h"
#include "UnkeyRecipes.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr char Name[] = "gorvik-guard";
constexpr int Guard = GuardProtocol::Descriptor;

volatile sig_atomic_t s_terminated = 0;
// What the wait lets through: SIGTERM is blocked everywhere else, so it can only land
// inside ppoll() and never be missed between a check and the wait.
sigset_t s_waitMask;

void onTerminate(int)
{
    s_terminated = 1;
}

bool isGuardSocket()
{
    int type = 0;
    int domain = 0;
    socklen_t size = sizeof type;
    if (::getsockopt(Guard, SOL_SOCKET, SO_TYPE, &type, &size) != 0)
        return false;
    size = sizeof domain;
    return ::getsockopt(Guard, SOL_SOCKET, SO_DOMAIN, &domain, &size) == 0 && domain == AF_UNIX &&
           type == SOCK_SEQPACKET;
}

// Out of the way of whatever ends the program's group or session first, and holding
// nothing of the program's but the socket.
void standApart()
{
    ::setpgid(0, 0);
    struct sigaction ignore
    {
    };
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (const int signal : {SIGHUP, SIGINT, SIGPIPE})
        ::sigaction(signal, &ignore, nullptr);

    sigset_t terminate;
    sigemptyset(&terminate);
    sigaddset(&terminate, SIGTERM);
    ::sigprocmask(SIG_BLOCK, &terminate, &s_waitMask);
    sigdelset(&s_waitMask, SIGTERM);
    struct sigaction handler
    {
    };
    handler.sa_handler = onTerminate;
    sigemptyset(&handler.sa_mask);
    ::sigaction(SIGTERM, &handler, nullptr);

    ::fcntl(Guard, F_SETFD, FD_CLOEXEC);
    ::close_range(Guard + 1, ~0U, 0);
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null >= 0) {
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::close(null);
    }
}

// Waits for the next message and applies it; false once the program has gone or the
// guard is asked to end.
bool receive(UnkeyRecipes &recipes)
{
    static char buffer[GuardProtocol::MostMessageBytes];
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 4)];

    pollfd ready{Guard, POLLIN, 0};
    if (::ppoll(&ready, 1, nullptr, &s_waitMask) < 0)
        return errno == EINTR && !s_terminated;

    iovec part{buffer, sizeof buffer};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t size = ::recvmsg(Guard, &message, MSG_CMSG_CLOEXEC);
    if (size == 0)
        return false;
    if (size < 0)
        return errno == EINTR || errno == EAGAIN;

    int descriptor = -1;
    for (cmsghdr *header = CMSG_FIRSTHDR(&message); header;
         header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS)
            continue;
        const std::size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t i = 0; i < count; ++i) {
            int received = -1;
            std::memcpy(&received, CMSG_DATA(header) + i * sizeof(int), sizeof(int));
            if (descriptor < 0)
                descriptor = received;
            else
                ::close(received);
        }
    }
    if (message.msg_flags & MSG_TRUNC) {
        // Never sent by the program; keep what was known rather than half a recipe.
        if (descriptor >= 0)
            ::close(descriptor);
        return true;
    }
    recipes.apply(buffer, std::size_t(size), descriptor);
    return true;
}

// Whether the program's end of the pair has closed, even though the guard stopped
// listening for another reason.
bool programGone()
{
    pollfd ready{Guard, POLLIN, 0};
    return ::poll(&ready, 1, 0) > 0 && (ready.revents & POLLHUP);
}

void say(const std::string &line)
{
    const std::string text = std::string(Name) + ": " + line + '\n';
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(STDERR_FILENO, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        written += std::size_t(n);
    }
}

} // namespace

int main()
{
    if (!isGuardSocket()) {
        say("Gorvik starts this helper itself, joined to it by a socket; it is not run by "
            "hand.");
        return 2;
    }
    standApart();
    const char ready[] = {GuardProtocol::Ready, GuardProtocol::Version};
    if (::send(Guard, ready, sizeof ready, MSG_NOSIGNAL) != ssize_t(sizeof ready))
        return 1;

    UnkeyRecipes recipes;
    while (receive(recipes)) {
    }
    if (recipes.keyed())
        say((s_terminated ? "Asked to end (SIGTERM) while the rig was keyed; "
                          : "Gorvik ended while the rig was keyed; ") +
            recipes.unkey(programGone()));
    if (s_terminated) {
        // End as asked, so that whoever asked sees it.
        ::signal(SIGTERM, SIG_DFL);
        ::sigprocmask(SIG_SETMASK, &s_waitMask, nullptr);
        ::raise(SIGTERM);
    }
    return 0;
}
