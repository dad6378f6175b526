#!/usr/bin/env bash
# Makes the Windows packages of a built BUILD folder (tools/windows/package.sh BUILD), in BUILD:
# - Quorvel-VERSION-win64.zip, the portable folder: the two programs, the DLLs they load (found
#   by following the import tables, so only those), the windows platform and style plugins,
#   Qt's own translations (translations/), Quorvel.chm beside the program, quorvel-run's manual
#   as text, the licences;
# - Quorvel-VERSION.msi, the installer of the same folder (packaging/windows/quorvel.wxs).
# The help file must be built into BUILD/help first (make package-windows does that).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache_value CMAKE_PROJECT_VERSION)
qt_prefix=$(cd "$(cache_value Qt6_DIR)/../../.." && pwd)
qt_version=$(sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' "$qt_prefix/lib/cmake/Qt6/Qt6ConfigVersionImpl.cmake")
IFS=';' read -r -a runtime_dirs <<<"$(cache_value QUORVEL_RUNTIME_DIRS)"
search_dirs=("$qt_prefix/bin" "${runtime_dirs[@]}")
objdump=x86_64-w64-mingw32-objdump

name=Quorvel-$version-win64
stage=$build/package/$name
rm -rf "$build/package"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/licenses"

cp "$build/app/Quorvel.exe" "$build/cli/quorvel-run.exe" "$stage/"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp "$build/help/Quorvel.chm" "$stage/"
cp -r "$build/app/translations" "$stage/"

# Every DLL an executable or a plugin imports that is not part of Windows, and the DLLs those
# import, until nothing new turns up. Windows' own DLLs are in none of the search folders.
pending=("$stage"/*.exe "$stage"/platforms/*.dll "$stage"/styles/*.dll)
while [ ${#pending[@]} -gt 0 ]; do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  for dll in $("$objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
    [ -e "$stage/$dll" ] && continue
    for dir in "${search_dirs[@]}"; do
      if [ -e "$dir/$dll" ]; then
        cp "$dir/$dll" "$stage/"
        pending+=("$stage/$dll")
        break
      fi
    done
  done
done

# Release programs carry no symbol tables; the MinGW runtime DLLs come with theirs.
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll

# The manual as plain text (it is ASCII), unhyphenated, with the CR LF line ends Windows expects.
groff -man -rHY=0 -Tascii -P-cbou "$root/cli/quorvel-run.1" | sed 's/$/\r/' >"$stage/quorvel-run.txt"

cat >"$stage/LICENSE.txt" <<TEXT
Quorvel $version
Copyright (c) The Quorvel developers. All rights reserved.

This folder also holds, unchanged, parts of these programs, each under its own licence:
- Qt $qt_version (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll and the plugins), built from the
  Debian source package qt6-base, and its translations (translations/, from Debian's
  qt6-translations-l10n), under the GNU Lesser General Public License version 3
  (licenses/LGPL-3.txt, licenses/GPL-3.txt). Its copyright notices, those of the libraries it
  bundles included, are in licenses/Qt.txt.
- The GCC runtime libraries (libstdc++-6.dll, libgcc_s_seh-1.dll) under the GNU General Public
  License version 3 with the GCC Runtime Library Exception (licenses/GCC.txt).
- The MinGW-w64 threads library (libwinpthread-1.dll) (licenses/MinGW-w64.txt).
TEXT
sed -i 's/$/\r/' "$stage/LICENSE.txt"
cp /usr/share/common-licenses/LGPL-3 "$stage/licenses/LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$stage/licenses/GPL-3.txt"
cp /usr/share/doc/libqt6core6/copyright "$stage/licenses/Qt.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/GCC.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licenses/MinGW-w64.txt"

# The same bytes in every build of the same files: fixed times, sorted names.
find "$stage" -exec touch -d '2000-01-01 00:00:00 UTC' {} +
rm -f "$build/$name.zip"
(cd "$build/package" && find "$name" | LC_ALL=C sort | zip -q -X -D "$build/$name.zip" -@)

# The installer: everything but the program file, which the .wxs holds with its shortcut.
find "$stage" -mindepth 1 ! -path "$stage/Quorvel.exe" | LC_ALL=C sort |
  wixl-heat --prefix "$stage/" --directory-ref INSTALLDIR --component-group PortableFolder \
    --var var.SourceDir --win64 >"$build/package/portable-folder.wxs"
# wixl takes the files' names relative to the folder it runs in.
cp "$build/app/quorvel.ico" "$build/package/"
(cd "$stage" && wixl --arch x64 -D SourceDir=. -D IconFile=../quorvel.ico -D Version="$version" -D Win64=yes \
  -o "$build/Quorvel-$version.msi" "$root/packaging/windows/quorvel.wxs" \
  "$build/package/portable-folder.wxs")

ls -l "$build/$name.zip" "$build/Quorvel-$version.msi"
