#!/usr/bin/env bash
# Configures and builds everything into build/. VORTANEL_WERROR=ON (the test
# command sets it) makes every compiler warning an error; unset, build/ keeps
# whatever it was configured with.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/build-folder.sh
own_build_folder build
werror=()
[ -n "${VORTANEL_WERROR:-}" ] && werror=("-DVORTANEL_WERROR=$VORTANEL_WERROR")
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${werror[@]}" >/dev/null
cmake --build build "$@"
