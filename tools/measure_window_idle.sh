#!/bin/bash
# Idle CPU of the program in a window under a virtual X server (Debian's xvfb package; with
# xdotool installed it first answers the consent form, so the hub is what sits idle).
# Usage: tools/measure_window_idle.sh [BINARY] [SECONDS]
# SDL_RENDER_DRIVER=software times a window without an accelerated renderer; the default is
# whatever SDL picks (OpenGL, in software under Xvfb).
set -euo pipefail
bin=${1:-build/app/compendium}
seconds=${2:-10}
if [[ -z "${MEASURE_INSIDE_X:-}" ]]; then
    exec env MEASURE_INSIDE_X=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$bin" "$seconds"
fi
data=$(mktemp -d)
"$bin" --data-dir "$data" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$data"' EXIT
sleep 4
if command -v xdotool >/dev/null; then
    win=$(xdotool search --name Compendium | head -1)
    xdotool mousemove --window "$win" 270 596 click 1  # "Consent"
    sleep 6
fi
ticks() { awk '{print $14 + $15}' "$1"; }
tck=$(getconf CLK_TCK)
p0=$(ticks /proc/$pid/stat); m0=$(ticks /proc/$pid/task/$pid/stat); t0=$(date +%s.%N)
sleep "$seconds"
p1=$(ticks /proc/$pid/stat); m1=$(ticks /proc/$pid/task/$pid/stat); t1=$(date +%s.%N)
awk -v p="$((p1 - p0))" -v m="$((m1 - m0))" -v t="$(echo "$t1 - $t0" | bc)" -v k="$tck" \
    'BEGIN { printf "idle: %.1f %% of a core (main thread %.1f %%)\n", 100*p/k/t, 100*m/k/t }'
