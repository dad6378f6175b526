#!/bin/sh
# Runs a command on the current X display with openbox managing its windows.
# Usage: with_openbox.sh COMMAND [ARGUMENT...]
openbox >/dev/null 2>&1 &
openbox_pid=$!
sleep 1
"$@"
status=$?
kill "$openbox_pid"
exit "$status"
