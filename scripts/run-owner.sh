# Shared by the test-run scripts (test-db.sh, galera-test.sh): who owns a run
# folder, and whether that owner still lives.

# "pid starttime" of a process; the start time tells a live owner from a
# later process that got the same pid.
identity() {
  local stat rest
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  rest=${stat##*) }
  read -r -a f <<<"$rest"
  [ "${f[0]}" != Z ] || return 1
  echo "$1 ${f[19]}"
}

owner_alive() {   # owner file
  local pid start now
  read -r pid start <"$1" 2>/dev/null || return 1
  now=$(identity "$pid") || return 1
  [ "$now" = "$pid $start" ]
}
