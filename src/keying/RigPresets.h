// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "core/LinkMode.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// The rig link's settings as the window keeps them: LINK, TCPIP, TCPPORT, MACRORX, MACROTX
// and AUTOPTT.
struct RigLinkSettings
{
    LinkMode link = LinkMode::Automation;
    QString host;
    QString port;
    QString rx;
    QString tx;
    bool autoPtt = false;

    bool operator==(const RigLinkSettings &other) const = default;
};

// The README's texts per rig or server.
enum class RigPreset
{
    Rigctld,
    KenwoodElecraft,
    Yaesu,
    IcomCiv,
    Automation,
};

namespace RigPresets {

// An IC-7300's, as the README's frames have it.
constexpr quint8 DefaultCivAddress = 0x94;
// The address a controller sends from.
constexpr quint8 ControllerAddress = 0xE0;

QList<RigPreset> all();
QString name(RigPreset preset);
// Only the Icom frames depend on the rig: they carry its CI-V address.
bool takesCivAddress(RigPreset preset);

// current with what the preset sets. The TCP presets set the link, the texts, AUTO PTT off,
// and the address and port where the README's servers listen: rigctld's default
// 127.0.0.1:4532, and the same for the bridges (ser2net or socat as the README starts
// them). The automation link sets the link and AUTO PTT on (the service's PTT call, which
// needs no texts), and keeps the TCP address, port and texts for a later return.
RigLinkSettings applied(RigPreset preset, const RigLinkSettings &current,
                        quint8 civAddress = DefaultCivAddress);

// The CI-V frame that switches the rig at rigAddress to transmit or receive, as a command
// text: FE FE, the rig, the controller E0, the command 1C 00, 01 or 00, FD.
QString civFrame(quint8 rigAddress, bool transmit);

// A rig's address as its menu shows it or as an operator types it: "94", "94h", "0x94",
// either case. Nothing for what no rig can have: 00 (every rig) and E0 to FF (the
// controllers and the frame's own bytes).
std::optional<quint8> civAddressOf(const QString &text);
// Two hex digits, upper case, as the frames carry it.
QString civAddressText(quint8 address);

// The preset whose link and texts the settings hold, and for the Icom frames the rig's
// address: for a setup that shows what is set already. Address and port play no part.
std::optional<RigPreset> recognised(const RigLinkSettings &settings, quint8 *civAddress = nullptr);

} // namespace RigPresets
