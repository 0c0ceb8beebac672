#!/usr/bin/env bash
# Starts or stops a private MariaDB server whose data lives in a folder of
# our own, reachable only through a Unix socket.
#   db-server.sh start DIR          - initialise DIR (first time) and start the server
#   db-server.sh stop DIR [--force] - stop the server of DIR and wait until it
#                                     has exited; with --force a server that does
#                                     not exit in time is killed (throwaway data
#                                     only). Exits non-zero when it still runs.
# The socket is DIR/mysqld.sock; the server runs as the current user.
set -euo pipefail
cmd=${1:?start|stop}
dir=${2:?data folder}
force=${3:-}
if [ "$cmd" = start ]; then
  mkdir -p "$dir"
elif [ ! -d "$dir" ]; then
  exit 0   # no folder, no server
fi
dir=$(cd "$dir" && pwd)
sock="$dir/mysqld.sock"
pidfile="$dir/mysqld.pid"
stop_wait=${ZERKON_DB_STOP_WAIT:-120}   # seconds a clean shutdown may take

find_bin() {
  for b in "$@"; do
    command -v "$b" >/dev/null 2>&1 && { command -v "$b"; return; }
    for p in /usr/sbin /usr/bin /usr/local/sbin /usr/local/bin; do
      [ -x "$p/$b" ] && { echo "$p/$b"; return; }
    done
  done
  echo "missing: $*" >&2; exit 1
}

# True while the process runs (a zombie, exited but not yet collected by
# its parent, counts as ended).
alive() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  [[ "${stat##*) }" != Z* ]]
}

# The pid of the server of this folder, when one runs: the pid file names a
# live MariaDB process (not some other process that got the number later).
server_pid() {
  [ -f "$pidfile" ] || return 1
  local pid comm
  pid=$(cat "$pidfile" 2>/dev/null) || return 1
  [[ "$pid" =~ ^[0-9]+$ ]] || return 1
  alive "$pid" || return 1
  comm=$(cat "/proc/$pid/comm" 2>/dev/null) || return 1
  case "$comm" in mariadbd|mysqld) echo "$pid" ;; *) return 1 ;; esac
}

case "$cmd" in
start)
  if [ -S "$sock" ] && server_pid >/dev/null; then
    exit 0
  fi
  mysqld=$(find_bin mariadbd mysqld)
  # Temporary tables in a folder of this server: servers that share /tmp
  # (several test runs at once) clash on the temporary table names there.
  mkdir -p "$dir/tmp"
  export TMPDIR="$dir/tmp"
  if [ ! -d "$dir/data/mysql" ]; then
    installdb=$(find_bin mariadb-install-db mysql_install_db)
    "$installdb" --no-defaults --user="$(id -un)" --datadir="$dir/data" --tmpdir="$dir/tmp" \
      --auth-root-authentication-method=socket --skip-test-db >"$dir/install.log" 2>&1 \
      || { cat "$dir/install.log" >&2; exit 1; }
  fi
  "$mysqld" --no-defaults --user="$(id -un)" --datadir="$dir/data" --tmpdir="$dir/tmp" --socket="$sock" \
    --pid-file="$pidfile" --skip-networking --log-error="$dir/error.log" \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_turkish_ci \
    --innodb-buffer-pool-size="${ZERKON_DB_BUFFER_POOL:-128M}" --innodb-flush-log-at-trx-commit=2 \
    --innodb-doublewrite=0 --skip-log-bin --max-connections=200 \
    >/dev/null 2>&1 &
  for _ in $(seq 1 300); do
    [ -S "$sock" ] && mariadb-admin --no-defaults --socket="$sock" -uroot ping >/dev/null 2>&1 && exit 0
    sleep 0.1
  done
  echo "MariaDB did not start; see $dir/error.log" >&2
  tail -20 "$dir/error.log" >&2 || true
  exit 1
  ;;
stop)
  if ! pid=$(server_pid); then
    # No server process of ours: nothing to stop, unless something still
    # answers on the socket (a server whose pid file was lost).
    if [ -S "$sock" ] && mariadb-admin --no-defaults --socket="$sock" -uroot ping >/dev/null 2>&1; then
      echo "A server answers on $sock but its pid file is missing; shutting it down" >&2
      mariadb-admin --no-defaults --socket="$sock" -uroot shutdown >/dev/null 2>&1 || true
      for _ in $(seq 1 $((stop_wait * 10))); do
        mariadb-admin --no-defaults --socket="$sock" -uroot ping >/dev/null 2>&1 || exit 0
        sleep 0.1
      done
      echo "The server on $sock did not stop" >&2
      exit 1
    fi
    exit 0
  fi
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 1 $((stop_wait * 10))); do
    alive "$pid" || exit 0
    sleep 0.1
  done
  if [ "$force" = "--force" ]; then
    echo "MariaDB (pid $pid) did not stop within ${stop_wait}s; killing it" >&2
    kill -KILL "$pid" 2>/dev/null || true
    for _ in $(seq 1 100); do
      alive "$pid" || exit 0
      sleep 0.1
    done
  fi
  echo "MariaDB (pid $pid, folder $dir) is still running" >&2
  exit 1
  ;;
*) echo "usage: $0 start|stop DIR [--force]" >&2; exit 2 ;;
esac
