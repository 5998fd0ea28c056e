#!/usr/bin/env bash
# Shared by ./run and ./test: installs what is missing, then configures and builds.
set -euo pipefail

zrvk_packages=(cmake g++ clang libclang-rt-14-dev ninja-build libgtest-dev googletest
               pkg-config libgtk-3-dev console-data xvfb xdotool openbox x11-utils
               imagemagick)

zrvk_install_missing() {
  local missing=()
  for package in "${zrvk_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
      "${missing[@]}" >/dev/null
  fi
}

# zrvk_build DIR [cmake options...]
zrvk_build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
}
