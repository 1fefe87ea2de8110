#!/usr/bin/env bash
# Builds the Debian package from this tree: `tools/deb-build.sh OUT` copies the tree (its files
# known to git, committed or not, when it is a git checkout) into OUT/pikoro-VERSION, runs
# dpkg-buildpackage there, offline when the network can be cut off, and leaves
# OUT/pikoro_VERSION_ARCH.deb (and no other package of an earlier build). The log is OUT/build.log.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:?usage: deb-build.sh OUT}" && cd "$1" && pwd)"
jobs="${JOBS:-$(nproc)}"

cmake -DSOURCE_DIR="$root" -P "$root/tools/changelog-version.cmake"
version="$(sed -n '1s/^pikoro (\([^)]*\)).*/\1/p' "$root/debian/changelog")"
deb="$out/pikoro_${version}_$(dpkg --print-architecture).deb"

tree="$out/pikoro-$version"
rm -rf "$tree" "$out"/pikoro[_-]*.deb "$out"/pikoro_*.changes "$out"/pikoro_*.buildinfo
mkdir -p "$tree"
if git -C "$root" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar -c --null -T - | tar -x -C "$tree")
else
  (cd "$root" && tar -c --exclude='./build*' --exclude=./.git . | tar -x -C "$tree")
fi

# No network for the build where it can be taken away (root, or unprivileged namespaces).
offline=()
unshare -n true 2> /dev/null && offline=(unshare -n)
echo "Building the Debian package pikoro $version (log in $out/build.log)..."
if ! (cd "$tree" && "${offline[@]}" dpkg-buildpackage -us -uc -b -j"$jobs") \
  > "$out/build.log" 2>&1; then
  tail -n 40 "$out/build.log" >&2
  echo "The package build failed: see $out/build.log" >&2
  exit 1
fi
rm -rf "$tree"
echo "Built $deb"
