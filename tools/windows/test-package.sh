#!/usr/bin/env bash
# Tests the Windows packages under Wine as a user gets them:
#   tools/windows/test-package.sh BUILD LINUX-QUORVEL-RUN [BOARDS]
# - The zip, unpacked, must run on what it holds: Wine gets no search path, so a DLL missing from
#   the zip fails here. Its quorvel-run.exe must agree byte for byte with the Linux build's
#   quorvel-run on BOARDS (default 24) random boards and rules, and its Quorvel.exe must pass the
#   smoke test of the build (start, board, click, K, Ctrl+S, Esc).
# - The installer must install silently into Program Files\Quorvel with the Start-menu shortcut
#   (working folder: the install folder, so F1 finds Quorvel.chm) and the help file, register
#   itself in Add/Remove Programs, pass the smoke test there, and uninstall silently through the
#   command Add/Remove Programs runs, leaving no file and no registry entry behind.
set -euo pipefail

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1024x768x24' "$0" "$@"
fi

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
linux_run=$(realpath "$2")
boards=${3:-24}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
smoke=$build/tests/smoke/quorvel-win32-smoke.exe
work=$build/package-test

rm -rf "$work"
mkdir -p "$work/boards"
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
trap 'wineserver -k 2>/dev/null || true' EXIT
bash "$here/wine-prefix.sh"

# Every check runs and reports; the test fails at the end if any did. `stop` is for a failure
# after which the next checks cannot run.
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
stop() {
  fail "$@"
  exit 1
}

echo "== the zip"
unzip -q "$build/Quorvel-$version-win64.zip" -d "$work/zip"
folder=$work/zip/Quorvel-$version-win64
for f in Quorvel.exe quorvel-run.exe Quorvel.chm quorvel-run.txt LICENSE.txt platforms/qwindows.dll \
  translations/qtbase_uk.qm translations/qtbase_ru.qm; do
  [ -f "$folder/$f" ] || stop "the zip holds no $f"
done

# The line without its timing; Windows ends it with CR LF.
figures() { tr -d '\r' <"$1" | sed 's/ ns_per_step=[0-9]*$//'; }
cd "$work/boards"
for seed in $(seq 1 "$boards"); do
  generations=$((1 + seed * 37 % 200))
  perl "$here/random-board.pl" "$seed" "in-$seed.quorvel"
  "$linux_run" "in-$seed.quorvel" "$generations" "linux-$seed.quorvel" >"linux-$seed.txt"
  wine "$folder/quorvel-run.exe" "in-$seed.quorvel" "$generations" "win-$seed.quorvel" \
    >"win-$seed.txt" || stop "quorvel-run.exe from the zip failed on board $seed"
  cmp -s "linux-$seed.quorvel" "win-$seed.quorvel" ||
    fail "board $seed after $generations generations differs between Linux and Windows"
  [ "$(figures "linux-$seed.txt")" = "$(figures "win-$seed.txt")" ] ||
    fail "board $seed: Linux says '$(figures "linux-$seed.txt")', Windows '$(figures "win-$seed.txt")'"
  "$linux_run" --to-rle "in-$seed.quorvel" "linux-$seed.rle" 2>/dev/null
  wine "$folder/quorvel-run.exe" --to-rle "in-$seed.quorvel" "win-$seed.rle" 2>/dev/null ||
    stop "quorvel-run.exe --to-rle failed on board $seed"
  cmp -s "linux-$seed.rle" "win-$seed.rle" || fail "board $seed: the RLE differs"
done
echo "quorvel-run.exe compared with Linux on $boards random boards and rules (runs and RLE)"
cd "$work"

wine "$smoke" "$folder/Quorvel.exe" "$folder/quorvel-run.exe" "$work/smoke-zip" ||
  fail "Quorvel.exe from the zip failed the smoke test"

echo "== the installer"
drive=$WINEPREFIX/drive_c
installed=$drive/Program\ Files/Quorvel
# Windows puts the shortcut of an installation for all users into the common Start menu; Wine's
# Windows Installer puts it into the installing user's, so there it is looked for there.
shortcut_name="Start Menu/Programs/Quorvel $version.lnk"
common_shortcut=$drive/ProgramData/Microsoft/Windows/$shortcut_name
wine_shortcut=$drive/users/$(id -un)/AppData/Roaming/Microsoft/Windows/$shortcut_name
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
snapshot() {
  wineserver -w
  # Wine's own files under windows/ change as it runs; what Windows Installer keeps there does not.
  (cd "$drive" && find . ! -path './windows/*' ! -path './users/*/Temp/*' ! -path './users/*/AppData/Local/Temp/*' | LC_ALL=C sort)
  if [ -d "$drive/windows/Installer" ]; then
    (cd "$drive" && find ./windows/Installer -mindepth 1 | LC_ALL=C sort)
  fi
  wine reg query "$uninstall_key" /s | tr -d '\r'
  wine reg query 'HKLM\Software' | tr -d '\r'
}
snapshot >"$work/before.txt"

wine msiexec /i "$build/Quorvel-$version.msi" /qn || stop "the silent install failed"
wineserver -w
diff -r "$folder" "$installed" >/dev/null || fail "Program Files\\Quorvel differs from the zip's folder"
if [ -f "$common_shortcut" ]; then
  shortcut=$common_shortcut
else
  echo "(Wine differs from Windows here: the shortcut for all users is in the user's Start menu)"
  shortcut=$wine_shortcut
fi
[ -f "$shortcut" ] || stop "no Start-menu shortcut"
strings -el "$shortcut" | grep -qE '^C:\\Program Files\\Quorvel\\?$' ||
  fail "the shortcut's working folder is not the install folder"
strings -a "$shortcut" | grep -qxF 'C:\Program Files\Quorvel\Quorvel.exe' ||
  fail "the shortcut does not start Quorvel.exe"
# The program's key among those of Add/Remove Programs (blank lines part them).
entry=$(wine reg query "$uninstall_key" /s | tr -d '\r' |
  awk -v RS= "/DisplayName +REG_SZ +Quorvel $version(\n|\$)/")
[ -n "$entry" ] || fail "not in Add/Remove Programs"
uninstall=$(sed -n 's/^ *UninstallString *REG_[A-Z_]* *//p' <<<"$entry")
[ -n "$uninstall" ] || stop "Add/Remove Programs has no uninstall command"

wine "$smoke" "C:\\Program Files\\Quorvel\\Quorvel.exe" "C:\\Program Files\\Quorvel\\quorvel-run.exe" \
  "$work/smoke-installed" || fail "the installed Quorvel.exe failed the smoke test"

# What Add/Remove Programs runs, made silent.
wine $uninstall /qn || fail "the silent uninstall failed"
snapshot >"$work/after.txt"
diff "$work/before.txt" "$work/after.txt" || fail "the uninstall left the differences above"

if [ "$failures" -gt 0 ]; then
  echo "$failures package checks failed" >&2
  exit 1
fi
echo "The zip runs on its own and agrees with Linux; the installer installs, registers, runs and uninstalls silently, leaving nothing"
