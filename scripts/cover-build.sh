#!/usr/bin/env bash
# Builds the measuring build of the corpus of births into build-cover/: the
# reading code, headers included, with the condition probe compiled in (CMake
# option VORTANEL_CONDITION_PROBE, tools/probe_compile.py, which reads the code
# with libclang: python3-clang-14), the program that measures with it
# (build-cover/corpus_measure, tools/corpus_measure/) and the corpus test
# program, which names the lines of the reading code (build-cover/tests_corpus
# --condition-lines). tools/corpus_pick.py runs this first.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/build-folder.sh
own_build_folder build-cover
cmake -S . -B build-cover -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTANEL_CONDITION_PROBE=ON \
      -DVORTANEL_BENCH=OFF >/dev/null
cmake --build build-cover --target corpus_measure tests_corpus "$@"
