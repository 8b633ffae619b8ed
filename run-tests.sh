#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then runs the same test
# programs built with the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
# What the tests write into build/ stays the sources' owner's too.
. scripts/build-folder.sh
own_build_folder build
scripts/install-deps.sh
# The layout of the sources first: it takes seconds and names the file.
scripts/format-check.sh
# A warning fails the test run, as it fails CI.
VORTANEL_WERROR=ON scripts/build.sh
(
  export QT_QPA_PLATFORM=offscreen
  # The long runs, labelled "exhaustive" (the typed-values matrix, some fifteen
  # hundred forked children, and the whole corpus of births; here the corpus's
  # births of every run and those of a changed line), run once, in the
  # sanitized pass below, which checks all that they check here and more.
  cd build && ctest --output-on-failure -j"$(nproc)" -LE exhaustive
)
# The Debian package made from the same build, installed into a scratch root
# and used there as a user would.
scripts/package-check.sh
scripts/sanitized-tests.sh
