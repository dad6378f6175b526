#!/usr/bin/env bash
# The check CPack runs on a new .deb: a package holding PROGRAM passes with the Depends
# dpkg-shlibdeps computes for it, and fails when Depends lack one of its libraries' packages
# or hold only the fonts (what CPack wrote without dpkg-shlibdeps).
# tests/packaging/check_depends_test.sh CHECK_SCRIPT PROGRAM
set -euo pipefail

check=$1
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/pkg/DEBIAN" "$work/pkg/usr/bin" "$work/debian"
cp "$program" "$work/pkg/usr/bin/"
touch "$work/debian/control"
computed=$(cd "$work" && dpkg-shlibdeps -O "pkg/usr/bin/$(basename "$program")" | sed 's/^shlibs:Depends=//')
[[ $computed == *libqt6widgets6* ]] || { echo "dpkg-shlibdeps gave '$computed'"; exit 1; }
without_widgets=$(echo "$computed" | sed 's/libqt6widgets6[^,]*,\? *//')

failures=0
# expect OUTCOME DEPENDS
expect() {
  cat >"$work/pkg/DEBIAN/control" <<CONTROL
Package: check-depends-fixture
Version: 1.0
Architecture: $(dpkg --print-architecture)
Maintainer: Nobody <nobody@example.org>
Depends: $2
Description: fixture
CONTROL
  dpkg-deb --build -Zgzip "$work/pkg" "$work/fixture.deb" >/dev/null
  if bash "$check" "$work/fixture.deb" 2>"$work/messages"; then outcome=pass; else outcome=fail; fi
  if [ "$outcome" != "$1" ]; then
    echo "Depends '$2': the check should $1 but did $outcome:"; cat "$work/messages"
    failures=1
  fi
}
expect pass "fonts-liberation, $computed"
expect fail "fonts-liberation, fonts-comic-neue"
expect fail "fonts-liberation, $without_widgets"
grep -q libQt6Widgets.so.6 "$work/messages" || { echo "the missing library is not named"; failures=1; }
exit $failures
