// Loaded with LD_PRELOAD by the footswitch tests only. Pseudo-terminals refuse the modem
// ioctls, so this gives the registered ones the lines of the footswitch's wiring; every
// other descriptor and request goes straight to libc.

#include "FakeModemState.h"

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
using OpenFunction = int (*)(const char *, int, ...);
using OpenAtFunction = int (*)(int, const char *, int, ...);
using CloseFunction = int (*)(int);

template <typename Function> Function nextSymbol(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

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

// The state of the pseudo-terminal behind a descriptor, mapped for the length of one
// call. Files are opened with raw system calls: the wrappers below must not see them.
class MappedState
{
public:
    MappedState() = default;
    MappedState(const MappedState &) = delete;
    MappedState &operator=(const MappedState &) = delete;
    ~MappedState()
    {
        if (m_state)
            munmap(m_state, sizeof(FakeModem::State));
    }

    bool attach(int fd)
    {
        const char *dir = std::getenv(FakeModem::DirVariable);
        if (!dir || !*dir || fd < 0)
            return false;
        struct stat device = {};
        if (fstat(fd, &device) != 0 || !S_ISCHR(device.st_mode))
            return false;
        int number = 0;
        if (!FakeModem::ptsNumberOfDevice(major(device.st_rdev), minor(device.st_rdev), &number))
            return false;
        char path[PATH_MAX];
        if (!FakeModem::statePath(dir, number, path, sizeof path))
            return false;

        const int file = int(syscall(SYS_openat, AT_FDCWD, path, O_RDWR | O_CLOEXEC));
        if (file < 0)
            return false;
        struct stat info = {};
        void *memory = MAP_FAILED;
        if (fstat(file, &info) == 0 && info.st_size >= off_t(sizeof(FakeModem::State)))
            memory = mmap(nullptr, sizeof(FakeModem::State), PROT_READ | PROT_WRITE, MAP_SHARED,
                          file, 0);
        syscall(SYS_close, file);
        if (memory == MAP_FAILED)
            return false;
        m_state = static_cast<FakeModem::State *>(memory);
        return m_state->magic == FakeModem::Magic && m_state->version == FakeModem::Version;
    }

    FakeModem::State &state() { return *m_state; }

private:
    FakeModem::State *m_state = nullptr;
};

void setLines(FakeModem::State &state, int mask, bool level)
{
    if (mask & TIOCM_DTR) {
        FakeModem::store(state.dtr, level);
        FakeModem::appendEvent(state, FakeModem::EventDtr, level);
    }
    if (mask & TIOCM_RTS) {
        FakeModem::store(state.rts, level);
        FakeModem::appendEvent(state, FakeModem::EventRts, level);
    }
}

int modemIoctl(int fd, FakeModem::State &state, unsigned long request, int *bits)
{
    // A hung-up line answers as a vanished device does: the kernel has already switched
    // the descriptor to refusing everything.
    termios probe{};
    const IoctlFunction real = realIoctl();
    if (FakeModem::load(state.hungUp) || !real || real(fd, TCGETS, &probe) == -1) {
        errno = EIO;
        return -1;
    }
    if (!bits) {
        errno = EFAULT;
        return -1;
    }

    switch (request) {
    case TIOCMGET: {
        // Neither LE nor CTS, CD or RI: the wiring has none of them.
        const bool dsr = FakeModem::dsrLevel(state);
        *bits = (FakeModem::load(state.dtr) ? TIOCM_DTR : 0) |
                (FakeModem::load(state.rts) ? TIOCM_RTS : 0) | (dsr ? TIOCM_DSR : 0);
        std::atomic_ref<std::uint64_t>(state.dsrReads).fetch_add(1);
        FakeModem::appendEvent(state, FakeModem::EventDsrRead, dsr);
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
    return request == TIOCMGET || request == TIOCMBIS || request == TIOCMBIC || request == TIOCMSET;
}

// Linux raises DTR and RTS whenever a serial port is opened.
int afterOpen(int fd)
{
    if (fd < 0)
        return fd;
    const int savedErrno = errno;
    MappedState mapped;
    if (mapped.attach(fd)) {
        FakeModem::store(mapped.state().dtr, 1);
        FakeModem::store(mapped.state().rts, 1);
        FakeModem::appendEvent(mapped.state(), FakeModem::EventOpen, 1);
    }
    errno = savedErrno;
    return fd;
}

bool takesMode(int flags)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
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
        MappedState mapped;
        if (mapped.attach(fd))
            return modemIoctl(fd, mapped.state(), request, static_cast<int *>(argument));
        errno = savedErrno;
    }
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    return real(fd, request, argument);
}

#define FAKEMODEM_OPEN(name)                                                                       \
    FAKEMODEM_EXPORT int name(const char *path, int flags, ...)                                    \
    {                                                                                              \
        mode_t mode = 0;                                                                           \
        if (takesMode(flags)) {                                                                    \
            va_list arguments;                                                                     \
            va_start(arguments, flags);                                                            \
            mode = va_arg(arguments, mode_t);                                                      \
            va_end(arguments);                                                                     \
        }                                                                                          \
        static const OpenFunction real = nextSymbol<OpenFunction>(#name);                          \
        if (!real) {                                                                               \
            errno = ENOSYS;                                                                        \
            return -1;                                                                             \
        }                                                                                          \
        return afterOpen(real(path, flags, mode));                                                 \
    }

#define FAKEMODEM_OPENAT(name)                                                                     \
    FAKEMODEM_EXPORT int name(int dirFd, const char *path, int flags, ...)                         \
    {                                                                                              \
        mode_t mode = 0;                                                                           \
        if (takesMode(flags)) {                                                                    \
            va_list arguments;                                                                     \
            va_start(arguments, flags);                                                            \
            mode = va_arg(arguments, mode_t);                                                      \
            va_end(arguments);                                                                     \
        }                                                                                          \
        static const OpenAtFunction real = nextSymbol<OpenAtFunction>(#name);                      \
        if (!real) {                                                                               \
            errno = ENOSYS;                                                                        \
            return -1;                                                                             \
        }                                                                                          \
        return afterOpen(real(dirFd, path, flags, mode));                                          \
    }

FAKEMODEM_OPEN(open)
FAKEMODEM_OPEN(open64)
FAKEMODEM_OPENAT(openat)
FAKEMODEM_OPENAT(openat64)

// What fortified callers reach instead of open().
FAKEMODEM_EXPORT int __open_2(const char *path, int flags)
{
    return open(path, flags);
}

FAKEMODEM_EXPORT int __open64_2(const char *path, int flags)
{
    return open64(path, flags);
}

// Recorded so that a test can see the program let go of the port.
FAKEMODEM_EXPORT int close(int fd)
{
    static const CloseFunction real = nextSymbol<CloseFunction>("close");
    const int savedErrno = errno;
    {
        MappedState mapped;
        if (mapped.attach(fd))
            FakeModem::appendEvent(mapped.state(), FakeModem::EventClose, 0);
    }
    errno = savedErrno;
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    return real(fd);
}
