#!/usr/bin/env bash
# Checks the Debian package end to end on this machine: `tools/deb-check.sh OUT` builds it into
# OUT (tools/deb-build.sh), has lintian find no error in it, installs it with apt-get, starts the
# installed program the way the application menu does (the Exec line of its desktop entry),
# headless into a game with sound and in a real window under Xvfb and openbox, then purges it and
# checks that none of its files is left. It
# installs to the system, so it never runs beside the test suite; without the packaging tools it
# says so and does nothing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:?usage: deb-check.sh OUT}" && cd "$1" && pwd)"
start=$SECONDS

for tool in dpkg-buildpackage dh lintian apt-get; do
  if ! command -v "$tool" > /dev/null; then
    echo "Skipping the Debian package check: $tool is not installed" \
      "(tools/install-deps.sh installs it)"
    exit 0
  fi
done
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! sudo -n true 2> /dev/null; then
    echo "Skipping the Debian package check: it installs the package, which needs root or sudo"
    exit 0
  fi
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
apt=($sudo apt-get -o DPkg::Lock::Timeout=600 -y -q)
purge() { "${apt[@]}" purge pikoro > "$out/purge.log" 2>&1; }
# A package left by an earlier check that was killed, or installed by hand, would hide what this
# one installs and leaves.
if dpkg-query -W -f='${Status}' pikoro 2> /dev/null | grep -q -E 'installed|config-files'; then
  echo "Purging the pikoro package installed already, to check a fresh one..."
  purge || { cat "$out/purge.log" >&2; exit 1; }
fi

bash "$root/tools/deb-build.sh" "$out"
deb="$(ls "$out"/pikoro_*.deb)"

echo "Checking the package with lintian..."
lintian_status=0
lintian --fail-on error "$deb" > "$out/lintian.log" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$out/lintian.log" || true
if [ "$lintian_status" -ne 0 ]; then
  echo "lintian found errors in $deb" >&2
  exit 1
fi

trap 'dpkg-query -W pikoro > /dev/null 2>&1 && purge' EXIT

echo "Installing $(basename "$deb") with apt-get..."
if ! "${apt[@]}" install --no-install-recommends "$deb" > "$out/install.log" 2>&1; then
  # The package lists may be older than the dependencies: read them again once.
  "${apt[@]}" update > /dev/null 2>&1 || true
  if ! "${apt[@]}" install --no-install-recommends "$deb" > "$out/install.log" 2>&1; then
    cat "$out/install.log" >&2
    exit 1
  fi
fi
dpkg -L pikoro | sort > "$out/files.txt"

# Every library the program and its window module need is found.
games="$(dpkg -L pikoro | grep -E '^/usr/(games|bin)/pikoro$')"
module="$(dpkg -L pikoro | grep '/pikoro-interface\.so$')"
if ldd "$games" "$module" | grep 'not found'; then
  echo "The installed program needs libraries that its dependencies do not bring" >&2
  exit 1
fi

# The menu entry's command, on a desktop session's PATH, in a folder of its own.
entry="$(dpkg -L pikoro | grep '/usr/share/applications/.*\.desktop$')"
command="$(sed -n 's/^Exec=//p' "$entry" | sed 's/ %[fFuUdDnNickvm]//g')"
run="$(mktemp -d)"
mkdir -m 700 "$run/runtime"
printf 'at 0 mouse 320 240\nat 90 capture %s/game.png\nat 91 quit\n' "$run" > "$run/script.txt"
found="$(env PATH=/usr/local/bin:/usr/bin:/bin:/usr/games sh -c "command -v ${command%% *}")"
[ "$found" = "$games" ] || { echo "The menu entry starts $found, not $games" >&2; exit 1; }
echo "Playing the installed program as its menu entry starts it ($command)..."
status=0
(cd "$run" && env PATH=/usr/local/bin:/usr/bin:/bin:/usr/games HOME="$run" \
  XDG_RUNTIME_DIR="$run/runtime" XDG_CONFIG_HOME="$run/config" \
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
  LIBGL_ALWAYS_SOFTWARE=1 sh -c "$command --no-launcher --window --deterministic --launch memory \
    --script script.txt --audio-out sound.wav" > "$run/run.log" 2>&1) || status=$?
