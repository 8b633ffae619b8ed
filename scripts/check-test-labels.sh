#!/usr/bin/env bash
# Fails when ctest's everyday pass (`ctest -LE exhaustive`) of the build folder
# still lists a case that the label "exhaustive" is for (its name matches
# PATTERN), or when no case carries the label at all.
#
#   check-test-labels.sh BUILD_DIR PATTERN
set -euo pipefail
cd "$1"
names() { ctest -N "$@" | sed -n 's/^ *Test *#[0-9]*: //p'; }
left=$(names -LE exhaustive | grep -E "$2" || true)
if [ -n "$left" ]; then
    echo "cases that the everyday pass runs, though they are long runs:"
    echo "$left"
    exit 1
fi
labelled=$(names -L exhaustive | wc -l)
if [ "$labelled" -eq 0 ]; then
    echo "no case carries the label exhaustive"
    exit 1
fi
echo "$labelled cases labelled exhaustive"
