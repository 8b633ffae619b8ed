#!/usr/bin/env bash
# Installs what is missing, builds, and starts Vortanel. The program works in
# the user's folder: $VORTANEL_HOME when set, else ~/Vortanel.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh --target vortanel quillmer data_files
exec build/vortanel "$@"
