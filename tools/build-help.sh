#!/usr/bin/env bash
# Compiles the help pages into Quorvel.chm: tools/build-help.sh SOURCE_DIR OUTPUT_DIR.
# Installs chmcmd (Debian fp-utils) when it is missing; nothing else in the build needs it.
# The pages stay UTF-8, as they declare; the contents and the index are read by help viewers
# in the code page of the file's language (Ukrainian: Windows-1251), so they are converted.
set -euo pipefail

src=$(cd "$1" && pwd)
out=$2

if ! command -v chmcmd >/dev/null; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "chmcmd is missing. Run as root: apt-get update && apt-get install -y --no-install-recommends fp-utils" >&2
    exit 1
  fi
  echo "Installing: fp-utils"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends fp-utils
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$src"/. "$work"
for sitemap in contents.hhc index.hhk; do
  sed 's/charset=utf-8/charset=windows-1251/' "$src/$sitemap" | iconv -f UTF-8 -t WINDOWS-1251 > "$work/$sitemap"
done
(cd "$work" && chmcmd --verbosity 1 quorvel.hhp)
mkdir -p "$out"
mv "$work/Quorvel.chm" "$out/Quorvel.chm"
echo "Help file: $out/Quorvel.chm"
