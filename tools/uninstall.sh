#!/bin/bash
# Removes what an install put, as listed in its manifest (cmake's install_manifest.txt: every
# file it put, under DESTDIR when one is set, as it must be here too), then the program's own
# folders (those named pikoro, such as share/pikoro and lib/pikoro) once they are empty. No other
# folder is touched.
set -eu
manifest=${1:?usage: uninstall.sh INSTALL_MANIFEST}
if [ ! -f "$manifest" ]; then
  echo "uninstall: $manifest not found: nothing was installed from this build folder" >&2
  exit 1
fi
destdir=${DESTDIR:-}
destdir=${destdir%/}
# cmake ends the manifest without a newline: its last line counts too.
while IFS= read -r installed || [ -n "$installed" ]; do
  file=$destdir$installed
  if [ -n "$installed" ] && { [ -f "$file" ] || [ -L "$file" ]; }; then
    rm -f -- "$file"
    echo "-- Removed: $file"
  fi
done < "$manifest"
# The deepest folder named pikoro above each file: the emptied folders under it go, and it too.
sed -n 's#^\(.*/pikoro\)/.*#\1#p' "$manifest" | sort -u | while IFS= read -r installed; do
  folder=$destdir$installed
  if [ -d "$folder" ]; then
    find "$folder" -depth -type d -empty -delete
  fi
done
