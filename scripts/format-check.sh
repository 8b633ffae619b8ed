#!/usr/bin/env bash
# Fails when a C++ file under src/, tests/, bench/ or tools/ is not laid out as
# .clang-format says. The check runs Debian's clang-format 14 by name: another
# version breaks some lines otherwise, and the tree is formatted with this one.
# To lay a file out: clang-format-14 -i FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests bench tools -name '*.cpp' -o -name '*.h' | sort |
    xargs -P "$(nproc)" -n 50 clang-format-14 --dry-run -Werror ||
    { echo "Format check failed: lay the files above out with clang-format-14 -i." >&2; exit 1; }
echo "Format check passed."
