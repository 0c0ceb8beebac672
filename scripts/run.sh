#!/usr/bin/env bash
# Installs what is missing, builds, starts the private local database server
# (created and loaded with the schema and the demo data on first use, reused
# afterwards), writes the local settings that point to it and opens the
# program. Set ZERKON_DATA_DIR to keep the server's data elsewhere
# (default: ~/.local/share/zerkon).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"

data=${ZERKON_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/zerkon}
mkdir -p "$data"
"$here/scripts/db-server.sh" start "$data/server"
sock="$data/server/mysqld.sock"
admin=(mariadb --no-defaults --socket="$sock" -u"$(id -un)")

# The program's own account: a random password made once, kept in the
# settings. The file is written under umask 077 into a temporary name and
# moved into place, so it is never readable by others, not even for a moment,
# and never half-written.
settings="$data/zerkon.ini"
if [ ! -f "$settings" ]; then
  (
    umask 077
    pw=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)
    tmp=$(mktemp "$settings.XXXXXX")
    cat > "$tmp" <<INI
[database]
socket=$sock
user=zerkon_app
password=$pw
name=system
INI
    mv -f "$tmp" "$settings"
  )
fi
chmod 600 "$settings"
pw=$(sed -n 's/^password=//p' "$settings" | head -1)

# The first load of the database: schema, then demo data. The marker file is
# made before the database and removed only after both loaded without error,
# so a load that failed or was interrupted is done again from scratch on the
# next run instead of being taken as loaded.
marker="$data/server/system.loading"
if [ -f "$marker" ] || ! "${admin[@]}" -e 'USE system' 2>/dev/null; then
  echo "Creating the local database with demo data..."
  : > "$marker"
  sync "$marker" 2>/dev/null || true
  "${admin[@]}" -e "DROP DATABASE IF EXISTS system"
  "${admin[@]}" -e "CREATE DATABASE system CHARACTER SET utf8mb4 COLLATE utf8mb4_turkish_ci"
  "${admin[@]}" system < "$here/schema/schema.sql"
  "${admin[@]}" system < "$here/schema/demo.sql"
  rm -f "$marker"
fi
# A database made by an earlier version gets the later tables' changes; the
# script's steps do nothing where they were done before.
"${admin[@]}" system < "$here/schema/upgrade.sql"

# The account and its grants. The password goes into the statements inside
# this shell (bash substitution, quotes doubled for the SQL string) and to the
# client through its standard input: it never appears on a command line,
# where every local user's process list would show it.
grants=$(<"$here/schema/grants.sql")
bs='\' q="'"
sqlpw=${pw//"$bs"/"$bs$bs"}
sqlpw=${sqlpw//"$q"/"$q$q"}
grants=${grants//@APP_USER@/zerkon_app}
grants=${grants//@APP_PASSWORD@/"$sqlpw"}
printf '%s\n' "$grants" | "${admin[@]}"

echo
echo "Demo workshop:  e-mail demo@zerkon.test   password zerkon123"
echo

export ZERKON_CONFIG="$settings"
export ZERKON_APP_DIR="$data"
exec "$here/build/zerkon" "$@"
