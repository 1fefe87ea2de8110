#!/usr/bin/env bash
# Installs, with apt-get, whatever Debian packages the build and the tests need that are missing,
# saying in one line how many; apt's own output is shown only when it fails.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang-format clang libclang-rt-14-dev
  libsdl2-dev libgl-dev libegl-dev libstb-dev
  libvorbis-dev libogg-dev
  libgtk-3-dev libudev-dev libx11-dev libxext-dev
  libcairo2-dev libpixman-1-dev fonts-comfortaa
  libfluidsynth-dev fluid-soundfont-gm
  libgtest-dev
  xvfb xauth xdotool openbox wmctrl x11-apps x11-utils xfonts-base weston libdecor-0-plugin-1-cairo
  gettext locales desktop-file-utils appstream man-db
  # the Debian package: make deb, make deb-check
  debhelper dpkg-dev fakeroot lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
apt=($sudo apt-get -o DPkg::Lock::Timeout=600)
log="$(mktemp "${TMPDIR:-/tmp}/pikoro-install-deps.XXXXXX.log")"
# apt's output goes to the log, shown only when it fails.
quietly() {
  if ! "$@" >> "$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "apt-get failed; its whole output is in $log" >&2
    exit 1
  fi
}

# "1 package", "12 packages".
count() { [ "$1" -eq 1 ] && echo "1 $2" || echo "$1 $2s"; }

echo "Reading the package lists for $(count ${#missing[@]} missing package) (apt-get update)..."
quietly "${apt[@]}" update
needed="$(apt-get -s install --no-install-recommends "${missing[@]}" 2> /dev/null |
  grep -c '^Inst ' || true)"
echo "Installing $(count ${#missing[@]} package) ($needed with what they need)..."
quietly "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
rm -f "$log"
