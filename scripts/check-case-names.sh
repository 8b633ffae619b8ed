#!/usr/bin/env bash
# Fails when a case of a parameterised test is named by its number alone (the
# name GoogleTest gives when the suite has no name function) in one of the given
# test programs, or by a dump of its bytes in ctest's list of the build folder
# given first, so that a failure in a list of test names always says which case
# it was. A suite gets a name function built from each case's own fields
# (tests/support/case_names.h).
#
#   check-case-names.sh BUILD_DIR TEST_PROGRAM...
set -euo pipefail
build_dir=$1
shift
status=0
for program in "$@"; do
    listing=$("$program" --gtest_list_tests) || { echo "$program: cannot list its tests" >&2; exit 1; }
    # A suite's line starts at the margin; a case's line is indented, and a
    # parameterised case's line (TEST_NAME/CASE_NAME) ends in a comment with
    # its value.
    unnamed=$(awk '/^[^ ]/ { suite = $1; next }
                   /# GetParam\(\) = / { n = split($1, part, "/"); if (part[n] ~ /^[0-9]+$/) print "  " suite $1 }' \
        <<<"$listing")
    if [ -n "$unnamed" ]; then
        echo "$(basename "$program"): parameterised cases named by their number, not by what they hold:"
        echo "$unnamed"
        status=1
    fi
done
dumped=$(cd "$build_dir" && ctest -N | grep -E "byte ?object" || true)
if [ -n "$dumped" ]; then
    echo "ctest names cases by a dump of their bytes:"
    echo "$dumped"
    status=1
fi
exit $status
