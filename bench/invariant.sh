#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gorvik developers
# Runs the keying invariant test long, with a fresh seed each run (a failure prints the
# seed; GORVIK_INVARIANT_SEED=<seed> repeats that run).
# Usage: bench/invariant.sh [steps] [build-folder]   (5000 steps, ./build by default)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
steps="${1:-5000}"
build="${2:-$here/build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
    "$here/scripts/setup.sh" "$build" -DBUILD_TESTING=ON
fi
cmake --build "$build" --parallel "$(nproc)" --target tst_invariant

# The same environment as under CTest, and time for the longer run.
export GORVIK_INVARIANT_STEPS="$steps"
export GORVIK_INVARIANT_SEED="${GORVIK_INVARIANT_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
export QTEST_FUNCTION_TIMEOUT=$((steps * 2000 + 60000))
export DBUS_SESSION_BUS_ADDRESS="unix:path=$build/tests/window/no-session-bus"
start=$(date +%s)
LD_PRELOAD="$build/tests/support/virtualfootswitch/libgorvik_fakemodem.so" \
    "$build/tests/window/tst_invariant" rigFollowsTheIndicator
echo "$steps steps in $(($(date +%s) - start)) s (seed $GORVIK_INVARIANT_SEED)" >&2
