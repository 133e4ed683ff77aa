// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

// Where the rig-control application's automation service lives on the session bus.
namespace AutomationService {

inline constexpr char Name[] = "net.corvane.Varnex";
inline constexpr char ApplicationPath[] = "/Application";
inline constexpr char ApplicationInterface[] = "net.corvane.Varnex.Application";
inline constexpr char RigCommandsInterface[] = "net.corvane.Varnex.RigCommands";
// SendRigCommand's code for "send this text to the rig as it stands".
inline constexpr int RigCommandCode = 43;

} // namespace AutomationService
