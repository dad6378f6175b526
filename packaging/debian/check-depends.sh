#!/usr/bin/env bash
# Fails when a .deb's Depends leave out a package that provides a library one of its programs
# needs: such a package installs and then its programs cannot start. For each library a program
# names, some package that holds it on this system must be in Depends.
# packaging/debian/check-depends.sh DEB
set -euo pipefail

deb=$1
contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"

# The package names of Depends, alternatives and version bounds left out.
depends=$(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed -e 's/(.*)//' -e 's/:any//' | tr -d ' ')

missing=0
while IFS= read -r -d '' file; do
  readelf -h "$file" >/dev/null 2>&1 || continue
  for library in $(readelf -d "$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    providers=$(dpkg-query -S "*/$library" 2>/dev/null | sed 's/: .*//' | tr ',' '\n' |
                sed -e 's/:.*//' -e 's/^ *//' | sort -u)
    if [ -z "$providers" ]; then
      echo "check-depends: no installed package holds $library, needed by ${file#"$contents"/}" >&2
      missing=1
    elif ! grep -qxFf <(echo "$providers") <(echo "$depends"); then
      echo "check-depends: Depends name none of $(echo $providers) (for $library, needed by" \
           "${file#"$contents"/})" >&2
      missing=1
    fi
  done
done < <(find "$contents" -type f -print0)

if [ "$missing" -ne 0 ]; then
  command -v dpkg-shlibdeps >/dev/null ||
    echo "check-depends: dpkg-shlibdeps (Debian package dpkg-dev) is missing; it computes them" >&2
  exit 1
fi
