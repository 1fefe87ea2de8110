#!/usr/bin/env bash
# What a user pays, in a real X window: private Xvfb screens with a window manager (openbox), all
# started here. On a screen of 1280 x 1024, for a 640 x 480 window and for full screen, the floor
# (an empty paced loop in an SDL + GL window), the menu and every game the menu starts; then full
# screen on screens of the other sizes in BENCH_SIZES (1920x1080 1600x900 1366x768 1024x768), the
# rows matching BENCH_SIZE_ONLY there ('floor|menu'; '.' adds the games). Each row runs for
# BENCH_SECONDS (5) once the screen is up: frames per second, processor time of the whole process
# (every thread, the GL driver's included) as a share of one core, and peak memory. Then the
# start-up time, in a window and full screen: to the first presented frame of the menu, and to the
# settled menu on the X screen, read off the screen by bench_screen_watch. The marks are BMP
# captures, written in about a millisecond (a PNG takes some 100 ms to compress). BENCH_ONLY (a
# pattern of labels, e.g. 'floor|menu'; 'start-up' for the start-up rows alone, which 'menu' picks
# too) and BENCH_MODES ('window', 'full') pick a part; BENCH_ROUNDS (3) measures every row that many
# times, in turn.
set -euo pipefail
build=${1:-build}
pikoro=${PIKORO:-$build/pikoro}
seconds=${BENCH_SECONDS:-5}
rounds=${BENCH_ROUNDS:-3}
sizes=${BENCH_SIZES-1920x1080 1600x900 1366x768 1024x768}
size_only=${BENCH_SIZE_ONLY:-floor|menu}
only=${BENCH_ONLY:-.}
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
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent

# start_screen SIZE: a private Xvfb screen of SIZE (e.g. 1280x1024) with openbox on it; its
# display (":N") lands in displays[SIZE].
declare -A displays
start_screen() {
  local fd display
  exec {fd}< <(Xvfb -displayfd 1 -screen 0 "${1}x24" -nolisten tcp 2>/dev/null)
  pids+=($!)
  read -r display <&"$fd"
  displays[$1]=":$display"
  DISPLAY=":$display" openbox --sm-disable >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    DISPLAY=":$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
      break
    sleep 0.05
  done
}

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
  [ "$1" = window ] || flag=(--full-screen)
  "$build/bench_frame_loop" --seconds "$seconds" "${flag[@]}" 2>/dev/null |
    awk '{ print $1, $6, $13 }'
}

games=()
[ -x "$build/bench_menu_games" ] && mapfile -t games < <("$build/bench_menu_games")

# The sections: a mode is "window" or "full" on the 1280 x 1024 screen, or "full-WxH" on a
# screen of that size; mode_labels holds each one's rows.
modes=()
declare -A mode_labels mode_size
add_mode() { # MODE SIZE PATTERN: the section, with the rows matching both PATTERN and BENCH_ONLY
  local labels=() name
  mode_size[$1]=$2
  for name in floor menu "${games[@]%% *}"; do
    if grep -Eq "$only" <<<"$name" && grep -Eq "$3" <<<"$name" &&
      { [ "$name" != floor ] || [ -x "$build/bench_frame_loop" ]; }; then
      labels+=("$name")
    fi
  done
  [ "${#labels[@]}" -gt 0 ] || return 0
  modes+=("$1")
  mode_labels[$1]="${labels[*]}"
}
for mode in ${BENCH_MODES:-window full}; do add_mode "$mode" 1280x1024 .; done
for size in $sizes; do
  [ "$size" = 1280x1024 ] || add_mode "full-$size" "$size" "$size_only"
done
start_screen 1280x1024
for mode in "${modes[@]}"; do
  [ -n "${displays[${mode_size[$mode]}]:-}" ] || start_screen "${mode_size[$mode]}"
done

