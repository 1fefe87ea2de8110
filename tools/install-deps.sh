#!/usr/bin/env bash
# Installs, with apt-get, whatever Debian packages the build and the tests need that are missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang-format clang libclang-rt-14-dev
  libsdl2-dev libgl-dev libegl-dev libstb-dev
  libvorbis-dev libogg-dev
  libgtk-3-dev libudev-dev libx11-dev libxext-dev
  libcairo2-dev fonts-comfortaa
  libfluidsynth-dev fluid-soundfont-gm
  libgtest-dev
  xvfb xauth xdotool openbox wmctrl x11-apps x11-utils xfonts-base weston libdecor-0-plugin-1-cairo
  gettext locales desktop-file-utils appstream man-db
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
$sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
