#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gorvik developers
# Installs the Debian packages Gorvik needs (only those missing), then configures and
# builds it. Usage: scripts/setup.sh [build-folder] [extra cmake arguments...]
# GORVIK_BENCH_PACKAGES=1 adds what only the benchmark uses (bench/run.sh sets it).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
shift || true

packages=(
    qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libevdev-dev
    qt6-l10n-tools qt6-translations-l10n fonts-ipafont-gothic
    cmake g++ make pkg-config libdbus-1-dev
    dbus dbus-daemon xvfb openbox x11-utils xdotool socat locales desktop-file-utils
    clang libclang-rt-14-dev llvm-14 clang-format
    libhamlib-utils ser2net iproute2
    at-spi2-core python3-pyatspi
    lintian dpkg-dev
)
if [ -n "${GORVIK_BENCH_PACKAGES:-}" ]; then
    # The load for the benchmark's rows under a saturated processor.
    packages+=(stress-ng)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@"
cmake --build "$build" --parallel "$(nproc)"
