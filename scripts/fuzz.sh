#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gorvik developers
# Builds the fuzz targets under fuzz/ with clang into build-fuzz/ and runs each one for a
# while on a copy of its corpus. Needs neither a terminal nor the network.
# Usage: scripts/fuzz.sh [seconds-per-target]   (default 60)
# Exits non-zero on any crash, sanitizer report, timeout, leak or broken invariant, and
# names the input that reproduces it; the run's folder is then kept for inspection.
set -euo pipefail

here="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)"
seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || ((seconds == 0)); then
    echo "usage: $0 [seconds-per-target]" >&2
    exit 2
fi
build="$here/build-fuzz"
targets=(numberoftext settingsload commandescapes)

compiler=""
for candidate in clang++ clang++-14; do
    if command -v "$candidate" >/dev/null; then
        compiler="$(command -v "$candidate")"
        break
    fi
done
if [ -z "$compiler" ] || ! command -v cmake >/dev/null; then
    echo "fuzz.sh: needs clang++ and cmake (Debian: clang libclang-rt-14-dev cmake)" >&2
    exit 2
fi

echo "== Building the fuzz targets in $build"
mkdir -p "$build"
# One run at a time: a second one would rebuild the targets under the first.
exec 9>"$build/.lock"
flock 9
CXX="$compiler" cmake -S "$here/fuzz" -B "$build" -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build/configure.log" 2>&1 || {
    cat "$build/configure.log" >&2
    exit 1
}
cmake --build "$build" --parallel "$(nproc)"

# Memory-backed when possible: every save of the settings ends in an fsync.
scratch="${TMPDIR:-/tmp}"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    scratch=/dev/shm
fi
work="$(mktemp -d "$scratch/gorvik-fuzz.XXXXXX")"
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP
findings="$build/findings/$(date +%Y%m%d-%H%M%S)"
failed=()
# QDataStream (behind "@Variant(...)" values) asks for as much memory as the bytes claim,
# takes no for an answer and touches only what is there; but the sanitizer would touch the
# shadow of all of it. So a huge request is refused, as on a small machine, and only
# memory really used counts against the limit.
asan_options="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
asan_options+=":allocator_may_return_null=1:max_allocation_size_mb=1024"
# What counts as a finding even if the target's exit status were to miss it.
report_pattern='ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:|BROKEN:'
report_pattern+='|ALARM: working on the last Unit|deadly signal|out-of-memory'

for target in "${targets[@]}"; do
    corpus="$work/corpus/$target"
    artifacts="$work/artifacts/$target"
    log="$work/$target.log"
    mkdir -p "$corpus" "$artifacts" "$work/tmp/$target" "$work/config" "$work/runtime"
    chmod 700 "$work/runtime"
    cp -R "$here/fuzz/corpus/$target/." "$corpus/"
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1048576
        -artifact_prefix="$artifacts/" -print_final_stats=1)
    if [ -f "$here/fuzz/$target.dict" ]; then
        options+=(-dict="$here/fuzz/$target.dict")
    fi

    echo "== Fuzzing $target for ${seconds}s"
    status=0
    # The targets write only below their own temporary folder.
    env TMPDIR="$work/tmp/$target" XDG_CONFIG_HOME="$work/config" \
        XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 \
        ASAN_OPTIONS="$asan_options" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        "$build/fuzz_$target" "${options[@]}" "$corpus" </dev/null >"$log" 2>&1 || status=$?

    grep -E '^#[0-9]+.*(DONE|pulse)' "$log" | tail -n 1 || true
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log" || true

    reports="$(grep -E "$report_pattern" "$log" || true)"
    mapfile -t found < <(find "$artifacts" -type f | sort)
    if ((status != 0)) || [ -n "$reports" ] || ((${#found[@]})); then
        failed+=("$target")
        # The run's folder goes away (it may be in memory); the log and inputs stay here.
        mkdir -p "$findings/$target"
        cp "$log" "$findings/$target/"
        ((${#found[@]} == 0)) || cp "${found[@]}" "$findings/$target/"
        echo "!! $target failed (exit status $status); the end of its log:" >&2
        tail -n 60 "$log" >&2
        echo "!! full log: $findings/$target/$target.log" >&2
        echo "!! reproducer(s), run with: $build/fuzz_$target <file>" >&2
        for file in "${found[@]}"; do
            echo "   $findings/$target/$(basename "$file")" >&2
        done
        ((${#found[@]})) || echo "   none written; see the log" >&2
    fi
done

if ((${#failed[@]})); then
    echo "Fuzzing found problems in: ${failed[*]}" >&2
    exit 1
fi
echo "== No problems found"
