#!/usr/bin/env bash
# What a user pays, in a real X window: a private Xvfb screen of 1280 x 1024 with a window manager
# (openbox), both started here. For a 640 x 480 window and for full screen, the floor (an empty
# paced loop in an SDL + GL window), the menu and every game the menu starts, each for
# BENCH_SECONDS (10) once the screen is up: frames per second, processor time of the whole
# process (every thread, the GL driver's included) as a share of one core, and peak memory. Then
# the start-up time to the first presented frame of the menu in a window. The marks are BMP
# captures, written in about a millisecond (a PNG takes some 100 ms to compress). BENCH_ONLY (a pattern
# of labels, e.g. 'floor|menu') and BENCH_MODES ('window', 'full') pick a part; BENCH_ROUNDS (1)
# measures each row that many times and keeps the round with the smallest processor share.
set -euo pipefail
build=${1:-build}
pikoro=${PIKORO:-$build/pikoro}
seconds=${BENCH_SECONDS:-10}
rounds=${BENCH_ROUNDS:-1}
for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || { echo "in an X window: no $tool, skipped (make deps)"; exit 0; }
done
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
pids+=($!)
read -r display <&3
export DISPLAY=":$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
ticks=$(getconf CLK_TCK)
rate=70                    # turns per second at the paced rate
warm=$((2 * rate))         # turns before measuring: the screen is up and settled
turns=$((seconds * rate))  # turns measured: BENCH_SECONDS at the paced rate

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
peak_mib() { awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
wait_for() { # file, pid: true once the file exists, false when the process ended first
  while [ ! -e "$1" ]; do
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.002
  done
}

# row LABEL FPS SHARE PEAK
row() { printf '  %-22s %6.1f fps %7.1f %% of one core %8s MiB peak\n' "$1" "$2" "$3" "$4"; }

# measure_once LABEL MODE [X Y]: the program in MODE (window or full), entering the game whose
# menu picture is at X Y (no point: the menu itself); prints "FPS SHARE PEAK". Scripted captures
# mark the first and last turn measured; the process's processor time and the clock are read as
# each capture appears.
measure_once() {
  local label=$1 mode=$2 script="$work/script.txt"
  rm -f "$work"/first.bmp "$work"/last.bmp
  {
    if [ -n "${3:-}" ]; then
      printf 'at 0 mouse %s %s\nat 3 button down\nat 4 button up\n' "$3" "$4"
    else
      printf 'at 0 mouse 10 300\n'
    fi
    printf 'at %d capture %s\nat %d capture %s\nat %d quit\n' "$warm" "$work/first.bmp" \
      $((warm + turns)) "$work/last.bmp" $((warm + turns + 2))
  } >"$script"
  local args=(--no-launcher --script "$script")
  [ "$mode" = window ] && args+=(--window)
  "$pikoro" "${args[@]}" 2>/dev/null &
  local pid=$!
  local c0 t0 c1 t1 peak
  if ! wait_for "$work/first.bmp" "$pid"; then echo "  $label: did not run" >&2; return 1; fi
  c0=$(cpu_ticks "$pid"); t0=$(date +%s%N)
  if ! wait_for "$work/last.bmp" "$pid"; then echo "  $label: stopped early" >&2; return 1; fi
  c1=$(cpu_ticks "$pid"); t1=$(date +%s%N); peak=$(peak_mib "$pid")
  wait "$pid" 2>/dev/null || true
  echo "$(awk -v n="$turns" -v t=$((t1 - t0)) 'BEGIN { print n / (t / 1e9) }')" \
    "$(awk -v c=$((c1 - c0)) -v t=$((t1 - t0)) -v hz="$ticks" 'BEGIN { print 100 * c / hz / (t / 1e9) }')" \
    "$peak"
}

# floor_once MODE: the empty paced loop measures itself; prints "FPS SHARE PEAK".
floor_once() {
  local flag=()
  [ "$1" = full ] && flag=(--full-screen)
  "$build/bench_frame_loop" --seconds "$seconds" "${flag[@]}" 2>/dev/null |
    awk '{ print $1, $6, $13 }'
}

# best_of LABEL COMMAND...: runs the measurement BENCH_ROUNDS times and prints the row of the
# round with the smallest processor share: on a shared machine other tenants only ever add to the
# time a round takes, so the smallest is the figure nearest the program's own cost.
best_of() {
  local label=$1 best="" line
  shift
  for _ in $(seq "$rounds"); do
    line=$("$@") || return 0
    if [ -z "$best" ] || awk -v a="$line" -v b="$best" \
      'BEGIN { split(a, x, " "); split(b, y, " "); exit !(x[2] < y[2]) }'; then
      best=$line
    fi
  done
  local fps share peak
  read -r fps share peak <<<"$best"
  row "$label" "$fps" "$share" "$peak"
}

measure() { best_of "$1" measure_once "$@"; }

floor() {
  if [ ! -x "$build/bench_frame_loop" ]; then echo "  floor: not built"; return; fi
  best_of "floor (empty loop)" floor_once "$1"
}

games=()
[ -x "$build/bench_menu_games" ] && mapfile -t games < <("$build/bench_menu_games")
only=${BENCH_ONLY:-.}
for mode in ${BENCH_MODES:-window full}; do
  if [ "$mode" = window ]; then echo "in a 640 x 480 window:"; else echo "full screen, 1280 x 1024:"; fi
  grep -Eq "$only" <<<floor && floor "$mode"
  grep -Eq "$only" <<<menu && measure menu "$mode"
  for game in "${games[@]}"; do
    read -r name x y <<<"$game"
    grep -Eq "$only" <<<"$name" && measure "$name" "$mode" "$x" "$y"
  done
done

grep -Eq "$only" <<<start-up || exit 0
# Start-up, in a window: from exec until the first menu frame has been drawn, read back and
# written as a BMP file (an upper bound by a millisecond or two), and until the program has quit right after that
# frame (it includes the shutdown).
median_ms() { sort -n | awk '{ t[NR] = $1 } END { printf "median %.1f ms, best %.1f ms (%d runs)", t[int((NR + 1) / 2)] / 1000, t[1] / 1000, NR }'; }
printf 'at 0 capture %s\nat 0 quit\n' "$work/first.bmp" >"$work/first-frame.txt"
shown=() ended=()
for _ in 1 2 3 4 5 6 7; do
  rm -f "$work/first.bmp"
  start=$(date +%s%N)
  "$pikoro" --no-launcher --window --script "$work/first-frame.txt" 2>/dev/null &
  pid=$!
  wait_for "$work/first.bmp" "$pid" && shown+=($((($(date +%s%N) - start) / 1000)))
  wait "$pid" 2>/dev/null || true
  ended+=($((($(date +%s%N) - start) / 1000)))
done
echo "start-up in a window, to the first menu frame captured: $(printf '%s\n' "${shown[@]}" | median_ms)"
echo "start-up in a window, to the exit after that frame:     $(printf '%s\n' "${ended[@]}" | median_ms)"
