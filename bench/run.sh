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
# the window; and the drawing benchmark there, where presenting a frame means copying it to the
# window.
if command -v Xvfb >/dev/null && [ -x "$build/bench_frame_loop" ]; then
  exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
  xvfb_pid=$!
  read -r display <&3
  printf 'in an X window: '
  DISPLAY=":$display" SDL_VIDEODRIVER=x11 "$build/bench_frame_loop"
  if [ -x "$build/bench_graphics" ]; then
    echo "--- bench_graphics in an X window"
    DISPLAY=":$display" SDL_VIDEODRIVER=x11 "$build/bench_graphics"
  fi
  kill "$xvfb_pid"
fi

# The menu and each game sitting in its paced loop for 400 frames in a real X window (a private
# Xvfb), the pointer at rest: processor time of the whole process (every thread, the renderer's
# included) over wall time. A game is entered by pressing its menu picture at turn 3.
if command -v Xvfb >/dev/null; then
  exec 4< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
  screen_pid=$!
  read -r screen_display <&4
  paced_share() { # name, picture x, picture y (no picture: the menu itself)
    local script="$work/paced-$1.txt"
    if [ -n "${2:-}" ]; then
      printf 'at 0 mouse %s %s\nat 3 button down\nat 4 button up\nat 6 mouse 630 470\n' "$2" "$3" >"$script"
    else
      printf 'at 6 mouse 630 470\n' >"$script"
    fi
    echo "at 400 quit" >>"$script"
    read -r real user sys < <({ time DISPLAY=":$screen_display" SDL_VIDEODRIVER=x11 \
      "$pikoro" --no-launcher --window --script "$script" 2>/dev/null; } 2>&1)
    awk -v n="$1" -v r="$real" -v u="$user" -v s="$sys" 'BEGIN {
      printf "paced loop in an X window, %s: processor time %.1f %% of one core\n", n, 100 * (u + s) / r }'
  }
  paced_share menu
  paced_share Taquin 370 370
  paced_share Matching 190 365
  kill "$screen_pid"
fi

for program in "$build"/bench_* "$build"/*_bench; do
  [ -x "$program" ] || continue
  echo "--- $(basename "$program")"
  "$program"
done
bash "$(dirname "$0")/games_x11.sh" "$build"
