// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

// The floor for press-to-wire: the least a program can do between the switch and the wire.
// It blocks in TIOCMIWAIT on DSR and writes "TX;" or "RX;" to a TCP server at each change;
// no Qt, no threads, no allocation after the start. Plain C in all but the file's name.
//   gorvik_floor DEVICE PORT [PRIORITY]   (PRIORITY > 0: SCHED_RR at that priority)
// Fails with a message on stderr.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pthread.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

static int fail(const char *what)
{
    std::fprintf(stderr, "gorvik_floor: %s: %s\n", what, std::strerror(errno));
    return 1;
}

static int dsrLevel(int fd, int *level)
{
    int bits = 0;
    if (ioctl(fd, TIOCMGET, &bits) != 0)
        return -1;
    *level = (bits & TIOCM_DSR) ? 1 : 0;
    return 0;
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DEVICE PORT [PRIORITY]\n", argv[0]);
        return 2;
    }
    const int priority = argc > 3 ? std::atoi(argv[3]) : 0;

    const int fd = open(argv[1], O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fail("open");
    // As the program leaves the lines: DTR up feeds the switch, RTS down the resistor.
    const int rts = TIOCM_RTS;
    const int dtr = TIOCM_DTR;
    if (ioctl(fd, TIOCMBIC, &rts) != 0 || ioctl(fd, TIOCMBIS, &dtr) != 0)
        return fail("modem lines");

    const int link = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (link < 0)
        return fail("socket");
    const int on = 1;
    setsockopt(link, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    struct sockaddr_in address;
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_port = htons((unsigned short)std::atoi(argv[2]));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(link, (struct sockaddr *)&address, sizeof address) != 0)
        return fail("connect");

    if (priority > 0) {
        struct sched_param param;
        std::memset(&param, 0, sizeof param);
        param.sched_priority = priority;
        // Where the machine refuses it, the normal priority; the bench reports what it got.
        errno = pthread_setschedparam(pthread_self(), SCHED_RR, &param);
        if (errno != 0)
            std::fprintf(stderr, "gorvik_floor: SCHED_RR %d: %s\n", priority, std::strerror(errno));
    }

    int level = 0;
    if (dsrLevel(fd, &level) != 0)
        return fail("TIOCMGET");
    for (;;) {
        if (ioctl(fd, TIOCMIWAIT, TIOCM_DSR) != 0 && errno != EINTR)
            return fail("TIOCMIWAIT");
        int now = 0;
        if (dsrLevel(fd, &now) != 0)
            return fail("TIOCMGET");
        if (now == level)
            continue;
        level = now;
        if (send(link, level ? "TX;" : "RX;", 3, MSG_NOSIGNAL) != 3)
            return fail("send");
    }
}
