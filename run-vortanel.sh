#!/usr/bin/env bash
# Installs what is missing, builds, and starts Vortanel.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh --target vortanel quillmer data_files
cd build && exec ./vortanel
