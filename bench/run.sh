#!/usr/bin/env bash
# Prints this machine's figures. First what a user pays, in a real X window (bench/x11.sh): the
# menu and every game, windowed and full screen, beside the floor of an empty paced loop, full
# screen at other screen sizes, and the start-up time. Then the headless figures, which measure drawing only (nothing is shown), and
# the other benchmark programs under bench/.
set -euo pipefail
build=${1:-build}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "=== in a real X window (private Xvfb, window manager)"
bash "$here/x11.sh" "$build"

echo "=== headless: drawing only, nothing presented"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
# The menu for 400 frames, drawn by whatever GL driver is there: processor time over wall time.
echo "at 400 quit" >"$work/idle.txt"
TIMEFORMAT='%R %U %S'
read -r real user sys < <({ time "$build/pikoro" --no-launcher --window --script "$work/idle.txt" \
  2>/dev/null; } 2>&1)
awk -v r="$real" -v u="$user" -v s="$sys" 'BEGIN {
  printf "menu, headless (drawing only): %.0f frames per second, processor time %.1f %% of one core\n", 401 / r, 100 * (u + s) / r }'

for program in "$build"/bench_* "$build"/*_bench; do
  [ -x "$program" ] || continue
  case "$(basename "$program")" in bench_frame_loop | bench_menu_games | bench_screen_watch) continue ;; esac
  echo "--- $(basename "$program") (headless)"
  "$program"
done
