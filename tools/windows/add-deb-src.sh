#!/usr/bin/env bash
# Makes `apt-get source` work: every active deb822 stanza of Debian's own archive (signed with
# Debian's archive keyring) is added again as deb-src, and so is every `deb` line of
# /etc/apt/sources.list, so the sources come from the mirror this machine already uses and no
# mirror is named here. Does nothing when a deb-src entry exists already.
set -euo pipefail

out=/etc/apt/sources.list.d/quorvel-deb-src.sources
legacy=/etc/apt/sources.list.d/quorvel-deb-src.list
shopt -s nullglob

if grep -qsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/*.sources \
  /etc/apt/sources.list.d/*.list; then
  exit 0
fi

# deb822: one stanza per blank-line-separated block.
for f in /etc/apt/sources.list.d/*.sources; do
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /(^|\n)Types:[ \t]*deb([ \t]|\n|$)/ && /(^|\n)Suites:/ && /keyrings\/debian-archive/ {
         sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print
       }' "$f"
done >"$out.tmp"

# One-line format.
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list >"$legacy.tmp"
  if [ -s "$legacy.tmp" ]; then mv "$legacy.tmp" "$legacy"; else rm -f "$legacy.tmp"; fi
fi

if [ -s "$out.tmp" ]; then mv "$out.tmp" "$out"; else rm -f "$out.tmp"; fi
if [ ! -f "$out" ] && [ ! -f "$legacy" ]; then
  echo "No Debian archive entry found in the apt configuration to derive a deb-src entry from" >&2
  exit 1
fi
apt-get update
