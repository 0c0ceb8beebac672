#!/usr/bin/env bash
# The throwaway MariaDB server of one test run (ctest fixture).
#   test-db.sh start RUNS   - clears what earlier runs left behind, makes a
#                             fresh folder of this run, starts its server and
#                             records the folder in RUNS/<pid of ctest>
#   test-db.sh stop RUNS    - stops the server of this run, removes its folder
# A run is one ctest process: ctest starts this script and the test
# executables itself, so their parent pid names the run. The tests find the
# socket through the same record (tests/support/TestSupport.cpp). Two ctest
# runs at once, in one build folder or in two, each get their own server and
# folder; a run that was killed leaves a folder whose owner is gone, and the
# next start stops its server and removes it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cmd=${1:?start|stop}
runs=${2:?folder of the run records}
base=${TMPDIR:-/tmp}
run=$PPID

. "$(dirname "$0")/run-owner.sh"

# Processes working on a run folder, one line each: "server PID" for a
# MariaDB server on its data, "other PID" for anything else naming the folder
# (the start script of a run that was killed while its server was being
# made, the installer). One grep reads every command line.
users_of() {
  local f p comm
  for f in $(grep -laF -- "$1" /proc/[0-9]*/cmdline 2>/dev/null); do
    p=${f#/proc/}
    p=${p%/cmdline}
    comm=$(cat "/proc/$p/comm" 2>/dev/null) || continue
    case "$comm" in
      grep) ;;   # the search itself
      mariadbd|mysqld) echo "server $p" ;;
      *) echo "other $p" ;;
    esac
  done
}

# Folders of earlier runs. One whose run has ended (owner gone) has its
# server stopped and is removed, unless something else still works in it
# (then the next start takes it). Folders without an owner record (the older
# layout, or one being made this very moment) are removed only when no
# process uses them and they are older than two minutes.
cleanup() {
  local d users
  mkdir -p "$runs"
  for d in "$base"/zerkon-test.* "$base"/zerkon-test-* "$base"/zerkon-new.*; do
    [ -d "$d" ] || continue
    if [ -f "$d/owner" ] && [ "${d#"$base"/zerkon-new.}" = "$d" ]; then
      owner_alive "$d/owner" && continue
      users=$(users_of "$d")
      grep -q '^other' <<<"$users" && continue
      # The data is thrown away: the server of a finished run is killed.
      for p in $(sed -n 's/^server //p' <<<"$users"); do
        kill -KILL "$p" 2>/dev/null || true
      done
      for _ in $(seq 1 50); do
        [ -z "$(users_of "$d")" ] && break
        sleep 0.1
      done
      [ -z "$(users_of "$d")" ] && rm -rf "$d" 2>/dev/null
    elif [ -z "$(users_of "$d")" ] && [ -n "$(find "$d" -maxdepth 0 -mmin +2)" ]; then
      rm -rf "$d" 2>/dev/null
    fi
  done
  for d in "$runs"/*; do
    case "${d##*/}" in *[!0-9]*) continue ;; esac
    owner_alive "$d.owner" || rm -f "$d" "$d.owner"
  done
  return 0
}

case "$cmd" in
start)
  cleanup || echo "leftovers of earlier runs not all cleared" >&2
  me=$(identity "$run")
  # The folder appears under its searched name only with its owner record
  # already inside, so a cleanup running at the same moment in another run
  # never sees it without one (or with half of one).
  new=$(mktemp -d "$base/zerkon-new.XXXXXXXX")
  echo "$me" >"$new/owner"
  dir="$base/zerkon-test.${new##*.}"
  mv -T "$new" "$dir"
  "$here/db-server.sh" start "$dir"
  echo "$me" >"$runs/$run.owner"
  printf '%s\n' "$dir" >"$runs/$run.tmp"
  mv -f "$runs/$run.tmp" "$runs/$run"
  echo "test server of run $run: $dir"
  ;;
stop)
  dir=$(cat "$runs/$run" 2>/dev/null) || { echo "no test server recorded for run $run" >&2; exit 0; }
  rm -f "$runs/$run" "$runs/$run.owner"
  "$here/db-server.sh" stop "$dir" --force
  rm -rf "$dir"
  ;;
*) echo "usage: $0 start|stop RUNS" >&2; exit 2 ;;
esac
