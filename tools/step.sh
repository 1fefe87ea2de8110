#!/usr/bin/env bash
# One step of the set-up in one line: `step.sh LOG MESSAGE [--when TEXT SAYING] COMMAND...` prints
# MESSAGE, runs COMMAND with its output appended to LOG, prints SAYING the first time a line of
# that output contains TEXT, passes on the compiler's warnings, and shows the end of LOG when
# COMMAND fails. With VERBOSE=1 the output is shown as it comes instead.
set -uo pipefail
log="$1"
message="$2"
shift 2
when=""
saying=""
if [ "${1:-}" = "--when" ]; then
  when="$2"
  saying="$3"
  shift 3
fi

echo "$message"
if [ -n "${VERBOSE:-}" ] && [ "${VERBOSE}" != 0 ]; then
  exec "$@"
fi
mkdir -p "$(dirname "$log")"
# A log that has grown past 10 MB over many runs starts afresh.
if [ -f "$log" ] && [ "$(stat -c %s "$log")" -gt 10000000 ]; then
  : > "$log"
fi
printf '\n== %s (%s)\n' "$message" "$(date '+%F %T')" >> "$log"
"$@" 2>&1 | while IFS= read -r line; do
  printf '%s\n' "$line" >> "$log"
  if [[ "$line" == *": warning: "* ]]; then
    printf '%s\n' "$line"
  fi
  if [ -n "$when" ] && [[ "$line" == *"$when"* ]]; then
    echo "$saying"
    when=""
  fi
done
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ]; then
  tail -n 40 "$log" >&2
  echo "That step failed (status $status); its whole output is in $log" >&2
fi
exit "$status"