# Each round measures every row of every section once, so that every row has a round in each
# phase of a machine whose speed drifts, and a ratio is taken within a round, from runs a few
# minutes apart at most: a game's to the menu in the same section, and at the other screen sizes
# the floor's and the menu's to the same row full screen at 1280 x 1024.
declare -A results
for r in $(seq "$rounds"); do
  echo "  (round $r of $rounds)" >&2
  for mode in "${modes[@]}"; do
    export DISPLAY=${displays[${mode_size[$mode]}]}
    for label in ${mode_labels[$mode]}; do
      case $label in
      floor) line=$(floor_once "$mode") || continue ;;
      menu) line=$(measure_once menu "${mode%%-*}") || continue ;;
      *)
        for game in "${games[@]}"; do
          read -r name x y <<<"$game"
          [ "$name" = "$label" ] && break
        done
        line=$(measure_once "$label" "${mode%%-*}" "$x" "$y") || continue
        ;;
      esac
      [ -n "$line" ] && results["$mode/$label/$r"]=$line
    done
  done
done

# spread: numbers on standard input; prints "MEDIAN MIN MAX".
spread() {
  sort -g | awk '{ x[NR] = $1 } END {
    m = NR % 2 ? x[(NR + 1) / 2] : (x[NR / 2] + x[NR / 2 + 1]) / 2; print m, x[1], x[NR] }'
}
# field N LINE: the Nth figure of a measured "FPS SHARE PEAK" line.
field() { awk -v n="$1" '{ print $n }' <<<"$2"; }

# print_row MODE LABEL: medians over the rounds with [min-max], the largest peak, and the ratio.
print_row() {
  local mode=$1 label=$2 r line base="" against="" fps=() share=() peak=() ratios=()
  if [ "$label" != floor ] && [ "$label" != menu ]; then
    base=$mode/menu against="x menu"
  elif [ "${mode#full-}" != "$mode" ]; then
    base=full/$label against="x 1280x1024"
  fi
  for r in $(seq "$rounds"); do
    line=${results["$mode/$label/$r"]:-}
    [ -n "$line" ] || continue
    fps+=("$(field 1 "$line")") share+=("$(field 2 "$line")") peak+=("$(field 3 "$line")")
    local other=${results["$base/$r"]:-}
    if [ -n "$base" ] && [ -n "$other" ]; then
      ratios+=("$(awk -v a="$(field 2 "$line")" -v b="$(field 2 "$other")" 'BEGIN { print a / b }')")
    fi
  done
  [ "${#fps[@]}" -gt 0 ] || { printf '  %-20s not measured\n' "$label"; return 0; }
  local shown=$label f s p q ratio=""
  [ "$label" = floor ] && shown="floor (empty loop)"
  read -r -a f < <(printf '%s\n' "${fps[@]}" | spread)
  read -r -a s < <(printf '%s\n' "${share[@]}" | spread)
  read -r -a p < <(printf '%s\n' "${peak[@]}" | spread)
  if [ "${#ratios[@]}" -gt 0 ]; then
    read -r -a q < <(printf '%s\n' "${ratios[@]}" | spread)
    ratio=$(printf '%5.2f %-11s [%.2f-%.2f]' "${q[0]}" "$against" "${q[1]}" "${q[2]}")
  fi
  printf '  %-20s %6.1f %-13s %6.1f %-13s %6.1f   %s\n' "$shown" \
    "${f[0]}" "$(printf '[%.1f-%.1f]' "${f[1]}" "${f[2]}")" \
    "${s[0]}" "$(printf '[%.1f-%.1f]' "${s[1]}" "${s[2]}")" "${p[2]}" "$ratio" | sed 's/ *$//'
}

[ "${#modes[@]}" -gt 0 ] && echo "median [min-max] over $rounds rounds of ${seconds} s; peak memory: the largest; the ratio is of processor shares" &&
  printf '  %-20s %-20s %-20s %8s   %s\n' "" "frames/s" "% of one core" "peak MiB" "ratio"
