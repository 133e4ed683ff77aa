// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

// The modem lines of one pseudo-terminal, shared through a memory-mapped file between
// the test (VirtualFootswitch) and every process that has the preload library loaded.
// Plain C++ without Qt: the preload library includes it too.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <linux/futex.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace FakeModem {

// The folder that holds one state file per registered pseudo-terminal. Read at every
// call, so a process that sets it late still finds the lines.
inline constexpr const char *DirVariable = "GORVIK_FAKE_MODEM_DIR";
inline constexpr std::uint32_t Magic = 0x474d444d; // "GMDM"
inline constexpr std::uint32_t Version = 3;
inline constexpr std::uint32_t EventCapacity = 4096;

enum EventKind : std::uint32_t
{
    EventOpen = 1,
    EventClose = 2,
    EventDtr = 3,
    EventRts = 4,
    EventDsrRead = 5,
    EventSwitch = 6,
    EventHangUp = 7,
};

struct EventRecord
{
    // Index + 1 of the event that the slot holds, stored last: a reader that sees a
    // different number is looking at a slot still being written or already reused.
    std::uint64_t sequence;
    std::uint64_t monotonicNs;
    std::uint32_t kind;
    std::int32_t value;
};

struct State
{
    std::uint32_t magic;
    std::uint32_t version;
    std::int32_t pressed;
    std::int32_t dtr;
    std::int32_t rts;
    std::int32_t hungUp;
    // Bumped at every change of the input line and at the hang-up; edge waiters sleep on it
    // (a futex word, shared between processes through the mapping).
    std::uint32_t inputChanges;
    // Nonzero: TIOCMIWAIT fails with ENOTTY, as on drivers that lack it.
    std::int32_t refuseEdgeWait;
    // Threads blocked in TIOCMIWAIT on this line right now.
    std::int32_t edgeWaiters;
    // The wiring, as TIOCM bits: the input line the switch drives, the output the switch
    // joins it to while pressed, and the output the resistor pulls it to while released.
    std::int32_t inputLine;
    std::int32_t switchSide;
    std::int32_t resistorSide;
    // Bumped when the input line falls: a wait on RI wakes only then, as the common UART
    // driver's does.
    std::uint32_t trailingEdges;
    std::uint64_t eventCount;
    // Reads of the input line, whichever it is.
    std::uint64_t dsrReads;
    EventRecord events[EventCapacity];
};

// The state crosses processes, so every access goes through lock-free atomics.
static_assert(std::atomic_ref<std::int32_t>::is_always_lock_free);
static_assert(std::atomic_ref<std::uint64_t>::is_always_lock_free);

inline std::int32_t load(std::int32_t &field)
{
    return std::atomic_ref<std::int32_t>(field).load();
}

inline void store(std::int32_t &field, std::int32_t value)
{
    std::atomic_ref<std::int32_t>(field).store(value);
}

inline std::uint32_t load(std::uint32_t &field)
{
    return std::atomic_ref<std::uint32_t>(field).load();
}

inline std::uint64_t load(std::uint64_t &field)
{
    return std::atomic_ref<std::uint64_t>(field).load();
}

// CLOCK_MONOTONIC: the same clock in every process.
inline std::uint64_t monotonicNs()
{
    return std::uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count());
}

inline void appendEvent(State &state, EventKind kind, std::int32_t value)
{
    const std::uint64_t index = std::atomic_ref<std::uint64_t>(state.eventCount).fetch_add(1);
    EventRecord &slot = state.events[index % EventCapacity];
    std::atomic_ref<std::uint64_t>(slot.sequence).store(0);
    std::atomic_ref<std::uint64_t>(slot.monotonicNs).store(monotonicNs());
    std::atomic_ref<std::uint32_t>(slot.kind).store(kind);
    std::atomic_ref<std::int32_t>(slot.value).store(value);
    std::atomic_ref<std::uint64_t>(slot.sequence).store(index + 1);
}

// Today's wiring: the switch joins DSR to DTR, the resistor joins DSR to RTS.
inline void setDefaultWiring(State &state)
{
    store(state.inputLine, TIOCM_DSR);
    store(state.switchSide, TIOCM_DTR);
    store(state.resistorSide, TIOCM_RTS);
}

inline bool outputLevel(State &state, std::int32_t output)
{
    if (output == TIOCM_DTR)
        return load(state.dtr) != 0;
    return output == TIOCM_RTS && load(state.rts) != 0;
}

// The input line's level, whichever line the switch is wired to.
inline bool inputLevel(State &state)
{
    return outputLevel(state,
                       load(state.pressed) ? load(state.switchSide) : load(state.resistorSide));
}

// Wakes every process's edge waiters; they look at the line again.
inline void notifyInputWaiters(State &state)
{
    std::atomic_ref<std::uint32_t>(state.inputChanges).fetch_add(1);
    syscall(SYS_futex, &state.inputChanges, FUTEX_WAKE, 0x7fffffff, nullptr, nullptr, 0);
}

// Sets one part of the wiring (the switch, DTR, RTS or where the wires go), waking edge
// waiters when the input line flips.
inline void setInput(State &state, std::int32_t &field, std::int32_t value)
{
    const bool before = inputLevel(state);
    store(field, value);
    const bool after = inputLevel(state);
    if (after == before)
        return;
    if (before)
        std::atomic_ref<std::uint32_t>(state.trailingEdges).fetch_add(1);
    notifyInputWaiters(state);
}

// Linux numbers pseudo-terminal slaves from major 136 up, 256 minors each.
inline bool ptsNumberOfDevice(unsigned major, unsigned minor, int *number)
{
    if (major < 136 || major > 143)
        return false;
    *number = int((major - 136) * 256 + minor);
    return true;
}

// The state file of /dev/pts/<number> inside dir; false when it does not fit.
inline bool statePath(const char *dir, int number, char *out, std::size_t size)
{
    const int length = std::snprintf(out, size, "%s/pts%d.modem", dir, number);
    return length > 0 && std::size_t(length) < size;
}

} // namespace FakeModem
