#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gorvik developers
# Takes the README's screenshots, framed by a window manager on a virtual display: the window
# as it looks at its very first start, or with --setup the setup dialog on a virtual
# footswitch (tests/setup/setupshot). Nothing of the operator's own session is touched.
# Usage: scripts/screenshot.sh [gorvik-binary] [output.png] [language]
#        scripts/screenshot.sh --setup [setupshot-binary] [output.png]
# The language is one of translations/ (de, fr, ...) or en, the default; for example
#   scripts/screenshot.sh build/src/gorvik docs/screenshot-de.png de
# Needs xvfb, openbox, xdotool and imagemagick.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "${1:-}" = --setup ]; then
    shift
    program="$(realpath "${1:-$here/build/tests/setup/setupshot}")"
    output="$(realpath -m "${2:-$here/docs/setup.png}")"
    language=en
    title='^Gorvik setup$'
    screen=800x700x24
else
    program="$(realpath "${1:-$here/build/src/gorvik}")"
    output="$(realpath -m "${2:-$here/docs/screenshot.png}")"
    language="${3:-en}"
    title='^Gorvik$'
    screen=640x480x24
fi

work="$(mktemp -d)"
pids=()
finish() {
    status=$?
    if [ "$status" -ne 0 ]; then
        tail -n 20 "$work"/*.log >&2 || true
    fi
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap finish EXIT

# An empty configuration is what makes this a first start.
mkdir -p "$work"/{config,runtime,cache,data}
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export LC_ALL=C.UTF-8 LANGUAGE="$language"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# A window mapped while the window manager is still starting may never be managed.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
"$program" >"$work/gorvik.log" 2>&1 &
pids+=($!)

window=""
for _ in $(seq 150); do
    window="$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n1 || true)"
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || { echo "no window named $title appeared" >&2; exit 1; }
# Let the window manager put its frame round the window and the widgets paint.
sleep 2
# Without the time chunks a new shot of an unchanged window is the same file.
import -frame -window "$window" -strip -define png:exclude-chunks=date,time "$output"
echo "$output: $(identify -format '%wx%h' "$output")"