for mode in "${modes[@]}"; do
  case $mode in
  window) echo "in a 640 x 480 window (screen 1280 x 1024):" ;;
  full) echo "full screen, 1280 x 1024:" ;;
  *) size=${mode#full-}; echo "full screen, ${size%x*} x ${size#*x}:" ;;
  esac
  for label in ${mode_labels[$mode]}; do print_row "$mode" "$label"; done
done
[ -x "$build/bench_frame_loop" ] || ! grep -Eq "$only" <<<floor || echo "  floor: not built"

# The start-up rows belong to the menu: BENCH_ONLY 'menu' or 'start-up' picks them.
grep -Eq "$only" <<<"start-up menu" || exit 0
export DISPLAY=${displays[1280x1024]}
# Start-up, in a window and full screen, each mode once per round, from just before exec:
# - until the first menu frame has been drawn, read back and written as a BMP file (an upper bound
#   by a millisecond or two), and until the program has quit right after that frame (it includes
#   the shutdown);
# - until the settled menu is on the X screen, as a parent sees it: bench_screen_watch reads a few
#   rectangles well inside opaque menu pictures (the frog, the jigsaw board, the tic-tac-toe board,
#   a card; the star field turns around them) off the root window as fast as the X server answers,
#   until they match, within a small tolerance, a screenshot of the same mode taken 2 s after
#   start-up. The pointer rests away from the pictures, so none of them pulses.
startup_modes=()
for mode in ${BENCH_MODES:-window full}; do
  case $mode in window | full) startup_modes+=("$mode") ;; esac
done
runtime="$work/runtime"
mkdir -p "$runtime" && chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
printf 'at 0 capture %s\nat 0 quit\n' "$work/first.bmp" >"$work/first-frame.txt"
printf 'at 0 mouse 10 300\nat 210 quit\n' >"$work/settle.txt"
startup_args() { # MODE SCRIPT: the program's arguments, one a line, to start in MODE playing SCRIPT
  local args=(--no-launcher --script "$2")
  [ "$1" = window ] && args+=(--window)
  printf '%s\n' "${args[@]}"
}
ms_since() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b - a) * 1000 }'; }

# first_frame_once MODE: prints "SHOWN ENDED", ms to the first frame captured and to the exit.
first_frame_once() {
  local args start pid shown
  mapfile -t args < <(startup_args "$1" "$work/first-frame.txt")
  rm -f "$work/first.bmp"
  start=$EPOCHREALTIME
  "$pikoro" "${args[@]}" 2>/dev/null &
  pid=$!
  wait_for "$work/first.bmp" "$pid" || { wait "$pid" 2>/dev/null; return 1; }
  shown=$(ms_since "$start" "$EPOCHREALTIME")
  wait "$pid" 2>/dev/null || true
  echo "$shown $(ms_since "$start" "$EPOCHREALTIME")"
}

