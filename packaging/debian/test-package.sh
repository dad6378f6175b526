#!/usr/bin/env bash
# The .deb as a new user meets it, as root. A fresh Debian 12 root with nothing but make and git
# gets a clone of the committed tree (HEAD) and runs `make package` as the README says; lintian
# checks the .deb it made (no error, no warning); a second fresh root installs it with apt-get,
# its Depends and nothing else, and both programs start there: quorvel-run converts and runs a
# glider, the window runs on the offscreen platform and shows itself on an X server.
# packaging/debian/test-package.sh [JOBS]
#
# The pristine root is debootstrapped from the mirror apt already uses and kept as a tarball in
# QUORVEL_ROOT_CACHE, named after the mirror and the package set; each run unpacks new roots.
set -euo pipefail

jobs=${1:-$(nproc)}
top=$(cd "$(dirname "$0")/../.." && pwd)
cache=${QUORVEL_ROOT_CACHE:-/var/cache/quorvel-package-test}
suite=bookworm
include=make,git
started=$SECONDS

say() { echo "test-package: $*"; }
fail() {
  echo "test-package: FAILED: $*" >&2
  exit 1
}

mirror=$(apt-get indextargets --format '$(SITE)' "Release: $suite" 'Identifier: Packages' | head -n 1)
[ -n "$mirror" ] || fail "apt has no source for $suite"

key=$(printf '%s %s minbase %s' "$mirror" "$suite" "$include" | sha256sum | cut -c1-12)
pristine=$cache/$suite-minbase-$key.tar
if [ ! -f "$pristine" ]; then
  say "debootstrapping a pristine $suite root into $cache"
  mkdir -p "$cache"
  staging=$(mktemp -d "$cache/root.XXXXXX")
  trap 'rm -rf --one-file-system "$staging"' EXIT
  debootstrap --variant=minbase --include="$include" "$suite" "$staging" "$mirror" >"$staging.log" 2>&1 ||
    fail "debootstrap failed; its log is $staging.log"
  tar --numeric-owner -C "$staging" -cf "$pristine.partial" .
  mv "$pristine.partial" "$pristine"
  rm -rf --one-file-system "$staging" "$staging.log"
  trap - EXIT
fi

work=$(mktemp -d /var/tmp/quorvel-package-test.XXXXXX)
mounts=()
cleanup() {
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount "${mounts[i]}" || umount -l "${mounts[i]}"; done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

# new_root NAME: a fresh root from the pristine tarball, with /proc mounted.
new_root() {
  mkdir "$work/$1"
  tar --numeric-owner -C "$work/$1" -xf "$pristine"
  mount -t proc proc "$work/$1/proc"
  mounts+=("$work/$1/proc")
}

# in_root NAME COMMAND: COMMAND in bash in that root, in the bare environment of a root login.
in_root() {
  chroot "$work/$1" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin /bin/bash -ec "$2"
}

commit=$(git -C "$top" rev-parse HEAD)
say "commit $commit, mirror $mirror"

new_root build
git clone --quiet --no-checkout "$top" "$work/build/root/quorvel"
git -C "$work/build/root/quorvel" checkout --quiet "$commit"
build_started=$SECONDS
in_root build "cd /root/quorvel && make package JOBS=$jobs" >"$work/make-package.log" 2>&1 || {
  tail -n 40 "$work/make-package.log" >&2
  fail "make package in a fresh root"
}
say "make package in a fresh root took $((SECONDS - build_started)) s"
debs=("$work"/build/root/quorvel/build/quorvel_*.deb)
[ -f "${debs[0]}" ] || fail "make package left no .deb"
deb=${debs[0]}

lintian --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"
say "lintian: no error, no warning"

new_root install
cp "$deb" "$work/install/root/"
in_root install "apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends /root/$(basename "$deb")" >"$work/install.log" 2>&1 || {
  tail -n 30 "$work/install.log" >&2
  fail "apt-get install of the .deb"
}
say "installed with: $(dpkg-deb -f "$deb" Depends)"

# The tool: its help, then a glider read from RLE, run four generations (one period: the same
# five cells again) and drawn.
in_root install '
  cd /tmp
  quorvel-run --help >/dev/null
  printf "x = 3, y = 3, rule = B3/S23\nbo\$2bo\$3o!\n" > glider.rle
  quorvel-run --from-rle glider.rle glider.quorvel
  quorvel-run glider.quorvel 4 later.quorvel | grep -q " live=5 "
  quorvel-run --png later.quorvel later.png
  [ "$(head -c 4 later.png | tail -c 3)" = PNG ]
' || fail "quorvel-run in the installed root"
say "quorvel-run: help, RLE in, four generations, PNG out"

# The window with the package's libraries alone: it must still be running when stopped.
status=0
in_root install 'QT_QPA_PLATFORM=offscreen timeout 5 quorvel' || status=$?
[ "$status" -eq 124 ] || fail "quorvel on the offscreen platform ended with status $status"

# And on an X server, as a desktop shows it. The X server and xwininfo come after the check
# above, so nothing they bring can stand in for a missing dependency of the package.
in_root install 'DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  xvfb xauth x11-utils' >"$work/x11.log" 2>&1 || {
  tail -n 20 "$work/x11.log" >&2
  fail "installing the X server into the root"
}
in_root install '
  cd /
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c "
    quorvel & program=\$!
    for attempt in \$(seq 50); do
      if xwininfo -root -tree | grep -q \"\\\"Quorvel 2.0\\\"\"; then kill \$program; exit 0; fi
      sleep 0.2
    done
    kill \$program
    exit 1"
' || fail "the window did not show on the X server"
say "quorvel: runs offscreen, shows its window on X"

say "passed in $((SECONDS - started)) s"
