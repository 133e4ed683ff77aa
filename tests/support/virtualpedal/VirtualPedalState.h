// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

// One virtual input device, shared through a memory-mapped file between the test
// (VirtualPedal) and every process that has the preload library loaded. Plain C++ without
// Qt: the preload library includes it too.
//
// The device node is a named pipe: the test holds its only write end and writes
// struct input_event records into it. Its state file is .virtualpedal/<node's name> beside
// the node, so that a process needs nothing but the preload to find it.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <linux/input.h>

namespace VirtualPedalState {

inline constexpr const char *StateFolderName = ".virtualpedal";
inline constexpr std::uint32_t Magic = 0x4c445047; // "GPDL"
inline constexpr std::uint32_t Version = 1;

// The kernel hands bitmaps over in whole longs.
constexpr std::size_t bitmapBytes(std::size_t bits)
{
    return (bits + 63) / 64 * 8;
}

struct State
{
    std::uint32_t magic;
    std::uint32_t version;

    // What the device says of itself; set before the state file is registered.
    struct input_id id;
    char name[256];
    std::uint8_t typeBits[bitmapBytes(EV_CNT)];
    std::uint8_t keyBits[bitmapBytes(KEY_CNT)];
    std::uint8_t mscBits[bitmapBytes(MSC_CNT)];
    // EVIOCGREP: delay and period in milliseconds, for a device with EV_REP.
    std::uint32_t repeat[2];

    // The keys held down now, as EVIOCGKEY gives them. Bytes written with atomics.
    std::uint8_t keyState[bitmapBytes(KEY_CNT)];
    // Who holds the grab: the process id in the high half, the descriptor in the low half;
    // 0 when nobody does.
    std::uint64_t grab;
    // Nonzero: the device is gone, and its queries fail with ENODEV.
    std::int32_t unplugged;
    // Nonzero: open() fails with EACCES, as the kernel's permission check would; for a
    // test that runs as root, where the file's mode stops nobody.
    std::int32_t refuseOpen;
    // Opens of the device so far, by any process.
    std::uint32_t opens;
    // Grabs taken so far.
    std::uint32_t grabs;
};

static_assert(std::atomic_ref<std::uint64_t>::is_always_lock_free);
static_assert(std::atomic_ref<std::uint32_t>::is_always_lock_free);

template <typename Value> Value load(Value &field)
{
    return std::atomic_ref<Value>(field).load();
}

template <typename Value> void store(Value &field, Value value)
{
    std::atomic_ref<Value>(field).store(value);
}

inline bool bitIsSet(const std::uint8_t *bits, unsigned bit)
{
    return (std::atomic_ref<std::uint8_t>(const_cast<std::uint8_t &>(bits[bit / 8])).load() >>
            (bit % 8)) &
           1;
}

inline void setBit(std::uint8_t *bits, unsigned bit, bool on)
{
    std::atomic_ref<std::uint8_t> byte(bits[bit / 8]);
    const std::uint8_t mask = std::uint8_t(1u << (bit % 8));
    if (on)
        byte.fetch_or(mask);
    else
        byte.fetch_and(std::uint8_t(~mask));
}

inline std::uint64_t grabOf(int pid, int fd)
{
    return (std::uint64_t(std::uint32_t(pid)) << 32) | std::uint32_t(fd);
}

inline int grabPid(std::uint64_t grab)
{
    return int(grab >> 32);
}

// CLOCK_MONOTONIC in nanoseconds: the clock of the records the test writes.
inline std::uint64_t monotonicNs()
{
    return std::uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count());
}

// <folder>/.virtualpedal/<name> for the node <folder>/<name>; false when it does not fit.
inline bool statePath(const char *node, char *out, std::size_t size)
{
    const char *slash = std::strrchr(node, '/');
    if (!slash)
        return false;
    const int length =
        std::snprintf(out, size, "%.*s/%s%s", int(slash - node), node, StateFolderName, slash);
    return length > 0 && std::size_t(length) < size;
}

} // namespace VirtualPedalState