if [ "$status" -ne 0 ]; then
  cat "$run/run.log" >&2
  echo "The installed program ended with status $status" >&2
  exit 1
fi
# A 640 x 480 PNG frame, and sound that is not all silence.
size="$(od -An -tu1 -j16 -N8 "$run/game.png" 2> /dev/null | tr -s ' ')"
if [ "$size" != " 0 0 2 128 0 0 1 224" ]; then
  echo "The installed program did not capture a 640 x 480 frame (size bytes:$size)" >&2
  exit 1
fi
if [ "$(od -An -tx1 -j44 "$run/sound.wav" | grep -c '[1-9a-f]')" -eq 0 ]; then
  echo "The installed program played no sound" >&2
  exit 1
fi

# The real path: the menu entry's plain command on a private X display with a window manager
# opens the launcher window (its module loaded from the package's library folder); Enter plays,
# the game's window is shown, and Ctrl+Q quits with status 0.
echo "Playing it again in a real window on a private X display..."
(cd "$run" && exec Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$run/display" \
  > "$run/xvfb.log" 2>&1) &
xvfb=$!
for _ in $(seq 600); do [ -s "$run/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$run/display")"
openbox --sm-disable > "$run/openbox.log" 2>&1 &
wm=$!
stop_x() { kill "$wm" "$xvfb" 2> /dev/null || true; wait "$wm" "$xvfb" 2> /dev/null || true; }
# The first shown window of the program's class whose title is exactly $1, waited for 60 s.
wait_window() {
  for _ in $(seq 300); do
    for id in $(xdotool search --onlyvisible --class pikoro 2> /dev/null); do
      [ "$(xdotool getwindowname "$id" 2> /dev/null)" = "$1" ] && echo "$id" && return 0
    done
    sleep 0.2
  done
  return 1
}
(cd "$run" && exec env PATH=/usr/local/bin:/usr/bin:/bin:/usr/games XDG_RUNTIME_DIR="$run/runtime" \
  SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
  sh -c "exec $command" > "$run/window.log" 2>&1) &
program=$!
launcher="$(wait_window 'Pikoro: ready to play?' || true)"
[ -n "$launcher" ] && xdotool windowactivate --sync "$launcher" key Return
game="$(wait_window Pikoro || true)"
[ -n "$game" ] && xdotool windowactivate --sync "$game" key ctrl+q
status=0
timeout 60 tail --pid="$program" -f /dev/null || kill "$program" 2> /dev/null || true
wait "$program" || status=$?
stop_x
if [ -z "$launcher" ] || [ -z "$game" ] || [ "$status" -ne 0 ]; then
  cat "$run/window.log" >&2
  echo "In a real window: launcher ${launcher:-never shown}, game ${game:-never shown}," \
    "status $status" >&2
  exit 1
fi
rm -rf "$run"

echo "Purging the package..."
purge || { cat "$out/purge.log" >&2; exit 1; }
if dpkg-query -W -f='${Status}' pikoro 2> /dev/null | grep -q -E 'installed|config-files'; then
  echo "pikoro is still installed after the purge" >&2
  exit 1
fi
# Nothing the package installed is left: no file, and no folder that no other package owns.
left=0
while IFS= read -r path; do
  [ "$path" = "/." ] && continue
  if [ -e "$path" ] || [ -L "$path" ]; then
    if [ ! -d "$path" ] || ! dpkg -S "$path" > /dev/null 2>&1; then
      echo "left behind: $path" >&2
      left=1
    fi
  fi
done < "$out/files.txt"
[ "$left" -eq 0 ] || exit 1
echo "The Debian package builds, installs, plays and purges cleanly ($((SECONDS - start)) s)"
