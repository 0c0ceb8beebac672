#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. The tests start and
# stop their own throwaway MariaDB server (socket only, temporary data).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
cd "$here/build"
ctest --output-on-failure "$@"
