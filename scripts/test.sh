#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gorvik developers
# Sets Gorvik up on a fresh machine and runs every test. Each test brings up what it
# needs (its own D-Bus bus, servers on 127.0.0.1, pseudo-terminals, a virtual display)
# and takes it down again. The C++ files must follow .clang-format.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" "$here/build" -DBUILD_TESTING=ON
"$here/scripts/check-format.sh"
cd "$here/build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
