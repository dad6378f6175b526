#!/usr/bin/env bash
# Renders the program icon's PNG sizes from its SVG into the icon theme folders under
# packaging/icons/hicolor. The PNGs are committed, so the build never needs the renderer; run
# this after a change of the SVG. Installs rsvg-convert (Debian librsvg2-bin) when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

command -v rsvg-convert >/dev/null || bash tools/install-deps.sh librsvg2-bin

icons=packaging/icons/hicolor
svg=$icons/scalable/apps/org.example.quorvel.svg
# Only whole multiples of the SVG's 16-unit grid: other sizes come from the scalable icon.
for size in 16 32 48 64 128 256; do
  mkdir -p "$icons/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "$svg" -o "$icons/${size}x${size}/apps/org.example.quorvel.png"
done
