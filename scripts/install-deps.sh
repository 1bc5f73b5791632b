#!/usr/bin/env bash
# install-deps.sh - installs the Debian packages the build and the tests need
# (as root, idempotent): the mingw-w64 cross compiler (both thread models:
# posix for the tests, win32 for the programs), CMake and Ninja,
# GoogleTest's sources, Wine with 32-bit support and its own fonts, Xvfb,
# clang for the native sanitizer build, Chromium for the check of the HTML
# page, and icoutils and libxml2-utils (wrestool and xmllint), which read
# the programs' manifests back.
set -euo pipefail

packages=(cmake ninja-build mingw-w64 g++-mingw-w64-i686-posix g++-mingw-w64-i686-win32
          googletest
          wine wine64 wine32:i386 fonts-wine xvfb x11-apps imagemagick
          clang libclang-rt-14-dev chromium python3 icoutils libxml2-utils)

need_update=0
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
  need_update=1
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if [ $need_update = 1 ] || [ ! -d /var/lib/apt/lists ] || [ -z "$(ls /var/lib/apt/lists 2>/dev/null | grep -i i386 || true)" ]; then
    apt-get update -q
  fi
  if ! apt-get install -y -q "${missing[@]}"; then
    apt-get update -q
    apt-get install -y -q "${missing[@]}"
  fi
fi
