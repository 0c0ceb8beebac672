#!/usr/bin/env bash
# Starts or stops a private MariaDB server whose data lives in a folder of
# our own, reachable only through a Unix socket.
#   db-server.sh start DIR   - initialise DIR (first time) and start the server
#   db-server.sh stop DIR    - stop the server of DIR
# The socket is DIR/mysqld.sock; the server runs as the current user.
set -euo pipefail
cmd=${1:?start|stop}
dir=${2:?data folder}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
sock="$dir/mysqld.sock"
pidfile="$dir/mysqld.pid"

find_bin() {
  for b in "$@"; do
    command -v "$b" >/dev/null 2>&1 && { command -v "$b"; return; }
    for p in /usr/sbin /usr/bin /usr/local/sbin /usr/local/bin; do
      [ -x "$p/$b" ] && { echo "$p/$b"; return; }
    done
  done
  echo "missing: $*" >&2; exit 1
}

case "$cmd" in
start)
  if [ -S "$sock" ] && [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null; then
    exit 0
  fi
  mysqld=$(find_bin mariadbd mysqld)
  if [ ! -d "$dir/data/mysql" ]; then
    installdb=$(find_bin mariadb-install-db mysql_install_db)
    "$installdb" --no-defaults --user="$(id -un)" --datadir="$dir/data" \
      --auth-root-authentication-method=socket --skip-test-db >"$dir/install.log" 2>&1 \
      || { cat "$dir/install.log" >&2; exit 1; }
  fi
  "$mysqld" --no-defaults --user="$(id -un)" --datadir="$dir/data" --socket="$sock" \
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
  if [ -f "$pidfile" ]; then
    pid=$(cat "$pidfile")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  fi
  ;;
*) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
