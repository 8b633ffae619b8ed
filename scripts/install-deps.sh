#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when missing.
set -euo pipefail
packages=(cmake ninja-build g++ ccache pkg-config qt6-base-dev qt6-translations-l10n libgl-dev libxcb1-dev libsqlite3-dev libhowardhinnant-date-dev tzdata
          libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
          libswe-dev swe-basic-data clang-format-14 python3 python3-clang-14 liblzma-dev poppler-utils
          dpkg-dev file lintian desktop-file-utils xvfb xauth xdotool)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
