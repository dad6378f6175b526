#!/usr/bin/env bash
# Stages `cmake --install` of a build folder into a scratch DESTDIR and checks what a desktop
# needs of it: the desktop entry and the AppStream metainfo pass their validators, the entry
# starts the installed program in the folder of the help file, and the icon and help pages are
# there. tools/validate-install.sh BUILD_DIR. Installs the validators when missing.
set -euo pipefail

build=$1
bash "$(dirname "$0")/install-deps.sh" desktop-file-utils appstream

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
root=$stage/usr
id=org.example.quorvel

fail() {
  echo "check-install: $*" >&2
  exit 1
}

desktop=$root/share/applications/$id.desktop
metainfo=$root/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop"
# The site named in the metainfo is not reachable from CI, so its links are not fetched.
appstreamcli validate --no-net --pedantic "$metainfo"
# The tree as a whole: the metainfo's launchable names an installed desktop entry.
appstreamcli validate-tree --no-net --pedantic "$stage"

entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = /usr/bin/quorvel ] || fail "Exec is '$(entry Exec)', not the installed program"
[ -x "$stage$(entry Exec)" ] || fail "the program is not installed at $(entry Exec)"
[ "$(entry Path)" = /usr/share/quorvel ] || fail "Path is '$(entry Path)', not the help file's folder"
if [ -f "$build/help/Quorvel.chm" ]; then
  [ -f "$stage$(entry Path)/Quorvel.chm" ] || fail "Quorvel.chm is not in $(entry Path)"
else
  echo "check-install: no help file built (make help); its place is $(entry Path)"
fi

icon=$(entry Icon)
[ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon"
for size in 16 32 48 64 128 256; do
  [ -f "$root/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] || fail "no ${size}x${size} icon"
done
for lang in uk ru en; do
  [ -f "$root/share/doc/quorvel/html/$lang/index.html" ] || fail "no $lang help pages"
done
echo "check-install: desktop entry, metainfo, icons and help pages are in order"
