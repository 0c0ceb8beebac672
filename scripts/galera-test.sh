#!/usr/bin/env bash
# A throwaway three-node MariaDB Galera cluster on 127.0.0.1 for one test run
# (ctest fixture), the nodes' data in a fresh temporary folder of that run.
#   galera-test.sh start RUNS  - clears what earlier runs left behind, makes
#                                the folder, bootstraps node 1, joins nodes 2
#                                and 3 (state transfer by rsync), waits until
#                                all three are synced, and records the folder
#                                in RUNS/<pid of ctest>
#   galera-test.sh stop RUNS   - stops the nodes of this run, removes the folder
# The folder holds node1..node3 (data, socket mysqld.sock, pid file, log),
# "ports" (the SQL ports of nodes 1 to 3, blank-separated) and "account"
# (user and password of a TCP account with every right, for the copies of
# the program). A run is one ctest process, as in test-db.sh: a run that was
# killed leaves a folder whose owner is gone, and the next start stops
# whatever still works in it and removes it.
set -euo pipefail
cmd=${1:?start|stop}
runs=${2:?folder of the run records}
base=${TMPDIR:-/tmp}
run=$PPID
provider=${ZERKON_GALERA_PROVIDER:-/usr/lib/galera/libgalera_smm.so}

. "$(dirname "$0")/run-owner.sh"

# Processes naming the folder on their command line (nodes, the rsync
# daemons and scripts of a state transfer), but not this script.
users_of() {
  local f p
  for f in $(grep -laF -- "$1" /proc/[0-9]*/cmdline 2>/dev/null); do
    p=${f#/proc/}
    p=${p%/cmdline}
    [ "$p" = $$ ] && continue
    case "$(cat "/proc/$p/comm" 2>/dev/null)" in grep|'') ;; *) echo "$p" ;; esac
  done
}

# Ends every process of a folder: a clean shutdown first, then KILL.
end_all() {   # folder, seconds to wait
  local d=$1 wait=${2:-30} p
  for p in $(users_of "$d"); do kill -TERM "$p" 2>/dev/null || true; done
  for _ in $(seq 1 $((wait * 10))); do
    [ -z "$(users_of "$d")" ] && return 0
    sleep 0.1
  done
  for p in $(users_of "$d"); do kill -KILL "$p" 2>/dev/null || true; done
  for _ in $(seq 1 50); do
    [ -z "$(users_of "$d")" ] && return 0
    sleep 0.1
  done
}

cleanup() {
  local d
  mkdir -p "$runs"
  for d in "$base"/zerkon-galera.*; do
    [ -d "$d" ] || continue
    if [ -f "$d/owner" ]; then
      owner_alive "$d/owner" && continue
    elif [ -z "$(find "$d" -maxdepth 0 -mmin +2)" ]; then
      continue   # being made this moment
    fi
    end_all "$d" 5
    rm -rf "$d" 2>/dev/null || true
  done
  for d in "$runs"/*; do
    case "${d##*/}" in *[!0-9]*) continue ;; esac
    owner_alive "$d.owner" || rm -f "$d" "$d.owner"
  done
  return 0
}

# n free TCP ports of 127.0.0.1, all different, taken below the range the
# system hands out for outgoing connections: the nodes start one after the
# other, and a port from that range could meanwhile be taken by one of the
# earlier nodes' own connections (seen: node 3's group port in use).
free_ports() {
  python3 - "$1" <<'EOF'
import random, socket, sys
low = int(open("/proc/sys/net/ipv4/ip_local_port_range").read().split()[0])
candidates = list(range(10000, max(low, 10001)))
random.shuffle(candidates)
socks = []
for port in candidates:
    if len(socks) == int(sys.argv[1]):
        break
    s = socket.socket()
    try:
        s.bind(("127.0.0.1", port))
    except OSError:
        s.close()
        continue
    socks.append(s)
if len(socks) < int(sys.argv[1]):
    sys.exit("not enough free ports below %d" % low)
print(" ".join(str(s.getsockname()[1]) for s in socks))
EOF
}

sql() {   # node, statement
  mariadb --no-defaults --socket="$dir/node$1/mysqld.sock" -uroot -N -B -e "$2"
}

status_of() {   # node, status variable
  sql "$1" "SHOW GLOBAL STATUS LIKE '$2'" 2>/dev/null | cut -f2
}

