// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

// A process apart from the test that uses a port's modem lines through the preload, as the
// program does: gorvik_modemprobe DEVICE [dtr=0|1] [rts=0|1]...
// Prints "dtr=D rts=R dsr=S" as TIOCMGET reported them, or "error: ..." and fails.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The TIOCM bit that "dtr=1" or "rts=0" names, or 0.
int lineOf(const char *argument, bool *high)
{
    if (std::strlen(argument) != 5 || argument[3] != '=')
        return 0;
    *high = argument[4] == '1';
    if (std::strncmp(argument, "dtr", 3) == 0)
        return TIOCM_DTR;
    if (std::strncmp(argument, "rts", 3) == 0)
        return TIOCM_RTS;
    return 0;
}

int fail(int fd, const char *what)
{
    std::printf("error: %s %s\n", what, std::strerror(errno));
    if (fd >= 0)
        close(fd);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DEVICE [dtr=0|1] [rts=0|1]...\n", argv[0]);
        return 2;
    }
    const int fd = open(argv[1], O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(fd, "open");
    for (int i = 2; i < argc; ++i) {
        bool high = false;
        const int mask = lineOf(argv[i], &high);
        if (!mask) {
            errno = EINVAL;
            return fail(fd, argv[i]);
        }
        if (ioctl(fd, high ? TIOCMBIS : TIOCMBIC, &mask) != 0)
            return fail(fd, argv[i]);
    }
    int bits = 0;
    if (ioctl(fd, TIOCMGET, &bits) != 0)
        return fail(fd, "TIOCMGET");
    std::printf("dtr=%d rts=%d dsr=%d\n", (bits & TIOCM_DTR) ? 1 : 0, (bits & TIOCM_RTS) ? 1 : 0,
                (bits & TIOCM_DSR) ? 1 : 0);
    close(fd);
    return 0;
}
