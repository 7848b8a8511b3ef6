#!/usr/bin/env bash
# Starts the real game on a virtual display under a window manager and watches it from outside: how many frames a
# second it sleeps after, and how much processor time it takes, on the start screen and then minimised. Fails if it
# runs faster than its target rate, if it does not sleep to its slower rate while minimised, or if it goes on drawing
# there.
# Usage: xvfb-run -a -s '-screen 0 1280x720x24' benchmarks/pacing.sh build/release/brackwood
set -euo pipefail

game=$(realpath "$1")
readonly target_rate=60 minimised_rate=20 seconds=5
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
pids=()
stop_all() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$XDG_DATA_HOME"
}
trap stop_all EXIT

openbox >/dev/null 2>&1 &
pids+=($!)
# Two drawing threads are enough for the start screen to be drawn well within a frame at 1280 × 720.
LP_NUM_THREADS=2 "$game" 2>/dev/null &
game_pid=$!
pids+=("$game_pid")
window=$(timeout 60 xdotool search --sync --name '^Brackwood$' | head -n 1)
sleep 10 # the boot scene and the start screen's opening

ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }

# Prints the frames a second and the share of one core that the game takes over a few seconds.
watch_game() {
    local before trace=$XDG_DATA_HOME/sleeps
    before=$(ticks)
    # Only the game's own thread, which sleeps once at the end of each frame that is early.
    timeout -s INT "$seconds" strace -qq -e trace=clock_nanosleep -o "$trace" -p "$game_pid" || true
    awk -v frames="$(grep -c clock_nanosleep "$trace")" -v ticks="$(($(ticks) - before))" \
        -v hertz="$(getconf CLK_TCK)" -v seconds="$seconds" \
        'BEGIN { printf "%.1f %.2f\n", frames / seconds, ticks / hertz / seconds }'
}

read -r shown_rate shown_cpu < <(watch_game)
xdotool windowminimize --sync "$window"
sleep 1
read -r hidden_rate hidden_cpu < <(watch_game)
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowmap --sync "$window"

printf '%-24s %8s %10s\n' "" "frames/s" "cores"
printf '%-24s %8s %10s\n' "start screen, shown" "$shown_rate" "$shown_cpu" "start screen, minimised" "$hidden_rate" "$hidden_cpu"

failed=0
# A frame that the machine cannot draw in time is not slept after, so on a busy machine there are fewer.
awk -v rate="$shown_rate" -v most="$target_rate" 'BEGIN { exit !(rate <= most * 1.05) }' ||
    { echo "FAILED: shown, it runs faster than $target_rate frames a second"; failed=1; }
awk -v rate="$hidden_rate" -v due="$minimised_rate" 'BEGIN { exit !(rate >= due * 0.8 && rate <= due * 1.05) }' ||
    { echo "FAILED: minimised, it does not sleep to $minimised_rate frames a second"; failed=1; }
awk -v hidden="$hidden_cpu" -v shown="$shown_cpu" 'BEGIN { exit !(hidden < shown / 4) }' ||
    { echo "FAILED: minimised, it takes as much time as when it draws"; failed=1; }
exit "$failed"
