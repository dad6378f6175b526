#!/usr/bin/env bash
# Runs the Windows build's tests under Wine: tools/windows/run-tests.sh BUILD JOBS.
# One Xvfb screen serves them all, with Wine's virtual desktop of 1024 x 768 on it (the window
# tests use Qt's windows platform, the smoke test needs that size). The build's Wine prefix is
# created first, once, so that parallel tests do not race to create it, and the Wine server is
# waited for at the end, while its display still exists.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
jobs=$2
export WINEPREFIX=$build/wine

# The tests not passing under Wine yet are left out by name, and said so.
known=$here/failing-under-wine.txt
left_out=$({ grep -v '^#' "$known" || true; } | sed -n 's/ -- .*//p' | paste -sd: -)
if [ -n "$left_out" ]; then
  echo "Left out under Wine ($known):"
  grep -v '^#' "$known" | sed 's/^/  /'
  export GTEST_FILTER="-$left_out"
fi

xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
  here=$1 build=$2 jobs=$3
  bash "$here/wine-prefix.sh"
  status=0
  ctest --test-dir "$build" --output-on-failure -j "$jobs" || status=$?
  wineserver -w
  exit $status
' run-tests "$here" "$build" "$jobs"
