#!/usr/bin/env bash
# Creates the Wine prefix WINEPREFIX names, once, for running the Windows build on an X display:
# tools/windows/wine-prefix.sh (WINEPREFIX, DISPLAY set).
# Its windows live in a virtual desktop of 1024 x 768, one X window in which Wine itself plays
# the window manager, as Windows does: Wine draws the frames, places the windows and moves the
# activation. On a bare X server Wine would otherwise wait two seconds for a window manager at
# every window it hides, and tests would stall.
set -euo pipefail
: "${WINEPREFIX:?}"
[ -f "$WINEPREFIX/system.reg" ] && exit 0

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine wineboot --init
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null
wineserver -w
