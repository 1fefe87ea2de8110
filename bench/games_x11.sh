#!/usr/bin/env bash
# Processor share of the whole program (every thread, the renderer's included) while its paced
# loop runs the menu or a game in a real X window (a private Xvfb): the process's own processor
# time over five seconds of wall time, once the screen is up.
set -euo pipefail
build=${1:-build}
pikoro="$build/pikoro"
command -v Xvfb >/dev/null || { echo "games in an X window: no Xvfb, skipped"; exit 0; }
work=$(mktemp -d)
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
read -r display <&3
ticks=$(getconf CLK_TCK)

# The process's processor time in clock ticks (user + system, all threads).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# measure NAME SCRIPT-LINES: starts the program, waits for the screen, measures, stops it.
measure() {
  printf '%s' "$2" >"$work/$1.txt"
  echo "at 100000 quit" >>"$work/$1.txt"
  DISPLAY=":$display" SDL_VIDEODRIVER=x11 "$pikoro" --no-launcher --window \
    --script "$work/$1.txt" 2>/dev/null &
  local pid=$!
  sleep 2
  local c0 t0 c1 t1
  c0=$(cpu_ticks "$pid"); t0=$(date +%s%N)
  sleep 5
  c1=$(cpu_ticks "$pid"); t1=$(date +%s%N)
  kill "$pid"; wait "$pid" 2>/dev/null || true
  awk -v n="$1" -v c=$((c1 - c0)) -v t=$((t1 - t0)) -v hz="$ticks" 'BEGIN {
    printf "paced loop in an X window, %s: processor time %.1f %% of one core\n", n, 100 * c / hz / (t / 1e9) }'
}

measure "the menu" "at 0 mouse 10 300
"
measure "BlocGame" "at 0 mouse 530 215
at 3 button down
at 4 button up
at 10 mouse 320 470
"
measure "SliceGame" "at 0 mouse 375 80
at 3 button down
at 4 button up
at 10 mouse 600 300
"
