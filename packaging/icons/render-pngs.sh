#!/usr/bin/env bash
# Renders the PNG sizes of the icon from org.example.runbolt.svg. The PNGs are kept in
# the repository, so building Runbolt never needs this; run it after changing the SVG
# (it needs rsvg-convert from librsvg2-bin). The menu entry's icon theme takes every size
# but 24, which only the program's own window icon and its Windows icon use.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert --width "$size" --height "$size" org.example.runbolt.svg \
        --output "${size}x${size}/org.example.runbolt.png"
done
