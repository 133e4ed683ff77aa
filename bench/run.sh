#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gorvik developers
# Builds a Release program and prints the benchmark table (about seven minutes).
# Usage: bench/run.sh [--quick] [--guard]   (--guard: only the unkey guard's rows)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_TYPE=Release "$here/scripts/setup.sh" "$here/build-release" -DBUILD_TESTING=ON
echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(uname -sr)" >&2
"$here/build-release/bench/gorvik_bench" "$@"
