#!/usr/bin/env bash
# Compiles the help pages into Quorvel.chm: tools/build-help.sh SOURCE_DIR OUTPUT_DIR.
# Installs chmcmd (Debian fp-utils) when it is missing; nothing else in the build needs it.
# Help viewers read the contents, the index and the full-text search in the code page of the
# file's language (Ukrainian: Windows-1251), so the compiled copy of the pages is converted to
# it; the few characters that code page lacks become character references.
set -euo pipefail

src=$(cd "$1" && pwd)
out=$2

command -v chmcmd >/dev/null || bash "$(dirname "$0")/install-deps.sh" fp-utils

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$src"/. "$work"
for page in "$work"/*.html "$work"/*/*.html "$work"/contents.hhc "$work"/index.hhk; do
  sed -e 's/charset=utf-8/charset=windows-1251/' -e 's/×/\&#215;/g' -e 's/−/\&#8722;/g' "$page" |
    iconv -f UTF-8 -t WINDOWS-1251 > "$page.converted"
  mv "$page.converted" "$page"
done
(cd "$work" && chmcmd --verbosity 1 quorvel.hhp)
mkdir -p "$out"
mv "$work/Quorvel.chm" "$out/Quorvel.chm"
echo "Help file: $out/Quorvel.chm"
