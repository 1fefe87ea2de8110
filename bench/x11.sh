#!/usr/bin/env bash
# What a user pays, in a real X window: a private Xvfb screen of 1280 x 1024 with a window manager
# (openbox), both started here. For a 640 x 480 window and for full screen, the floor (an empty
# paced loop in an SDL + GL window), the menu and every game the menu starts, each for
# BENCH_SECONDS (10) once the screen is up: frames per second, processor time of the whole
# process (every thread, the GL driver's included) as a share of one core, and peak memory. Then
# the start-up time to the first presented frame of the menu in a window. The marks are BMP
# captures, written in about a millisecond (a PNG takes some 100 ms to compress). BENCH_ONLY (a pattern
# of labels, e.g. 'floor|menu') and BENCH_MODES ('window', 'full') pick a part; BENCH_ROUNDS (1)
# measures every row that many times, in turn, and keeps the round with the smallest processor
# share; each game's ratio to the menu is then the median over the rounds. BENCH_SCREEN
# (1280x1024) sets the screen's size.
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
screen=${BENCH_SCREEN:-1280x1024} # the screen's size, WIDTHxHEIGHT
exec 3< <(Xvfb -displayfd 1 -screen 0 "${screen}x24" -nolisten tcp 2>/dev/null)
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

# Each round measures every row once, so that every row has a round in each phase of a machine
# whose speed drifts, and a game's ratio to the menu is taken within a round, from two runs a
# minute or two apart. A row prints the round with the smallest processor share: on a shared
# machine other tenants only ever add to the time a round takes, so the smallest is the figure
# nearest the program's own cost. A game's row adds the median of its per-round ratios to the menu.
games=()
[ -x "$build/bench_menu_games" ] && mapfile -t games < <("$build/bench_menu_games")
only=${BENCH_ONLY:-.}

# share_of LINE: the processor share of a measured "FPS SHARE PEAK" line.
share_of() { awk '{ print $2 }' <<<"$1"; }

# print_row LABEL: the row of the label's least-disturbed round, with its median ratio to the menu.
print_row() {
  local label=$1 best="" line r ratios=()
  for r in $(seq "$rounds"); do
    line=${results["$label/$r"]:-}
    [ -n "$line" ] || continue
    if [ -z "$best" ] || awk -v a="$(share_of "$line")" -v b="$(share_of "$best")" \
      'BEGIN { exit !(a < b) }'; then
      best=$line
    fi
    local menu=${results["menu/$r"]:-}
    if [ "$label" != menu ] && [ "$label" != floor ] && [ -n "$menu" ]; then
      ratios+=("$(awk -v a="$(share_of "$line")" -v b="$(share_of "$menu")" 'BEGIN { print a / b }')")
    fi
  done
  [ -n "$best" ] || return 0
  local fps share peak shown=$label
  read -r fps share peak <<<"$best"
  [ "$label" = floor ] && shown="floor (empty loop)"
  row "$shown" "$fps" "$share" "$peak"
  if [ "${#ratios[@]}" -gt 0 ]; then
    printf '%s\n' "${ratios[@]}" | sort -g |
      awk '{ x[NR] = $1 } END { m = NR % 2 ? x[(NR + 1) / 2] : (x[NR / 2] + x[NR / 2 + 1]) / 2
        printf "  %-22s %6.2f x the menu (median of %d rounds, each against its own menu run)\n", "", m, NR }'
  fi
}

declare -A results
for mode in ${BENCH_MODES:-window full}; do
  if [ "$mode" = window ]; then echo "in a 640 x 480 window:"; else echo "full screen, ${screen/x/ x }:"; fi
  labels=()
  grep -Eq "$only" <<<floor && [ -x "$build/bench_frame_loop" ] && labels+=(floor)
  grep -Eq "$only" <<<menu && labels+=(menu)
  for game in "${games[@]}"; do
    read -r name _ <<<"$game"
    grep -Eq "$only" <<<"$name" && labels+=("$name")
  done
  for r in $(seq "$rounds"); do
    for label in "${labels[@]}"; do
      case $label in
      floor) line=$(floor_once "$mode") || continue ;;
      menu) line=$(measure_once menu "$mode") || continue ;;
      *)
        for game in "${games[@]}"; do
          read -r name x y <<<"$game"
          [ "$name" = "$label" ] && break
        done
        line=$(measure_once "$label" "$mode" "$x" "$y") || continue
        ;;
      esac
      results["$label/$r"]=$line
    done
  done
  for label in "${labels[@]}"; do print_row "$label"; done
  [ -x "$build/bench_frame_loop" ] || ! grep -Eq "$only" <<<floor || echo "  floor: not built"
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
