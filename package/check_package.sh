#!/usr/bin/env bash
# Checks a Zarn package: its desktop entry, metadata and lintian's verdict; that
# it ships what `cmake --install` installs; that the extracted zarn-cli works
# from the read-only folder; and that installing, reinstalling and removing it
# (in a private dpkg root) leaves the user's settings and no installed file.
#   check_package.sh DEB BUILD_DIR
set -euo pipefail
deb=$(realpath "$1")
build=$(realpath "$2")
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

version=$(dpkg-deb -f "$deb" Version)
dpkg-deb -x "$deb" "$work/root"
root=$work/root
echo "== $(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"

echo "== desktop entry and metadata"
desktop-file-validate "$root/usr/share/applications/zarn.desktop" || fail "desktop-file-validate"
grep -qx 'Exec=/usr/lib/zarn/zarn' "$root/usr/share/applications/zarn.desktop" || fail "desktop entry's Exec"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"

echo "== lintian"
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || fail "lintian found errors"
grep -v 'root privileges' "$work/lintian.txt" || true

echo "== the package ships what cmake --install installs"
DESTDIR="$work/installed" cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/installed" && find . ! -type d | sort) >"$work/installed.txt"
(cd "$root" && find . ! -type d | sort) >"$work/packaged.txt"
diff "$work/installed.txt" "$work/packaged.txt" || fail "package and install differ"
for size in 16 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/zarn.png" ] || fail "no ${size}px icon"
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/zarn.svg" ] || fail "no scalable icon"

echo "== zarn-cli from the extracted, read-only program folder"
cli=$root/usr/bin/zarn-cli
chmod -R a-w "$root/usr/lib/zarn"
snapshot() { (cd "$root" && find . -exec stat -c '%n %s %Y' {} + | sort && md5sum usr/lib/zarn/*); }
before=$(snapshot)
[ "$("$cli" --version)" = "zarn-cli $version" ] || fail "zarn-cli --version is not $version"
[ "$("$cli" convert --category Length 1 mile kilometer)" = "1.6093440" ] || fail "convert"
"$cli" find foot canada | grep -q 'foot \[Canada\]' || fail "find with the shipped index"
[ "$("$cli" export | wc -l)" -gt 1000 ] || fail "export"
[ "$(snapshot)" = "$before" ] || fail "running zarn-cli changed the program folder"
chmod -R u+w "$root/usr/lib/zarn"

echo "== install, reinstall and remove in a private dpkg root"
target=$work/target
admin=$target/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers" "$target/home/user/.config/zarn"
touch "$admin/status" "$admin/available"
settings=$target/home/user/.config/zarn/zarn.conf
printf '[SOFTWARE]\nQX_ZARN\\category=Length\n' >"$settings"
settings_sum=$(md5sum <"$settings")
# The private root holds none of the libraries the package depends on.
dpkg_root() {
  dpkg --root="$target" --force-depends --force-not-root --force-script-chrootless --log=/dev/null "$@" \
    >>"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; return 1; }
}
dpkg_root -i "$deb" || fail "dpkg -i"
dpkg --root="$target" -L zarn >"$work/listed.txt"
dpkg_root -i "$deb" || fail "dpkg -i over the installed package"
[ -x "$target/usr/lib/zarn/zarn-cli" ] || fail "zarn-cli not installed"
dpkg_root -r zarn || fail "dpkg -r"
[ "$(md5sum <"$settings")" = "$settings_sum" ] || fail "the user's settings changed"
while read -r path; do
  if [ -e "$target$path" ] && [ ! -d "$target$path" ] || [ -L "$target$path" ]; then
    fail "$path remains after removal"
  fi
done <"$work/listed.txt"
[ ! -e "$target/usr/lib/zarn" ] || fail "/usr/lib/zarn remains after removal"

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "All package checks passed."
