// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "BusUnkey.h"

#include <cstddef>
#include <string>

// What the program last told its guard: how to unkey each link it holds, and whether the
// rig may be keyed. Only ever unkeys.
class UnkeyRecipes
{
public:
    UnkeyRecipes() = default;
    ~UnkeyRecipes();
    UnkeyRecipes(const UnkeyRecipes &) = delete;
    UnkeyRecipes &operator=(const UnkeyRecipes &) = delete;

    // Takes one message from the program. A descriptor that came with it is kept as the
    // TCP recipe's socket or closed here.
    void apply(const char *message, std::size_t size, int descriptor);

    bool keyed() const;

    // Unkeys on every link held, TCP first (it is the quickest), and says what was done
    // and how it went: "unkeyed: <what>: <how>; <what>: <how>." A TCP connection that
    // the program has left is ended too; one it still holds stays its own.
    std::string unkey(bool programGone);

private:
    void dropTcp();
    bool takeAutomation(const char *payload, std::size_t size);

    int m_tcpSocket = -1;
    std::string m_tcpBytes;
    bool m_hasAutomation = false;
    AutomationCall m_automation;
    bool m_keyed = false;
    // The program's shared keyed flag, once it has sent one.
    const volatile char *m_keyedFlag = nullptr;
};