# The menu's pictures that bench_screen_watch compares: x y w h in the 640 x 480 frame.
menu_pictures=("505 100 30 20" "320 320 90 90" "475 300 100 100" "235 185 50 50")
declare -A picture_rects
# settled_reference MODE: the screen 2 s after a start in MODE, in $work/settled-MODE.ppm, and
# the pictures' rectangles on that screen, in picture_rects[MODE].
settled_reference() {
  local args pid geometry
  mapfile -t args < <(startup_args "$1" "$work/settle.txt")
  "$pikoro" "${args[@]}" 2>/dev/null &
  pid=$!
  sleep 2
  "$build/bench_screen_watch" grab "$work/settled-$1.ppm" &&
    geometry=$(xwininfo -name Pikoro | awk '/Absolute upper-left X/ { x = $NF }
      /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF }
      END { print x, y, w, h }')
  wait "$pid" 2>/dev/null || true
  [ -n "${geometry:-}" ] || return 1
  # The frame lies in the window as the largest rectangle of its aspect that fits, centred.
  picture_rects[$1]=$(printf '%s\n' "${menu_pictures[@]}" | awk -v g="$geometry" '
    BEGIN { split(g, w, " "); s = w[3] * 480 <= w[4] * 640 ? w[3] / 640 : w[4] / 480
            ox = w[1] + int((w[3] - int(640 * s)) / 2); oy = w[2] + int((w[4] - int(480 * s)) / 2) }
    { printf "%d %d %d %d ", ox + int($1 * s + 0.5), oy + int($2 * s + 0.5), int($3 * s), int($4 * s) }')
}

# settled_once MODE: prints "MS POLL_MS": ms until the screen showed the settled menu, and the
# mean time between two reads of the screen.
settled_once() {
  local args start pid seen=""
  mapfile -t args < <(startup_args "$1" "$work/settle.txt")
  # shellcheck disable=SC2086 # the rectangles are words
  coproc watch { "$build/bench_screen_watch" watch "$work/settled-$1.ppm" 8 10 ${picture_rects[$1]}; }
  read -r _ <&"${watch[0]}"
  start=$EPOCHREALTIME
  "$pikoro" "${args[@]}" 2>/dev/null &
  pid=$!
  read -r seen polls first <&"${watch[0]}" || seen=""
  wait "$pid" 2>/dev/null || true
  [ -n "$seen" ] || return 1
  awk -v s="$seen" -v t="$start" -v f="$first" -v n="$polls" \
    'BEGIN { printf "%.1f %.3f\n", (s / 1e9 - t) * 1000, (s - f) / 1e6 / n }'
}

on_screen=0
if [ -x "$build/bench_screen_watch" ] && command -v xwininfo >/dev/null; then
  on_screen=1
  for mode in "${startup_modes[@]}"; do
    settled_reference "$mode" || { echo "  $mode: no screenshot of the settled menu" >&2; on_screen=0; }
  done
fi
declare -A startup
for r in $(seq "$rounds"); do
  echo "  (start-up round $r of $rounds)" >&2
  for mode in "${startup_modes[@]}"; do
    line=$(first_frame_once "$mode") && read -r startup["$mode/first/$r"] startup["$mode/exit/$r"] <<<"$line"
    if [ "$on_screen" = 1 ]; then
      line=$(settled_once "$mode") && read -r startup["$mode/settled/$r"] startup["$mode/poll/$r"] <<<"$line"
    fi
  done
done
# startup_cell MODE ROW [DIGITS]: "MEDIAN [MIN-MAX]" over the rounds, or "not measured".
startup_cell() {
  local r values=()
  for r in $(seq "$rounds"); do
    [ -n "${startup["$1/$2/$r"]:-}" ] && values+=("${startup["$1/$2/$r"]}")
  done
  [ "${#values[@]}" -gt 0 ] || { echo "not measured"; return 0; }
  read -r -a v < <(printf '%s\n' "${values[@]}" | spread)
  local d=${3:-1}
  printf "%.${d}f [%.${d}f-%.${d}f]" "${v[0]}" "${v[1]}" "${v[2]}"
}
echo "start-up (ms), median [min-max] over $rounds rounds:"
heading=$(printf '  %-44s' "")
for mode in "${startup_modes[@]}"; do
  case $mode in window) heading+=$(printf ' %-22s' "in a 640 x 480 window") ;; full) heading+=$(printf ' %-22s' "full screen") ;; esac
done
echo "${heading%"${heading##*[! ]}"}"
startup_row() { # ROW TITLE [DIGITS]
  local line
  line=$(printf '  %-44s' "$2")
  for mode in "${startup_modes[@]}"; do line+=$(printf ' %-22s' "$(startup_cell "$mode" "$1" "${3:-1}")"); done
  echo "${line%"${line##*[! ]}"}"
}
startup_row first "start-up to the first menu frame captured"
startup_row exit "start-up to the exit after that frame"
if [ "$on_screen" = 1 ]; then
  startup_row settled "start-up to the settled menu on screen"
  startup_row poll "  the screen read again every (ms)" 3
else
  echo "  start-up to the settled menu on screen: not measured (no bench_screen_watch or xwininfo)"
fi
