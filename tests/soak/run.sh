#!/usr/bin/env bash
# The soak run: the real program, headless and deterministic, played by the seeded monkey for
# FRAMES turns. Fails when the program crashes or stops early, when a sanitizer reports anything,
# or when the memory it keeps is more than 1 MB higher in the last tenth of the run than in the
# fifth: its lowest in the one against its lowest in the other. Its highest varies by several MB
# with what is on the screen, the lowest is what stays. The monkey's tour enters every game in the
# first tenth, but it first meets some of their states much later: with seed 1, near turn 100 000,
# the live heap steps up by 2 to 3 MB and then holds, and the lowest anonymous memory by about
# 1.6 MB, in each of three runs. By heaptrack, 1.9 MB of it is the GL driver's: the slice game's
# slices are then drawn in a state not met before, which the driver compiles once and keeps for
# good. So the memory is judged from the fifth tenth on, once the run has met what it keeps; runs
# much shorter than 300 000 turns are judged too early.
# The memory judged is the anonymous part of the resident memory (RssAnon: the heap, blocks mapped
# on their own, the drawing threads' stacks, the GL driver's compiled shaders), not all of it
# (VmRSS, printed too). The rest is pages of the shared libraries, some 80 MB, 60 of them the
# software GL driver's libLLVM; how many of those are mapped depends on what other processes have
# read of the same files, as a page faulted in brings its neighbours already in memory with it.
# In one run of 300 000 turns, with other programs using the same driver at the time, that part
# stepped up by 2.7 MB between turns 90 000 and 120 000 and held; in others it did not move.
# Usage: tests/soak/run.sh BUILD_DIR [FRAMES [SEED]]
set -uo pipefail
build=${1:?build folder}
frames=${2:-300000}
seed=${3:-1}
here=$(cd "$(dirname "$0")" && pwd)
limitKb=1024
work=$build/soak
rm -rf "$work"
mkdir -p "$work/marks"
"$build/pikoro_monkey" "$seed" "$frames" "$work/marks" >"$work/monkey.txt" || exit 1

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
export LSAN_OPTIONS=suppressions=$here/../sanitizer/lsan.supp:use_tls=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# glibc gives each of the GL driver's drawing threads a heap of its own and keeps what is freed
# there, and the pictures of a game left behind leave holes: resident memory then moves by a few
# MB with no block lost. One heap, large blocks mapped on their own and freed memory handed back
# make it follow what the program holds.
export MALLOC_ARENA_MAX=1 MALLOC_MMAP_THRESHOLD_=65536 MALLOC_TRIM_THRESHOLD_=0 MALLOC_TOP_PAD_=0
# The address sanitizer's allocator holds freed blocks back and returns memory in bursts, which
# moves resident memory by tens of MB: in such a build its leak checker judges memory at the end.
sanitized=0
grep -q __asan_init "$build/pikoro" && sanitized=1
start=$(date +%s%N)
"$build/pikoro" --no-launcher --deterministic --window --script "$work/monkey.txt" \
  >"$work/stdout.log" 2>"$work/stderr.log" &
pid=$!

# Resident memory and its anonymous part (kB) every tenth of a second, with the number of progress
# marks written so far.
marks=0
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/^VmRSS:/ {all = $2} /^RssAnon:/ {anon = $2} END {if (anon) print all, anon}' \
    "/proc/$pid/status" 2>/dev/null)
  while [ "$marks" -lt 10 ] && [ -e "$work/marks/mark-$((marks + 1)).png" ]; do
    marks=$((marks + 1))
  done
  [ -n "$rss" ] && echo "$marks $rss" >>"$work/rss.txt"
  sleep 0.1
done
wait "$pid"
status=$?
seconds=$(awk -v a="$start" -v b="$(date +%s%N)" 'BEGIN {print (b - a) / 1e9}')
touch "$work/rss.txt"

failed=0
if [ $status -ne 0 ]; then
  echo "soak: the program ended with status $status"
  failed=1
fi
if grep -qE 'Sanitizer|runtime error:' "$work/stderr.log"; then
  echo "soak: a sanitizer reported:"
  grep -m5 -E 'ERROR|SUMMARY|runtime error:' "$work/stderr.log"
  failed=1
fi
written=$(find "$work/marks" -name 'mark-*.png' | wc -l)
if [ "$written" -ne 10 ]; then
  echo "soak: the program stopped early, in tenth $((written + 1)) of the run"
  failed=1
fi
# Lowest or highest of a column (2: all resident memory, 3: its anonymous part) in a tenth (the
# second half of it when half is 1).
tenth() {
  awk -v k="$1" -v half="$2" -v want="$3" -v column="$4" '$1 == k {v[n++] = $column}
    END {from = half ? int(n / 2) : 0; m = -1
         for (i = from; i < n; i++) if (m < 0 || (want == "low" ? v[i] < m : v[i] > m)) m = v[i]
         print m < 0 ? 0 : m}' "$work/rss.txt"
}
first=$(tenth 4 0 low 3)
last=$(tenth 9 0 low 3)
firstHigh=$(tenth 4 0 high 3)
lastHigh=$(tenth 9 0 high 3)
firstAll=$(tenth 4 0 low 2)
lastAll=$(tenth 9 0 low 2)
growth=$((last - first))
printf 'soak: %d frames (seed %s) in %.0f s, %.0f frames/s; anonymous memory kept %d kB in the ' \
  "$frames" "$seed" "$seconds" "$(awk -v f="$frames" -v s="$seconds" 'BEGIN {print f / s}')" "$first"
echo "fifth tenth, $last kB in the last (growth $growth kB); highest $firstHigh and $lastHigh kB;" \
  "all resident memory kept $firstAll and $lastAll kB"
if [ $sanitized -eq 1 ]; then
  echo "soak: sanitizer build: memory not judged, the leak checker ran at exit"
elif [ "$first" -eq 0 ] || [ "$last" -eq 0 ]; then
  echo "soak: the run was too short to measure a tenth of it"
  failed=1
elif [ "$growth" -gt "$limitKb" ]; then
  echo "soak: the memory it keeps grew by more than $limitKb kB"
  failed=1
fi
[ $failed -eq 0 ] && echo "soak: passed"
exit $failed
