#!/usr/bin/env bash
# Installs the Debian packages that are missing: with "package", only those
# that building the programs and their Debian package needs
# (scripts/make-package.sh); without, also those that running and testing need.
# Only these and what they depend on: the packages they merely recommend
# (a desktop's services, drivers, codecs) are not installed.
set -euo pipefail
# Building the programs and making the package (dpkg-shlibdeps of dpkg-dev
# finds the package's dependencies, file tells CPack the programs apart).
build=(cmake ninja-build g++ qt6-base-dev libgl-dev libxcb1-dev libsqlite3-dev libhowardhinnant-date-dev
       dpkg-dev file)
# Running the programs from the build (the package depends on these), building
# and running the tests and the benchmarks, checking the layout, and the
# package check; locales for the test that compiles a locale with a decimal
# comma where none is installed; openbox for the test of a refusal to start on
# an X server with a window manager.
everything=("${build[@]}" pkg-config ccache tzdata qt6-translations-l10n fonts-dejavu-core fonts-dejavu-extra hicolor-icon-theme
            libgtest-dev libgmock-dev libbenchmark-dev libswe-dev swe-basic-data clang-format-14
            python3 python3-clang-14 python3-debian liblzma-dev poppler-utils nodejs
            lintian desktop-file-utils xvfb xauth xdotool openbox locales)
case "${1:-}" in
  package) packages=("${build[@]}") ;;
  "") packages=("${everything[@]}") ;;
  *) echo "usage: $0 [package]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    cat >&2 <<END
$0: these Debian packages are missing: ${missing[*]}
Installing them takes the rights of root, and this system has no sudo. Either
  - run the same command as root: "su -", then "cd $PWD" and the command again;
  - or, as root, install sudo ("apt-get install sudo"), add your user to the
    group sudo ("usermod -aG sudo $(id -un)"), log in again and run the command;
  - or, as root, install the packages yourself and run the command again:
      apt-get install --no-install-recommends ${missing[*]}
END
    exit 1
  fi
  sudo="sudo"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
