#!/usr/bin/env bash
# Sets Gorvik up on a fresh machine and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" "$here/build"
exec "$here/build/src/gorvik" "$@"
