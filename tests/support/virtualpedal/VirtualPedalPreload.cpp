// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

// Loaded with LD_PRELOAD by the pedal tests only. These machines have no uinput, so this
// makes the named pipes that VirtualPedal registers answer as evdev input devices: the
// queries (version, id, name, bitmaps, key state, repeat, ...), the grab, the clock, and
// reads of whole input_event records. The end of the pipe's stream is the unplug: reads
// then fail with ENODEV, as the kernel's do. Every other descriptor and request goes
// straight to libc.
//
// The pipe has one queue: the records go to whichever descriptor reads first, not to every
// one as the kernel's do. While one descriptor holds the grab, reads on the others find
// nothing (EAGAIN), as with the kernel.

#include "PreloadOpenWrappers.h"
#include "VirtualPedalState.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#define VIRTUALPEDAL_EXPORT extern "C" __attribute__((visibility("default")))

// Lets a process ask whether the library is in it.
VIRTUALPEDAL_EXPORT const int gorvik_virtualpedal_marker = 1;

namespace {

using State = VirtualPedalState::State;
using IoctlFunction = int (*)(int, unsigned long, ...);
using CloseFunction = int (*)(int);
using ReadFunction = ssize_t (*)(int, void *, size_t);

using PreloadOpenWrappers::nextSymbol;

// What one open descriptor of a virtual device holds, as the kernel's evdev client does.
struct Client
{
    State *state;
    // Records written before the open are not this descriptor's: a new client of a real
    // device starts with an empty queue.
    std::uint64_t openedNs;
    clockid_t clock;
    bool revoked;
};

constexpr int CachedDescriptors = 1024;
std::atomic<Client *> s_clients[CachedDescriptors];

Client *clientOf(int fd)
{
    return fd >= 0 && fd < CachedDescriptors ? s_clients[fd].load() : nullptr;
}

// Maps the state of the virtual device behind a freshly opened descriptor, or gives nullptr.
// Files are opened with raw system calls: the wrappers below must not see them.
State *mapState(int fd)
{
    struct stat node = {};
    if (fstat(fd, &node) != 0 || !S_ISFIFO(node.st_mode))
        return nullptr;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[PATH_MAX];
    const ssize_t length = syscall(SYS_readlinkat, AT_FDCWD, link, path, sizeof path - 1);
    if (length <= 0)
        return nullptr;
    path[length] = '\0';
    char statePath[PATH_MAX];
    if (!VirtualPedalState::statePath(path, statePath, sizeof statePath))
        return nullptr;

    const int file = int(syscall(SYS_openat, AT_FDCWD, statePath, O_RDWR | O_CLOEXEC));
    if (file < 0)
        return nullptr;
    struct stat info = {};
    void *memory = MAP_FAILED;
    if (fstat(file, &info) == 0 && info.st_size >= off_t(sizeof(State)))
        memory = mmap(nullptr, sizeof(State), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    syscall(SYS_close, file);
    if (memory == MAP_FAILED)
        return nullptr;
    auto *state = static_cast<State *>(memory);
    if (state->magic != VirtualPedalState::Magic || state->version != VirtualPedalState::Version) {
        munmap(memory, sizeof(State));
        return nullptr;
    }
    return state;
}

void releaseGrab(State &state, int fd)
{
    std::uint64_t mine = VirtualPedalState::grabOf(getpid(), fd);
    std::atomic_ref<std::uint64_t>(state.grab).compare_exchange_strong(mine, 0);
}

// The descriptor number no longer names the device.
void forget(int fd)
{
    if (fd < 0 || fd >= CachedDescriptors)
        return;
    if (Client *old = s_clients[fd].exchange(nullptr)) {
        releaseGrab(*old->state, fd);
        munmap(old->state, sizeof(State));
        delete old;
    }
}

int afterOpen(int fd)
{
    if (fd < 0)
        return fd;
    const int savedErrno = errno;
    forget(fd);
    State *state = fd < CachedDescriptors ? mapState(fd) : nullptr;
    if (!state) {
        errno = savedErrno;
        return fd;
    }
    if (VirtualPedalState::load(state->refuseOpen)) {
        munmap(state, sizeof(State));
        syscall(SYS_close, fd);
        errno = EACCES;
        return -1;
    }
    std::atomic_ref<std::uint32_t>(state->opens).fetch_add(1);
    s_clients[fd].store(new Client{state, VirtualPedalState::monotonicNs(), CLOCK_REALTIME, false});
    errno = savedErrno;
    return fd;
}

int fail(int error)
{
    errno = error;
    return -1;
}

// The kernel's bits_to_user and str_to_user: as much as fits, and how much that was.
int copyOut(void *to, std::size_t room, const void *from, std::size_t size)
{
    if (!to)
        return fail(EFAULT);
    const std::size_t length = size < room ? size : room;
    std::memcpy(to, from, length);
    return int(length);
}

int copyBits(void *to, std::size_t room, const std::uint8_t *bits, std::size_t size)
{
    std::uint8_t copy[VirtualPedalState::bitmapBytes(KEY_CNT)] = {};
    for (std::size_t i = 0; i < size && i < sizeof copy; ++i)
        copy[i] = std::atomic_ref<std::uint8_t>(const_cast<std::uint8_t &>(bits[i])).load();
    return copyOut(to, room, copy, size);
}

// EVIOCGBIT(type, room): the codes the device has of one event type.
int eventBits(State &state, unsigned type, void *to, std::size_t room)
{
    static const std::uint8_t none[VirtualPedalState::bitmapBytes(FF_CNT)] = {};
    switch (type) {
    case 0:
        return copyBits(to, room, state.typeBits, sizeof state.typeBits);
    case EV_KEY:
        return copyBits(to, room, state.keyBits, sizeof state.keyBits);
    case EV_MSC:
        return copyBits(to, room, state.mscBits, sizeof state.mscBits);
    case EV_REL:
        return copyOut(to, room, none, VirtualPedalState::bitmapBytes(REL_CNT));
    case EV_ABS:
        return copyOut(to, room, none, VirtualPedalState::bitmapBytes(ABS_CNT));
    case EV_LED:
        return copyOut(to, room, none, VirtualPedalState::bitmapBytes(LED_CNT));
    case EV_SND:
        return copyOut(to, room, none, VirtualPedalState::bitmapBytes(SND_CNT));
    case EV_FF:
        return copyOut(to, room, none, VirtualPedalState::bitmapBytes(FF_CNT));
    case EV_SW:
        return copyOut(to, room, none, VirtualPedalState::bitmapBytes(SW_CNT));
    default:
        return fail(EINVAL);
    }
}

bool hasType(State &state, unsigned type)
{
    return VirtualPedalState::bitIsSet(state.typeBits, type);
}

int grab(State &state, int fd, bool take)
{
    std::atomic_ref<std::uint64_t> holder(state.grab);
    if (take) {
        std::uint64_t expected = 0;
        if (!holder.compare_exchange_strong(expected, VirtualPedalState::grabOf(getpid(), fd)))
            return fail(EBUSY);
        std::atomic_ref<std::uint32_t>(state.grabs).fetch_add(1);
        return 0;
    }
    std::uint64_t mine = VirtualPedalState::grabOf(getpid(), fd);
    return holder.compare_exchange_strong(mine, 0) ? 0 : fail(EINVAL);
}

// The kernel's evdev_do_ioctl, for a device with keys (and perhaps MSC_SCAN and repeat)
// and nothing else: no axes, no LEDs, no force feedback, no keymap.
int evdevIoctl(int fd, Client &client, unsigned long request, void *argument)
{
    State &state = *client.state;
    if (VirtualPedalState::load(state.unplugged) || client.revoked)
        return fail(ENODEV);

    switch (request) {
    case EVIOCGVERSION: {
        const int version = EV_VERSION;
        return copyOut(argument, sizeof version, &version, sizeof version) < 0 ? -1 : 0;
    }
    case EVIOCGID:
        return copyOut(argument, sizeof state.id, &state.id, sizeof state.id) < 0 ? -1 : 0;
    case EVIOCGREP:
        if (!hasType(state, EV_REP))
            return fail(ENOSYS);
        return copyOut(argument, sizeof state.repeat, state.repeat, sizeof state.repeat) < 0 ? -1
                                                                                             : 0;
    case EVIOCSREP:
        if (!hasType(state, EV_REP))
            return fail(ENOSYS);
        if (!argument)
            return fail(EFAULT);
        std::memcpy(state.repeat, argument, sizeof state.repeat);
        return 0;
    case EVIOCGKEYCODE:
    case EVIOCGKEYCODE_V2:
    case EVIOCSKEYCODE:
    case EVIOCSKEYCODE_V2:
        return fail(EINVAL);
    case EVIOCGEFFECTS: {
        const int effects = 0;
        return copyOut(argument, sizeof effects, &effects, sizeof effects) < 0 ? -1 : 0;
    }
    case EVIOCSFF:
    case EVIOCRMFF:
        return fail(ENOSYS);
    case EVIOCGRAB:
        // The flag comes by value, not through a pointer.
        return grab(state, fd, argument != nullptr);
    case EVIOCREVOKE:
        if (argument)
            return fail(EINVAL);
        client.revoked = true;
        releaseGrab(state, fd);
        return 0;
    case EVIOCSCLOCKID: {
        if (!argument)
            return fail(EFAULT);
        const int clock = *static_cast<const int *>(argument);
        if (clock != CLOCK_REALTIME && clock != CLOCK_MONOTONIC && clock != CLOCK_BOOTTIME)
            return fail(EINVAL);
        client.clock = clock;
        return 0;
    }
    case EVIOCGMASK:
    case EVIOCSMASK: {
        if (!argument)
            return fail(EFAULT);
        const auto *mask = static_cast<const input_mask *>(argument);
        if (mask->type > EV_MAX)
            return fail(EINVAL);
        // Every code is let through, and stays so.
        if (request == EVIOCGMASK && mask->codes_size > 0) {
            void *codes = reinterpret_cast<void *>(std::uintptr_t(mask->codes_ptr));
            if (!codes)
                return fail(EFAULT);
            std::memset(codes, 0xff, mask->codes_size);
        }
        return 0;
    }
    default:
        break;
    }

    const std::size_t room = _IOC_SIZE(request);
    const unsigned long anySize = request & ~(unsigned long)(_IOC_SIZEMASK << _IOC_SIZESHIFT);
    static const std::uint8_t none[VirtualPedalState::bitmapBytes(INPUT_PROP_CNT)] = {};
    switch (anySize) {
    case EVIOCGPROP(0):
        return copyOut(argument, room, none, sizeof none);
    case EVIOCGMTSLOTS(0):
        return fail(EINVAL);
    case EVIOCGKEY(0):
        return copyBits(argument, room, state.keyState, sizeof state.keyState);
    case EVIOCGLED(0):
        return copyOut(argument, room, none, VirtualPedalState::bitmapBytes(LED_CNT));
    case EVIOCGSND(0):
        return copyOut(argument, room, none, VirtualPedalState::bitmapBytes(SND_CNT));
    case EVIOCGSW(0):
        return copyOut(argument, room, none, VirtualPedalState::bitmapBytes(SW_CNT));
    case EVIOCGNAME(0):
        return copyOut(argument, room, state.name, strnlen(state.name, sizeof state.name - 1) + 1);
    case EVIOCGPHYS(0):
    case EVIOCGUNIQ(0):
        // The kernel's answer for a device that has none.
        return fail(ENOENT);
    default:
        break;
    }
    if (_IOC_TYPE(request) == 'E' && _IOC_DIR(request) == _IOC_READ) {
        if ((_IOC_NR(request) & ~EV_MAX) == _IOC_NR(EVIOCGBIT(0, 0)))
            return eventBits(state, _IOC_NR(request) & EV_MAX, argument, room);
        // No axes: the kernel has no absinfo to give.
        if ((_IOC_NR(request) & ~ABS_MAX) == _IOC_NR(EVIOCGABS(0)))
            return fail(EINVAL);
    }
    return fail(EINVAL);
}

std::int64_t clockOffsetNs(clockid_t clock)
{
    if (clock == CLOCK_MONOTONIC)
        return 0;
    timespec wanted = {};
    timespec monotonic = {};
    clock_gettime(clock, &wanted);
    clock_gettime(CLOCK_MONOTONIC, &monotonic);
    return (std::int64_t(wanted.tv_sec) - monotonic.tv_sec) * 1000000000 +
           (wanted.tv_nsec - monotonic.tv_nsec);
}

// The kernel's evdev_read: whole records only, ENODEV once the device is gone, nothing for
// a descriptor while another holds the grab.
ssize_t evdevRead(int fd, Client &client, ReadFunction real, void *buffer, std::size_t count)
{
    constexpr std::size_t Record = sizeof(input_event);
    if (client.revoked)
        return fail(ENODEV);
    if (count != 0 && count < Record)
        return fail(EINVAL);
    const std::uint64_t holder = VirtualPedalState::load(client.state->grab);
    if (holder != 0 && holder != VirtualPedalState::grabOf(getpid(), fd))
        return fail(EAGAIN);
    count -= count % Record;
    if (count == 0)
        return 0;
    auto *records = static_cast<input_event *>(buffer);
    for (;;) {
        const ssize_t got = real(fd, buffer, count);
        if (got == 0)
            return fail(ENODEV);
        if (got < 0)
            return got;
        const std::int64_t offset = clockOffsetNs(client.clock);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < std::size_t(got) / Record; ++i) {
            input_event record = records[i];
            const std::int64_t stampNs =
                std::int64_t(record.input_event_sec) * 1000000000 + record.input_event_usec * 1000;
            // Records carry microseconds: one of the open's own microsecond is the client's.
            if (std::uint64_t(stampNs) < client.openedNs / 1000 * 1000)
                continue;
            const std::int64_t shifted = stampNs + offset;
            record.input_event_sec = shifted / 1000000000;
            record.input_event_usec = (shifted % 1000000000) / 1000;
            records[kept++] = record;
        }
        if (kept > 0)
            return ssize_t(kept * Record);
        // Only stale records: look again, which for a non-blocking reader may be EAGAIN.
    }
}

} // namespace

