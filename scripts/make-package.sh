#!/usr/bin/env bash
# Installs what building the package needs, when missing, builds both programs
# into build-package/ (the programs alone: no tests, no benchmarks) and makes
# the Debian package build-package/vortanel_<version>_<architecture>.deb from
# them; the version is that of the top entry of packaging/changelog.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/build-folder.sh
own_build_folder build-package
scripts/install-deps.sh package
# As many compiler jobs as the machine has processors, but no more than its
# memory holds: the largest compile of the programs took some 360 MB, so each
# job is given 512 MB of the memory available now. CMAKE_BUILD_PARALLEL_LEVEL,
# when set, decides instead.
if [ -z "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ]; then
  available_kb=$(awk '$1 == "MemAvailable:" {print $2}' /proc/meminfo)
  jobs=$((available_kb / (512 * 1024)))
  cores=$(nproc)
  ((jobs <= cores)) || jobs=$cores
  ((jobs >= 1)) || jobs=1
  export CMAKE_BUILD_PARALLEL_LEVEL=$jobs
fi
# VORTANEL_WERROR=ON (the package check sets it) makes every compiler warning an
# error, as in the tests' build.
werror=()
[ -n "${VORTANEL_WERROR:-}" ] && werror=("-DVORTANEL_WERROR=$VORTANEL_WERROR")
# Where ccache is installed, the compiles may take its results from the tests'
# build of the same sources (build/), whose folder they differ by only in the
# debug information, which the package's programs are stripped of.
export CCACHE_NOHASHDIR=true
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTANEL_TESTS=OFF -DVORTANEL_BENCH=OFF \
  "${werror[@]}" >/dev/null
cmake --build build-package --target vortanel quillmer data_files
cd build-package
rm -f vortanel_*.deb
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log >&2; exit 1; }
ls "$PWD"/vortanel_*.deb
