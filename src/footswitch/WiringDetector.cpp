// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "WiringDetector.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace {

// What one input did over one reading.
enum class Pattern
{
    Low,
    High,
    FollowsDtr,
    FollowsRts,
};

constexpr std::array<InputLine, 4> Inputs{InputLine::Dsr, InputLine::Cts, InputLine::Dcd,
                                          InputLine::Ri};

// tr() with the context the translations file these texts under.
struct Translated
{
    Q_DECLARE_TR_FUNCTIONS(WiringDetector)
};

Pattern patternOf(const WiringReading &reading, InputLine line)
{
    const bool withDtr = reading.dtrRaised.level(line);
    const bool withRts = reading.rtsRaised.level(line);
    if (withDtr == withRts)
        return withDtr ? Pattern::High : Pattern::Low;
    return withDtr ? Pattern::FollowsDtr : Pattern::FollowsRts;
}

bool follows(Pattern pattern)
{
    return pattern == Pattern::FollowsDtr || pattern == Pattern::FollowsRts;
}

SourceLine outputOf(Pattern pattern)
{
    return pattern == Pattern::FollowsDtr ? SourceLine::Dtr : SourceLine::Rts;
}

SourceLine otherOutput(SourceLine output)
{
    return output == SourceLine::Dtr ? SourceLine::Rts : SourceLine::Dtr;
}

QString described(Pattern pattern)
{
    switch (pattern) {
    case Pattern::FollowsDtr:
        return Translated::tr("follows DTR");
    case Pattern::FollowsRts:
        return Translated::tr("follows RTS");
    case Pattern::High:
        return Translated::tr("stays high");
    case Pattern::Low:
        break;
    }
    return Translated::tr("stays low");
}

QString namesOf(const QList<InputLine> &lines)
{
    QStringList names;
    for (const InputLine line : lines)
        names << WiringDetector::lineName(line);
    const QString last = names.takeLast();
    return Translated::tr("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
}

QString wiringText(const LineWiring &wiring)
{
    return Translated::tr("Input line %1, source line %2, active %3.")
        .arg(WiringDetector::lineName(wiring.input), WiringDetector::lineName(wiring.source),
             wiring.activeLow ? Translated::tr("low") : Translated::tr("high"));
}

} // namespace

namespace WiringDetector {

WiringDiagnosis diagnose(const WiringReading &held, const WiringReading &released,
                         const std::optional<LineWiring> &preferred)
{
    WiringDiagnosis diagnosis;
    for (const InputLine line : Inputs) {
        if (patternOf(held, line) != patternOf(released, line))
            diagnosis.lines << line;
    }
    if (diagnosis.lines.isEmpty()) {
        diagnosis.verdict = WiringDiagnosis::Verdict::NoLineFollowed;
        diagnosis.text =
            Translated::tr("No line followed the switch: DSR, CTS, DCD and RI read the same "
                           "with the switch held and released. Check that the switch is wired "
                           "to this port, and hold it down for the first reading.");
        return diagnosis;
    }
    if (diagnosis.lines.size() > 1) {
        diagnosis.verdict = WiringDiagnosis::Verdict::SeveralLinesFollowed;
        diagnosis.text =
            Translated::tr("%1 all followed the switch: it seems to join several inputs. Wire "
                           "it to one input only.")
                .arg(namesOf(diagnosis.lines));
        return diagnosis;
    }

    const InputLine line = diagnosis.lines.first();
    const Pattern whileHeld = patternOf(held, line);
    const Pattern whenReleased = patternOf(released, line);
    const QString seen =
        Translated::tr("%1 %2 while the switch is held and %3 when it is released.")
            .arg(lineName(line), described(whileHeld), described(whenReleased));
    LineWiring wiring;
    wiring.input = line;
    if (follows(whileHeld) != follows(whenReleased)) {
        // Following one output in one position only, the line is left open in the other.
        const SourceLine followed = outputOf(follows(whileHeld) ? whileHeld : whenReleased);
        wiring.source = follows(whileHeld) ? followed : otherOutput(followed);
        diagnosis.verdict = WiringDiagnosis::Verdict::DoesNotRelease;
        diagnosis.wiring = wiring;
        diagnosis.text =
            seen + u' ' +
            Translated::tr("It follows the switch one way only: the 10 k\u03a9 resistor that "
                           "joins %1 to %2 seems to be missing.")
                .arg(lineName(line), lineName(otherOutput(followed)));
        return diagnosis;
    }

    if (follows(whileHeld)) {
        // Released, it follows the other output: this one feeds the switch.
        wiring.source = outputOf(whileHeld);
        if (preferred && readAlike(*preferred, wiring))
            wiring = *preferred;
    } else {
        // The switch sets the level itself, whatever the outputs do.
        wiring.activeLow = whileHeld == Pattern::Low;
        if (preferred && preferred->input == line)
            wiring.source = preferred->source;
    }
    diagnosis.verdict = WiringDiagnosis::Verdict::Found;
    diagnosis.wiring = wiring;
    diagnosis.text = seen + u' ' + wiringText(wiring);
    return diagnosis;
}

bool readAlike(const LineWiring &a, const LineWiring &b)
{
    // Switched to the other output, the level that means pressed turns over too.
    return a.input == b.input && (a.source == b.source) == (a.activeLow == b.activeLow);
}

QString lineName(InputLine line)
{
    switch (line) {
    case InputLine::Cts:
        return QStringLiteral("CTS");
    case InputLine::Dcd:
        return QStringLiteral("DCD");
    case InputLine::Ri:
        return QStringLiteral("RI");
    case InputLine::Dsr:
        break;
    }
    return QStringLiteral("DSR");
}

QString lineName(SourceLine line)
{
    return line == SourceLine::Rts ? QStringLiteral("RTS") : QStringLiteral("DTR");
}

} // namespace WiringDetector
