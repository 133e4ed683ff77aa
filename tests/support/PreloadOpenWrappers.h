// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

// The open() family for the tests' preload libraries: each wrapper calls the next library's
// (in the end libc's) and hands the new descriptor to the library's own function, which
// gives back what open() returns. Plain C++ without Qt.

#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>

namespace PreloadOpenWrappers {

using OpenFunction = int (*)(const char *, int, ...);
using OpenAtFunction = int (*)(int, const char *, int, ...);

template <typename Function> Function nextSymbol(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

inline bool takesMode(int flags)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
}

} // namespace PreloadOpenWrappers

#define GORVIK_PRELOAD_OPEN(exported, name, afterOpen)                                             \
    exported int name(const char *path, int flags, ...)                                            \
    {                                                                                              \
        mode_t mode = 0;                                                                           \
        if (PreloadOpenWrappers::takesMode(flags)) {                                               \
            va_list arguments;                                                                     \
            va_start(arguments, flags);                                                            \
            mode = va_arg(arguments, mode_t);                                                      \
            va_end(arguments);                                                                     \
        }                                                                                          \
        static const auto real =                                                                   \
            PreloadOpenWrappers::nextSymbol<PreloadOpenWrappers::OpenFunction>(#name);             \
        if (!real) {                                                                               \
            errno = ENOSYS;                                                                        \
            return -1;                                                                             \
        }                                                                                          \
        return afterOpen(real(path, flags, mode));                                                 \
    }

#define GORVIK_PRELOAD_OPENAT(exported, name, afterOpen)                                           \
    exported int name(int dirFd, const char *path, int flags, ...)                                 \
    {                                                                                              \
        mode_t mode = 0;                                                                           \
        if (PreloadOpenWrappers::takesMode(flags)) {                                               \
            va_list arguments;                                                                     \
            va_start(arguments, flags);                                                            \
            mode = va_arg(arguments, mode_t);                                                      \
            va_end(arguments);                                                                     \
        }                                                                                          \
        static const auto real =                                                                   \
            PreloadOpenWrappers::nextSymbol<PreloadOpenWrappers::OpenAtFunction>(#name);           \
        if (!real) {                                                                               \
            errno = ENOSYS;                                                                        \
            return -1;                                                                             \
        }                                                                                          \
        return afterOpen(real(dirFd, path, flags, mode));                                          \
    }

// open, open64, openat, openat64, and what fortified callers reach instead of open().
#define GORVIK_PRELOAD_OPEN_WRAPPERS(exported, afterOpen)                                          \
    GORVIK_PRELOAD_OPEN(exported, open, afterOpen)                                                 \
    GORVIK_PRELOAD_OPEN(exported, open64, afterOpen)                                               \
    GORVIK_PRELOAD_OPENAT(exported, openat, afterOpen)                                             \
    GORVIK_PRELOAD_OPENAT(exported, openat64, afterOpen)                                           \
    exported int __open_2(const char *path, int flags)                                             \
    {                                                                                              \
        return open(path, flags);                                                                  \
    }                                                                                              \
    exported int __open64_2(const char *path, int flags)                                           \
    {                                                                                              \
        return open64(path, flags);                                                                \
    }
