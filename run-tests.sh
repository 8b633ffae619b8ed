#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then runs the same test
# programs built with the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
# The layout of the sources first: it takes seconds and names the file.
scripts/format-check.sh
# A warning fails the test run, as it fails CI.
VORTANEL_WERROR=ON scripts/build.sh
(
  export QT_QPA_PLATFORM=offscreen
  # The typed-values matrix (some fifteen hundred forked children) runs once, in
  # the sanitized pass below, which checks all that it checks here and more.
  cd build && ctest --output-on-failure -j"$(nproc)" -E '^EveryBox/TypedValues[.]'
)
scripts/sanitized-tests.sh
