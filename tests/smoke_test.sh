#!/usr/bin/env bash
# Starts the real executable on the current display, clicks in its window and asks it to quit.
# Usage: xvfb-run tests/smoke_test.sh <executable>
set -euo pipefail

game=$(realpath "$1")
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
log=$XDG_DATA_HOME/Brackwood/Brackwood.log
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT
# The game must find its assets from any working folder, and open no window on a real desktop.
cd /
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "Smoke test failed: $1" >&2
    exit 1
}

if complaint=$(env -u DISPLAY -u XDG_RUNTIME_DIR timeout 20 "$game" 2>&1); then
    fail "the game ran without a display"
fi
[[ $complaint == *"no display"* && $complaint != *$'\n'* ]] || fail "without a display the game said: $complaint"

play_and_quit() {
    "$@" "$game" &
    pid=$!
    timeout 60 xdotool search --sync --name '^Brackwood$' >/dev/null || fail "no window opened"
    sleep 2
    xdotool mousemove 640 360 click 1
    sleep 1

    kill -TERM "$pid" || fail "the game did not keep running"
    timeout 60 tail --pid="$pid" --sleep-interval=0.1 --follow /dev/null || fail "the game did not quit"
    wait "$pid" || fail "the game ended with code $?"
    pid=
}

play_and_quit
[[ -s $log ]] || fail "no log was written"
! grep -E '\[(warning|error)\]' "$log" || fail "the log has warnings or errors"

# A data folder that cannot even be made must not keep the game from running.
complaints=$XDG_DATA_HOME/complaints
play_and_quit env XDG_DATA_HOME=/dev/null 2> >(tee "$complaints" >&2)
grep -q "There is no folder for saves" "$complaints" || fail "the game did not say that it cannot save"
echo "Smoke test passed."
