// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "ModemLines.h"

#include "core/FootswitchSettings.h"

#include <QList>
#include <QString>

#include <optional>

// The four inputs read twice with the switch in one position: with DTR raised and RTS
// lowered, then the other way round.
struct WiringReading
{
    ModemInputs dtrRaised;
    ModemInputs rtsRaised;
};

// What two readings, the switch held and then released, say about the wiring.
struct WiringDiagnosis
{
    enum class Verdict
    {
        // wiring works: the switch reads pressed when held and released when let go.
        Found,
        // No input changed with the switch.
        NoLineFollowed,
        // lines all changed with the switch.
        SeveralLinesFollowed,
        // lines.first() follows an output in one position of the switch only: the resistor
        // that pulls it to the other output in the other position is missing. wiring is what
        // it would be with the resistor fitted.
        DoesNotRelease,
    };

    Verdict verdict = Verdict::NoLineFollowed;
    LineWiring wiring;
    // The inputs that changed with the switch.
    QList<InputLine> lines;
    // What was seen, in the operator's words.
    QString text;
};

// Finds the footswitch's wiring from what its inputs do while the program drives DTR and
// RTS in turn. A line that follows the output it is switched to while held, and the other
// output (through the resistor) while released, is the input; the output it follows while
// held is the source, active high. Wired active low to the other output the switch reads the
// same, so where preferred (the wiring set up so far) is such a twin, or wires a switch that
// ignores the outputs the same way, the diagnosis keeps it.
namespace WiringDetector {

WiringDiagnosis diagnose(const WiringReading &held, const WiringReading &released,
                         const std::optional<LineWiring> &preferred = std::nullopt);

// Whether two wirings read every switch position the same.
bool readAlike(const LineWiring &a, const LineWiring &b);

QString lineName(InputLine line);
QString lineName(SourceLine line);

} // namespace WiringDetector
