#!/usr/bin/env bash
# Installs what is missing, builds both programs into build/ and makes the Debian
# package build/vortanel_<version>_<architecture>.deb from them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh --target vortanel quillmer data_files
cd build
rm -f vortanel_*.deb
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log >&2; exit 1; }
ls "$PWD"/vortanel_*.deb
