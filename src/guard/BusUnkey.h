// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <string>

// The call that unkeys the rig on the automation link.
struct AutomationCall
{
    // Empty: the session bus, found as the program finds it.
    std::string busAddress;
    // The rig command object, as the service's RigCommands() named it.
    std::string objectPath;
    // GuardProtocol::SetRigPtt (SetRigPTT 0) or GuardProtocol::SendRigCommand (code 43 with
    // the receive text).
    char how = 0;
    std::string receiveText;
};

namespace BusUnkey {

// Makes the call on a connection of its own, waits for the answer at most timeoutMs, and
// says what was done and how it went, e.g. "SetRigPTT(0) on net.corvane.Varnex: done".
std::string call(const AutomationCall &call, int timeoutMs);

} // namespace BusUnkey
