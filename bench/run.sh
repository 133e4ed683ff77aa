#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gorvik developers
# Builds a Release program and prints the benchmark table (about seven minutes).
# Usage: bench/run.sh [--quick] [--guard | --floor] [--rtprio N]
#   --guard: only the unkey guard's rows; --floor: only the rows beside the floor program and
#   the references; --rtprio N: the programs it starts may take real-time priorities up to
#   N, as limits.conf's rtprio allows (the machine's own limit otherwise)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_TYPE=Release GORVIK_BENCH_PACKAGES=1 "$here/scripts/setup.sh" "$here/build-release" -DBUILD_TESTING=ON
echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(uname -sr)" >&2
"$here/build-release/bench/gorvik_bench" "$@"
