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

# The program's own account: a random password made once, kept in the settings.
settings="$data/zerkon.ini"
if [ ! -f "$settings" ]; then
  pw=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)
  cat > "$settings" <<INI
[database]
socket=$sock
user=zerkon_app
password=$pw
name=system
INI
  chmod 600 "$settings"
fi
pw=$(sed -n 's/^password=//p' "$settings" | head -1)

if ! "${admin[@]}" -e 'USE system' 2>/dev/null; then
  echo "Creating the local database with demo data..."
  "${admin[@]}" -e "CREATE DATABASE system CHARACTER SET utf8mb4 COLLATE utf8mb4_turkish_ci"
  "${admin[@]}" system < "$here/schema/schema.sql"
  "${admin[@]}" system < "$here/schema/demo.sql"
fi
sed -e "s/@APP_USER@/zerkon_app/g" -e "s/@APP_PASSWORD@/$pw/g" "$here/schema/grants.sql" | "${admin[@]}"

echo
echo "Demo workshop:  e-mail demo@zerkon.test   password zerkon123"
echo

export ZERKON_CONFIG="$settings"
export ZERKON_APP_DIR="$data"
exec "$here/build/zerkon" "$@"
