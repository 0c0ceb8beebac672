#!/usr/bin/env bash
# Builds the Debian package of a build folder into a folder of its own and
# checks it: its name, its files, its declared dependencies (what the
# program needs at run time, and no build tools or database server), the
# example settings file kept as a configuration file, and the desktop file
# (desktop-file-validate, Turkish texts, category Office).
#   check_package.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
out=$(mktemp -d "${TMPDIR:-/tmp}/zerkon-package.XXXXXXXX")
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log" >&2; fail "cpack failed"; }
debs=("$out"/zerkon_*_amd64.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no zerkon_<version>_amd64.deb in $(ls "$out")"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "zerkon_${version}_amd64.deb" ] || fail "file name $(basename "$deb") for version $version"
[[ "$version" =~ ^[0-9] ]] || fail "version $version does not start with a digit"

files=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for f in ./usr/bin/zerkon ./usr/share/applications/zerkon.desktop ./etc/zerkon/zerkon.ini \
         ./usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/zerkon.png; do
  grep -qxF "$f" <<<"$files" || fail "missing $f"
done
# Nothing outside the program's own places.
unexpected=$(grep -v -E '^\./(usr/(bin/zerkon|share/(applications/zerkon\.desktop|icons/hicolor/[0-9]+x[0-9]+/apps/zerkon\.png))|etc/zerkon/zerkon\.ini)$' <<<"$files" | grep -v '/$' || true)
[ -z "$unexpected" ] || fail "unexpected files: $unexpected"
listing=$(dpkg-deb -c "$deb")
grep -qE -- '^-rwxr-xr-x root/root .* \./usr/bin/zerkon$' <<<"$listing" || fail "/usr/bin/zerkon is not an executable of root"

depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | sed -e 's/(.*)//' -e 's/^ *//' -e 's/ *$//' | sort -u)
for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libqt6sql6-mysql libmariadb3 qt6-qpa-plugins \
         qt6-translations-l10n fonts-wine fonts-dejavu-core; do
  grep -qxF "$p" <<<"$names" || fail "dependency $p not declared (Depends: $depends)"
done
bad=$(grep -E '(-dev$|^build-essential$|^cmake$|^ninja-build$|^g\+\+|^gcc|^mariadb-server|^mysql-server|^mariadb-client|^pkg-config$)' <<<"$names" || true)
[ -z "$bad" ] || fail "build tool or server among the dependencies: $bad"

ctl="$out/control"
mkdir -p "$ctl" "$out/root"
dpkg-deb -e "$deb" "$ctl"
grep -qxF /etc/zerkon/zerkon.ini "$ctl/conffiles" || fail "/etc/zerkon/zerkon.ini is not a configuration file"
dpkg-deb -x "$deb" "$out/root"
grep -q '^\[database\]' "$out/root/etc/zerkon/zerkon.ini" || fail "example settings without [database]"

desktop="$out/root/usr/share/applications/zerkon.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate refused the desktop file"
grep -qx 'Exec=zerkon' "$desktop" || fail "desktop file does not start zerkon"
grep -qx 'Icon=zerkon' "$desktop" || fail "desktop file does not name the icon"
grep -qE '^Categories=(.*;)?Office;' "$desktop" || fail "desktop file not in Office"
grep -q '^Comment\[tr\]=.*servis' "$desktop" || fail "no Turkish comment"
grep -q '^GenericName\[tr\]=' "$desktop" || fail "no Turkish name"
echo "package $(basename "$deb"): files, dependencies and desktop file as expected"