VIRTUALPEDAL_EXPORT int ioctl(int fd, unsigned long request, ...) noexcept
{
    va_list arguments;
    va_start(arguments, request);
    void *argument = va_arg(arguments, void *);
    va_end(arguments);

    if (Client *client = clientOf(fd); client && _IOC_TYPE(request) == 'E')
        return evdevIoctl(fd, *client, request, argument);
    static const IoctlFunction real = nextSymbol<IoctlFunction>("ioctl");
    if (!real)
        return fail(ENOSYS);
    return real(fd, request, argument);
}

VIRTUALPEDAL_EXPORT ssize_t read(int fd, void *buffer, size_t count)
{
    static const ReadFunction real = nextSymbol<ReadFunction>("read");
    if (!real)
        return fail(ENOSYS);
    if (Client *client = clientOf(fd))
        return evdevRead(fd, *client, real, buffer, count);
    return real(fd, buffer, count);
}

// What fortified callers reach instead of read().
VIRTUALPEDAL_EXPORT ssize_t __read_chk(int fd, void *buffer, size_t count, size_t room)
{
    if (count > room)
        std::abort();
    return read(fd, buffer, count);
}

GORVIK_PRELOAD_OPEN_WRAPPERS(VIRTUALPEDAL_EXPORT, afterOpen)

// Closing lets go of the grab, as the kernel's release does.
VIRTUALPEDAL_EXPORT int close(int fd)
{
    static const CloseFunction real = nextSymbol<CloseFunction>("close");
    const int savedErrno = errno;
    forget(fd);
    errno = savedErrno;
    if (!real)
        return fail(ENOSYS);
    return real(fd);
}
