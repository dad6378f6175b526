#!/bin/sh
# Runs a command on the current X display with openbox managing its windows.
# Usage: with_openbox.sh COMMAND [ARGUMENT...]
# The command starts only once openbox has taken the screen, which is when it runs its start-up
# command: a window mapped while openbox is still starting can be lost (it never shows), and its
# check window on the root is up before that, so neither a fixed wait nor that window will do.
dir=$(mktemp -d) || exit 1
openbox --startup "touch '$dir/up'" >"$dir/log" 2>&1 &
openbox_pid=$!
deadline=$(($(date +%s) + 20))
until [ -e "$dir/up" ]; do
  if ! kill -0 "$openbox_pid" 2>/dev/null; then
    echo "openbox ended before it took the screen:" >&2
    cat "$dir/log" >&2
    rm -rf "$dir"
    exit 1
  fi
  if [ "$(date +%s)" -ge "$deadline" ]; then
    echo "openbox did not take the screen within 20 s" >&2
    kill "$openbox_pid"
    rm -rf "$dir"
    exit 1
  fi
  sleep 0.05
done
"$@"
status=$?
kill "$openbox_pid"
rm -rf "$dir"
exit "$status"
