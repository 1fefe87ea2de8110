#!/usr/bin/env bash
# Prints this machine's figures: start-up time, processor use of the idle paced loop, and the
# figures of every benchmark program built under bench/.
set -euo pipefail
build=${1:-build}
pikoro="$build/pikoro"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent

now_ns() { date +%s%N; }

# Start-up: from process start until the first frame of the main loop has been presented (the
# script quits at turn 0, so the run ends right after that frame).
echo "at 0 quit" >"$work/first-frame.txt"
best=""
for _ in 1 2 3 4 5; do
  start=$(now_ns)
  "$pikoro" --no-launcher --window --script "$work/first-frame.txt" 2>/dev/null
  elapsed=$(( ($(now_ns) - start) / 1000 ))
  if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
done
printf 'start-up to first presented frame: %d.%03d ms (best of 5)\n' $((best / 1000)) $((best % 1000))

# The paced loop sitting in the menu (star field, pictures, cursor) for 400 frames, drawn by
# whatever GL driver is there (Mesa's software renderer on a machine without GPU): processor time
# over wall time.
echo "at 400 quit" >"$work/idle.txt"
TIMEFORMAT='%R %U %S'
read -r real user sys < <({ time "$pikoro" --no-launcher --window --script "$work/idle.txt" \
  2>/dev/null; } 2>&1)
awk -v r="$real" -v u="$user" -v s="$sys" 'BEGIN {
  printf "paced loop in the menu: %.0f frames per second, processor time %.1f %% of one core\n", 401 / r, 100 * (u + s) / r }'

# The same empty paced loop in a real X window (a private Xvfb), where every frame is copied to
# the window.
if command -v Xvfb >/dev/null && [ -x "$build/bench_frame_loop" ]; then
  exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
  xvfb_pid=$!
  read -r display <&3
  printf 'in an X window: '
  DISPLAY=":$display" SDL_VIDEODRIVER=x11 "$build/bench_frame_loop"
  kill "$xvfb_pid"
fi

for program in "$build"/bench_* "$build"/*_bench; do
  [ -x "$program" ] || continue
  echo "--- $(basename "$program")"
  "$program"
done

# The menu and each game's paced loop for 400 frames in a real X window (a private Xvfb) when
# there is one, else offscreen: the processor share of the whole process, every thread included.
# A game is entered from its menu picture at turn 3.
if command -v Xvfb >/dev/null; then
  exec 4< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
  games_xvfb=$!
  read -r games_display <&4
  export DISPLAY=":$games_display" SDL_VIDEODRIVER=x11
  where="in an X window"
else
  where="offscreen"
fi
share() {
  local name=$1 script=$2
  read -r real user sys < <({ time "$pikoro" --no-launcher --window --script "$script" \
    2>/dev/null; } 2>&1)
  awk -v n="$name" -v w="$where" -v r="$real" -v u="$user" -v s="$sys" 'BEGIN {
    printf "%s paced loop %s: %.0f frames per second, processor time %.1f %% of one core\n", n, w, 401 / r, 100 * (u + s) / r }'
}
printf 'at 0 mouse 60 350\nat 400 quit\n' >"$work/menu-x.txt"
share "menu" "$work/menu-x.txt"
printf 'at 0 mouse 312 221\nat 3 button down\nat 4 button up\nat 400 quit\n' >"$work/memory.txt"
share "Memory" "$work/memory.txt"
printf 'at 0 mouse 528 80\nat 3 button down\nat 4 button up\nat 400 quit\n' >"$work/musical.txt"
share "Musical" "$work/musical.txt"
if [ -n "${games_xvfb:-}" ]; then kill "$games_xvfb"; fi
