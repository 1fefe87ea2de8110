#!/usr/bin/env bash
# `step-test.sh STEP`: runs tools/step.sh on commands that succeed, fail, print a watched line
# twice or a compiler's warning, or run with VERBOSE=1, and checks what it prints, where the
# output goes and its status.
set -uo pipefail
step="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# expect NAME STATUS STDOUT IN_STDERR IN_LOG -- COMMAND...: COMMAND ends with STATUS, prints exactly
# STDOUT, and IN_STDERR (nothing when empty) and IN_LOG (when given) are found where they belong.
expect() {
  local name="$1" status="$2" stdout="$3" stderr="$4" logged="$5"
  shift 6
  local log="$work/$name/setup.log" got=0
  "$@" > "$work/$name.out" 2> "$work/$name.err" || got=$?
  local why=""
  [ "$got" -eq "$status" ] || why="status $got, not $status"
  [ "$(cat "$work/$name.out")" = "$stdout" ] || why="$why; printed: $(cat "$work/$name.out")"
  if [ -z "$stderr" ]; then
    [ ! -s "$work/$name.err" ] || why="$why; on stderr: $(cat "$work/$name.err")"
  elif ! grep -qF -- "$stderr" "$work/$name.err"; then
    why="$why; no '$stderr' on stderr"
  fi
  if [ -n "$logged" ] && ! grep -qF -- "$logged" "$log" 2> /dev/null; then
    why="$why; no '$logged' in the log"
  fi
  if [ -n "$why" ]; then
    echo "$name: ${why#; }"
    failures=$((failures + 1))
  fi
}

out() {
  printf 'compiling a.cpp\nGenerating pictures and sounds\nGenerating pictures and sounds\n'
}
export -f out

expect quiet 0 "Building..." "" "compiling a.cpp" -- \
  bash "$step" "$work/quiet/setup.log" "Building..." bash -c out
expect watched 0 "Building...
Drawing..." "" "compiling a.cpp" -- \
  bash "$step" "$work/watched/setup.log" "Building..." --when "pictures and sounds" "Drawing..." \
  bash -c out
expect warning 0 "Building...
a.cpp:3:5: warning: unused variable 'x'" "" "compiling a.cpp" -- \
  bash "$step" "$work/warning/setup.log" "Building..." \
  bash -c "echo compiling a.cpp; echo \"a.cpp:3:5: warning: unused variable 'x'\""
expect failing 3 "Building..." "its whole output is in $work/failing/setup.log" "" -- \
  bash "$step" "$work/failing/setup.log" "Building..." bash -c 'echo error: a.cpp >&2; exit 3'
expect failing-shown 3 "Building..." "error: a.cpp" "error: a.cpp" -- \
  bash "$step" "$work/failing-shown/setup.log" "Building..." bash -c 'echo error: a.cpp >&2; exit 3'
expect verbose 0 "Building...
compiling a.cpp
Generating pictures and sounds
Generating pictures and sounds" "" "" -- \
  env VERBOSE=1 bash "$step" "$work/verbose/setup.log" "Building..." bash -c out

[ "$failures" -eq 0 ] && echo "every case passed"
exit "$failures"