start_node() {   # node, extra options...
  local n=$1
  shift
  local nd="$dir/node$n"
  mkdir -p "$nd/data" "$nd/tmp"
  TMPDIR="$nd/tmp" "$mysqld" --no-defaults --user="$(id -un)" --datadir="$nd/data" --tmpdir="$nd/tmp" \
    --socket="$nd/mysqld.sock" --pid-file="$nd/mysqld.pid" --log-error="$nd/error.log" \
    --port="${sqlp[$n]}" --bind-address=127.0.0.1 --skip-name-resolve \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_turkish_ci \
    --innodb-buffer-pool-size=32M --innodb-log-file-size=16M --innodb-flush-log-at-trx-commit=2 \
    --innodb-doublewrite=0 --innodb-autoinc-lock-mode=2 --binlog-format=ROW --default-storage-engine=InnoDB \
    --max-connections=200 \
    --wsrep-on=ON --wsrep-provider="$provider" --wsrep-cluster-name="zerkon-test-$$" \
    --wsrep-cluster-address="gcomm://127.0.0.1:${gcp[1]},127.0.0.1:${gcp[2]},127.0.0.1:${gcp[3]}" \
    --wsrep-node-name="node$n" --wsrep-node-address="127.0.0.1:${gcp[$n]}" \
    --wsrep-node-incoming-address="127.0.0.1:${sqlp[$n]}" \
    --wsrep-provider-options="gmcast.listen_addr=tcp://127.0.0.1:${gcp[$n]};ist.recv_addr=127.0.0.1:${istp[$n]};gcache.size=32M;evs.suspect_timeout=PT3S;evs.inactive_timeout=PT6S;evs.install_timeout=PT4S" \
    --wsrep-sst-method=rsync --wsrep-sst-receive-address="127.0.0.1:${sstp[$n]}" \
    --wsrep-slave-threads=2 \
    "$@" >/dev/null 2>&1 &
}

wait_synced() {   # node, seconds
  local pid=$3
  for _ in $(seq 1 $(($2 * 10))); do
    if [ "$(status_of "$1" wsrep_local_state_comment)" = Synced ]; then
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || break   # the node gave up
    sleep 0.1
  done
  echo "node $1 of the test cluster did not get synced; see $dir/node$1/error.log" >&2
  tail -30 "$dir/node$1/error.log" >&2 || true
  [ -n "${ZERKON_GALERA_KEEP:-}" ] && { echo "kept: $dir" >&2; exit 1; }
  return 1
}

case "$cmd" in
start)
  cleanup || echo "leftovers of earlier runs not all cleared" >&2
  [ -f "$provider" ] || { echo "Galera provider $provider missing (package galera-4)" >&2; exit 1; }
  mysqld=$(command -v mariadbd || echo /usr/sbin/mariadbd)
  me=$(identity "$run")
  new=$(mktemp -d "$base/zerkon-galera.XXXXXXXX")
  echo "$me" >"$new/owner"
  dir=$new
  read -r -a p <<<"$(free_ports 12)"
  sqlp=(0 "${p[0]}" "${p[1]}" "${p[2]}")
  gcp=(0 "${p[3]}" "${p[4]}" "${p[5]}")
  istp=(0 "${p[6]}" "${p[7]}" "${p[8]}")
  sstp=(0 "${p[9]}" "${p[10]}" "${p[11]}")
  echo "${sqlp[1]} ${sqlp[2]} ${sqlp[3]}" >"$dir/ports"
  password=$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')
  echo "zt $password" >"$dir/account"

  mariadb-install-db --no-defaults --user="$(id -un)" --datadir="$dir/node1/data" \
    --auth-root-authentication-method=socket --skip-test-db >"$dir/install.log" 2>&1 \
    || { cat "$dir/install.log" >&2; end_all "$dir"; rm -rf "$dir"; exit 1; }
  start_node 1 --wsrep-new-cluster
  wait_synced 1 60 $! || { end_all "$dir"; rm -rf "$dir"; exit 1; }
  sql 1 "CREATE USER 'zt'@'127.0.0.1' IDENTIFIED BY '$password'; GRANT ALL ON *.* TO 'zt'@'127.0.0.1'"
  # The joiners get node 1's data by rsync, one after the other (a donor
  # serves one transfer at a time).
  for n in 2 3; do
    # The joiner's rsync daemon, started by root, runs as nobody (rsync's
    # rule for daemons without a "uid" setting): that user has to be able
    # to write the joiner's data folder. The server, as root, reads it.
    mkdir -p "$dir/node$n/data"
    if [ "$(id -u)" = 0 ]; then
      chmod 755 "$dir"
      chown nobody "$dir/node$n/data"
    fi
    start_node "$n"
    wait_synced "$n" 120 $! || { end_all "$dir"; rm -rf "$dir"; exit 1; }
  done
  size=$(status_of 1 wsrep_cluster_size)
  [ "$size" = 3 ] || { echo "test cluster has $size nodes, not 3" >&2; end_all "$dir"; rm -rf "$dir"; exit 1; }
  echo "$me" >"$runs/$run.owner"
  printf '%s\n' "$dir" >"$runs/$run.tmp"
  mv -f "$runs/$run.tmp" "$runs/$run"
  echo "test cluster of run $run: $dir (SQL ports ${sqlp[1]} ${sqlp[2]} ${sqlp[3]})"
  ;;
stop)
  dir=$(cat "$runs/$run" 2>/dev/null) || { echo "no test cluster recorded for run $run" >&2; exit 0; }
  rm -f "$runs/$run" "$runs/$run.owner"
  end_all "$dir" 60
  rm -rf "$dir"
  ;;
*) echo "usage: $0 start|stop RUNS" >&2; exit 2 ;;
esac
