#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: in build/ as
# the program is built, then in build-asan/ with AddressSanitizer and
# UndefinedBehaviorSanitizer (ZERKON_SANITIZE=ON), where the first memory or
# undefined-behaviour fault stops the test with its report. Every test run
# starts and stops its own throwaway MariaDB server (socket only, temporary
# data). Arguments go to both ctest runs (e.g. -j2, -R tst_card).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"

status=0
echo "== Tests =="
(cd "$here/build" && ctest --output-on-failure "$@") || status=1

echo "== Tests with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan) =="
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$here" -B "$here/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZERKON_SANITIZE=ON "${launcher[@]}" >/dev/null
cmake --build "$here/build-asan" -j"$(nproc)"
(cd "$here/build-asan" && ctest --output-on-failure "$@") || status=1
exit $status
