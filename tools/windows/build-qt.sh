#!/usr/bin/env bash
# Builds Qt 6 (Core, Gui, Widgets, Test, the windows and offscreen platform plugins, the styles)
# and googletest for Windows x64 from Debian's source packages, into CACHE (default
# /var/cache/quorvel-windows), outside any work tree. Each prefix holds a stamp of the exact
# configuration it was built with; a prefix whose stamp matches is reused as it is.
# Usage: tools/windows/build-qt.sh [PREFIXES.cmake]: writes there the CMake initial cache that
# points a build at both prefixes (cmake -C PREFIXES.cmake).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/../../cmake/mingw-w64-x86_64.cmake
cache=${QUORVEL_WINDOWS_CACHE:-/var/cache/quorvel-windows}
jobs=${QT_JOBS:-10}

# The host's Qt provides moc, rcc and uic; the source must be the same version.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
gtest_version=$(dpkg-query -W -f='${Version}' googletest)
compiler_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
host_cmake_dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
qt_prefix=$cache/qt6-${qt_version%%+*}-mingw64
gtest_prefix=$cache/googletest-${gtest_version%%-*}-mingw64

qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir"
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DFEATURE_tabletevent=OFF # wintab.h is not in Debian's source
  -DFEATURE_opengl_dynamic=ON # the windows plugin does not compile with OpenGL off
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_direct2d=OFF
  -DFEATURE_directwrite3=OFF # its font database is built into QtGui only with Direct2D
  -DFEATURE_jpeg=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_zstd=OFF
  -DFEATURE_pkg_config=OFF
  -DFEATURE_openssl=OFF
)
gtest_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -Dgtest_disable_pthreads=OFF
)

stamp_of() { # name version options...
  printf '%s\n' "$@" "compiler=$compiler_version" "toolchain=$(sha256sum <"$toolchain" | cut -d' ' -f1)"
}

up_to_date() { # prefix stamp-text
  [ -f "$1/quorvel-stamp.txt" ] && [ "$(cat "$1/quorvel-stamp.txt")" = "$2" ]
}

build_with_cmake() { # source prefix log options...
  local src=$1 prefix=$2 log=$3
  shift 3
  rm -rf "$prefix" "$src/build-mingw64"
  echo "Building $(basename "$prefix") (log: $log)"
  {
    cmake -S "$src" -B "$src/build-mingw64" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_INSTALL_PREFIX="$prefix" "$@" &&
      cmake --build "$src/build-mingw64" -j "$jobs" &&
      cmake --install "$src/build-mingw64"
  } >"$log" 2>&1 || {
    tail -40 "$log" >&2
    exit 1
  }
}

mkdir -p "$cache/src"

qt_stamp=$(stamp_of qt6-base "$qt_version" "${qt_options[@]}")
if ! up_to_date "$qt_prefix" "$qt_stamp"; then
  bash "$here/add-deb-src.sh"
  rm -rf "$cache/src/qt6-base"
  (cd "$cache/src" && apt-get source -q --download-only "qt6-base=$qt_version" >/dev/null 2>&1 &&
    dpkg-source -x "qt6-base_$qt_version.dsc" qt6-base >/dev/null)
  build_with_cmake "$cache/src/qt6-base" "$qt_prefix" "$cache/qt6-base-build.log" "${qt_options[@]}"
  printf '%s\n' "$qt_stamp" >"$qt_prefix/quorvel-stamp.txt"
  rm -rf "$cache/src"/qt6-base*
fi

gtest_stamp=$(stamp_of googletest "$gtest_version" "${gtest_options[@]}")
if ! up_to_date "$gtest_prefix" "$gtest_stamp"; then
  rm -rf "$cache/src/googletest"
  cp -r /usr/src/googletest "$cache/src/googletest"
  build_with_cmake "$cache/src/googletest" "$gtest_prefix" "$cache/googletest-build.log" \
    "${gtest_options[@]}"
  printf '%s\n' "$gtest_stamp" >"$gtest_prefix/quorvel-stamp.txt"
  rm -rf "$cache/src/googletest"
fi

if [ $# -ge 1 ]; then
  mkdir -p "$(dirname "$1")"
  cat >"$1" <<CACHE
set(CMAKE_PREFIX_PATH "$qt_prefix;$gtest_prefix" CACHE PATH "Qt and googletest for Windows")
set(QT_HOST_PATH /usr CACHE PATH "The host's Qt, whose moc, rcc and uic the build runs")
set(QT_HOST_PATH_CMAKE_DIR "$host_cmake_dir" CACHE PATH "Its CMake packages")
CACHE
fi
