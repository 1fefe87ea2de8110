#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a while; fails when one of them finds a crash, a leak,
# a hang or any sanitizer report. Usage: fuzz/run.sh BUILD_DIR SECONDS_PER_TARGET
set -uo pipefail
build=${1:?build folder}
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
seeds=$build/fuzz-seeds
rm -rf "$seeds"
"$build/pikoro_fuzz_seeds" "$seeds" || exit 1

# Seeds from the game's own data: the smallest pictures and every short effect.
mkdir -p "$seeds/data-tga" "$seeds/data-ogg"
find "$build/data" -name "*.tga" -size -40k | while read -r f; do cp "$f" "$seeds/data-tga/$(basename "$(dirname "$f")")-$(basename "$f")"; done
find "$build/data" -name "*.ogg" -size -32k -exec cp -t "$seeds/data-ogg" {} +

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
export LSAN_OPTIONS=suppressions=$here/lsan.supp:use_tls=0:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# name, largest input, extra options, seed folders
targets=(
  "fuzz_tga|65536|-rss_limit_mb=4096|$seeds/tga $seeds/data-tga"
  "fuzz_wav_effect|16384||$seeds/wav"
  "fuzz_ogg_effect|32768||$seeds/ogg $seeds/data-ogg $here/../tests/sound/fixtures $here/findings"
  "fuzz_music|32768||$seeds/ogg $seeds/data-ogg $here/../tests/sound/fixtures $here/findings"
  "fuzz_script|4096|-dict=$here/script.dict|$here/seeds/script"
  "fuzz_hid_descriptor|4096||$here/seeds/hid"
  "fuzz_preferences|64||$here/seeds/preferences"
)

failed=()
for entry in "${targets[@]}"; do
  IFS='|' read -r name maxlen extra seedDirs <<<"$entry"
  corpus=$build/fuzz-corpus/$name
  artifacts=$build/fuzz-artifacts/$name/
  mkdir -p "$corpus" "$artifacts"
  log=$build/fuzz-artifacts/$name.log
  echo "== $name: ${seconds}s (log $log)"
  # Leak reports must name the function inside the library that lost the block: the Ogg targets
  # (no GL driver, which deadlocks under it) record whole stacks at each allocation.
  asan=detect_leaks=1
  case $name in fuzz_ogg_effect | fuzz_music | fuzz_wav_effect) asan+=:fast_unwind_on_malloc=0 ;; esac
  # shellcheck disable=SC2086
  ASAN_OPTIONS=$asan "$build/$name" -max_total_time="$seconds" -timeout=25 -max_len="$maxlen" \
    -artifact_prefix="$artifacts" -print_final_stats=1 $extra "$corpus" $seedDirs >"$log" 2>&1
  status=$?
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$log" | tr '\n' ' '
  echo
  if [ $status -ne 0 ] || grep -qE 'ERROR: (Address|Leak|Undefined)Sanitizer|runtime error:' "$log"; then
    echo "!! $name failed (status $status):"
    grep -E -m5 'ERROR:|SUMMARY:|runtime error:|Test unit written' "$log"
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: failed: ${failed[*]}"
  exit 1
fi
echo "fuzz: every target ran ${seconds}s without a finding"
