// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

// Loaded with LD_PRELOAD by the footswitch tests only. Pseudo-terminals refuse the modem
// ioctls, so this gives the registered ones the lines of the footswitch's wiring; every
// other descriptor and request goes straight to libc.

#include "FakeModemState.h"
#include "PreloadOpenWrappers.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#define FAKEMODEM_EXPORT extern "C" __attribute__((visibility("default")))

// Lets a process ask whether the library is in it.
FAKEMODEM_EXPORT const int gorvik_fakemodem_marker = 1;

namespace {

using IoctlFunction = int (*)(int, unsigned long, ...);
using CloseFunction = int (*)(int);

using PreloadOpenWrappers::nextSymbol;

IoctlFunction realIoctl()
{
    static std::atomic<IoctlFunction> function{nullptr};
    IoctlFunction found = function.load();
    if (!found) {
        found = nextSymbol<IoctlFunction>("ioctl");
        function.store(found);
    }
    return found;
}

// Maps the state of the pseudo-terminal behind a descriptor, or gives nullptr. Files are
// opened with raw system calls: the wrappers below must not see them.
FakeModem::State *mapState(int fd)
{
    const char *dir = std::getenv(FakeModem::DirVariable);
    if (!dir || !*dir || fd < 0)
        return nullptr;
    struct stat device = {};
    if (fstat(fd, &device) != 0 || !S_ISCHR(device.st_mode))
        return nullptr;
    int number = 0;
    if (!FakeModem::ptsNumberOfDevice(major(device.st_rdev), minor(device.st_rdev), &number))
        return nullptr;
    char path[PATH_MAX];
    if (!FakeModem::statePath(dir, number, path, sizeof path))
        return nullptr;

    const int file = int(syscall(SYS_openat, AT_FDCWD, path, O_RDWR | O_CLOEXEC));
    if (file < 0)
        return nullptr;
    struct stat info = {};
    void *memory = MAP_FAILED;
    if (fstat(file, &info) == 0 && info.st_size >= off_t(sizeof(FakeModem::State)))
        memory =
            mmap(nullptr, sizeof(FakeModem::State), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    syscall(SYS_close, file);
    if (memory == MAP_FAILED)
        return nullptr;
    auto *state = static_cast<FakeModem::State *>(memory);
    if (state->magic != FakeModem::Magic || state->version != FakeModem::Version) {
        munmap(memory, sizeof(FakeModem::State));
        return nullptr;
    }
    return state;
}

// One mapping per descriptor, made at its open (or its first modem request) and dropped at
// its close: a read of the lines costs no file work, so a benchmark measures the program.
constexpr int CachedDescriptors = 1024;
std::atomic<FakeModem::State *> s_states[CachedDescriptors];

// The state behind fd for the length of one call; descriptors beyond the cache map it anew.
class Attached
{
public:
    explicit Attached(int fd)
    {
        if (fd >= 0 && fd < CachedDescriptors) {
            m_state = s_states[fd].load();
            if (m_state)
                return;
        }
        m_state = mapState(fd);
        if (!m_state || fd >= CachedDescriptors) {
            m_owned = m_state != nullptr;
            return;
        }
        FakeModem::State *expected = nullptr;
        if (!s_states[fd].compare_exchange_strong(expected, m_state)) {
            munmap(m_state, sizeof(FakeModem::State));
            m_state = expected;
        }
    }
    Attached(const Attached &) = delete;
    Attached &operator=(const Attached &) = delete;
    ~Attached()
    {
        if (m_owned)
            munmap(m_state, sizeof(FakeModem::State));
    }

    explicit operator bool() const { return m_state != nullptr; }
    FakeModem::State &state() { return *m_state; }

private:
    FakeModem::State *m_state = nullptr;
    bool m_owned = false;
};

// A descriptor number was given to a new file: whatever the old one mapped goes.
void forget(int fd)
{
    if (fd < 0 || fd >= CachedDescriptors)
        return;
    if (FakeModem::State *old = s_states[fd].exchange(nullptr))
        munmap(old, sizeof(FakeModem::State));
}

void setLines(FakeModem::State &state, int mask, bool level)
{
    if (mask & TIOCM_DTR) {
        FakeModem::setInput(state, state.dtr, level);
        FakeModem::appendEvent(state, FakeModem::EventDtr, level);
    }
    if (mask & TIOCM_RTS) {
        FakeModem::setInput(state, state.rts, level);
        FakeModem::appendEvent(state, FakeModem::EventRts, level);
    }
}

// TIOCMIWAIT as a serial driver gives it: sleeps until the wired input line changes after
// the call began (RI: until it falls), fails with EIO once the line hangs up and with EINTR
// when a signal handler runs. A mask without the wired line sleeps on: that line never moves.
int waitForInputChange(FakeModem::State &state, unsigned long mask)
{
    if (FakeModem::load(state.refuseEdgeWait)) {
        errno = ENOTTY;
        return -1;
    }
    if (!(mask & (TIOCM_DSR | TIOCM_CTS | TIOCM_CD | TIOCM_RI))) {
        errno = EINVAL;
        return -1;
    }
    const unsigned long line = unsigned(FakeModem::load(state.inputLine));
    const bool watched = mask & line;
    const bool fallsOnly = line == TIOCM_RI;
    const std::uint32_t startChanges = FakeModem::load(state.inputChanges);
    const std::uint32_t startFalls = FakeModem::load(state.trailingEdges);
    std::atomic_ref<std::int32_t>(state.edgeWaiters).fetch_add(1);
    int result = 0;
    for (;;) {
        if (FakeModem::load(state.hungUp)) {
            errno = EIO;
            result = -1;
            break;
        }
        const std::uint32_t seen = FakeModem::load(state.inputChanges);
        if (watched &&
            (fallsOnly ? FakeModem::load(state.trailingEdges) != startFalls : seen != startChanges))
            break;
        if (syscall(SYS_futex, &state.inputChanges, FUTEX_WAIT, seen, nullptr, nullptr, 0) == -1 &&
            errno == EINTR) {
            result = -1;
            break;
        }
    }
    const int savedErrno = errno;
    std::atomic_ref<std::int32_t>(state.edgeWaiters).fetch_sub(1);
    errno = savedErrno;
    return result;
}

int modemIoctl(int fd, FakeModem::State &state, unsigned long request, void *argument)
{
    // A hung-up line answers as a vanished device does: the kernel has already switched
    // the descriptor to refusing everything.
    termios probe{};
    const IoctlFunction real = realIoctl();
    if (FakeModem::load(state.hungUp) || !real || real(fd, TCGETS, &probe) == -1) {
        errno = EIO;
        return -1;
    }
    // The mask comes by value, not through a pointer.
    if (request == TIOCMIWAIT)
        return waitForInputChange(state, reinterpret_cast<std::uintptr_t>(argument));
    int *bits = static_cast<int *>(argument);
    if (!bits) {
        errno = EFAULT;
        return -1;
    }

    switch (request) {
    case TIOCMGET: {
        // No LE, and no input line but the wired one: nothing else drives them.
        const bool input = FakeModem::inputLevel(state);
        *bits = (FakeModem::load(state.dtr) ? TIOCM_DTR : 0) |
                (FakeModem::load(state.rts) ? TIOCM_RTS : 0) |
                (input ? FakeModem::load(state.inputLine) : 0);
        std::atomic_ref<std::uint64_t>(state.dsrReads).fetch_add(1);
        FakeModem::appendEvent(state, FakeModem::EventDsrRead, input);
        return 0;
    }
    case TIOCMBIS:
        setLines(state, *bits, true);
        return 0;
    case TIOCMBIC:
        setLines(state, *bits, false);
        return 0;
    case TIOCMSET:
        setLines(state, TIOCM_DTR, *bits & TIOCM_DTR);
        setLines(state, TIOCM_RTS, *bits & TIOCM_RTS);
        return 0;
    default:
        errno = EINVAL;
        return -1;
    }
}

bool isModemRequest(unsigned long request)
{
    return request == TIOCMGET || request == TIOCMBIS || request == TIOCMBIC ||
           request == TIOCMSET || request == TIOCMIWAIT;
}

// Linux raises DTR and RTS whenever a serial port is opened.
int afterOpen(int fd)
{
    if (fd < 0)
        return fd;
    const int savedErrno = errno;
    forget(fd);
    Attached attached(fd);
    if (attached) {
        FakeModem::setInput(attached.state(), attached.state().dtr, 1);
        FakeModem::setInput(attached.state(), attached.state().rts, 1);
        FakeModem::appendEvent(attached.state(), FakeModem::EventOpen, 1);
    }
    errno = savedErrno;
    return fd;
}

} // namespace

FAKEMODEM_EXPORT int ioctl(int fd, unsigned long request, ...) noexcept
{
    va_list arguments;
    va_start(arguments, request);
    void *argument = va_arg(arguments, void *);
    va_end(arguments);

    const IoctlFunction real = realIoctl();
    if (isModemRequest(request)) {
        const int savedErrno = errno;
        Attached attached(fd);
        if (attached)
            return modemIoctl(fd, attached.state(), request, argument);
        errno = savedErrno;
    }
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    return real(fd, request, argument);
}

GORVIK_PRELOAD_OPEN_WRAPPERS(FAKEMODEM_EXPORT, afterOpen)

// Recorded so that a test can see the program let go of the port.
FAKEMODEM_EXPORT int close(int fd)
{
    static const CloseFunction real = nextSymbol<CloseFunction>("close");
    const int savedErrno = errno;
    {
        Attached attached(fd);
        if (attached)
            FakeModem::appendEvent(attached.state(), FakeModem::EventClose, 0);
    }
    forget(fd);
    errno = savedErrno;
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    return real(fd);
}
