#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The suite's runner (vornel_ctest of scripts/setup.sh) fails a run in which a test was skipped,
# since in scripts/test and CI every test must run: run over a tiny project of one passing and
# one skipped test, it must fail and say so; over the passing test alone it must pass.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/setup.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# project NAME SKIPPED: a project of one passing test, and a skipped one where SKIPPED is 1.
project() {
    mkdir -p "$work/$1"
    cat >"$work/$1/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project($1 NONE)
enable_testing()
add_test(NAME passes COMMAND \${CMAKE_COMMAND} -E true)
if($2)
    add_test(NAME skipped COMMAND \${CMAKE_COMMAND} -E false)
    set_tests_properties(skipped PROPERTIES SKIP_RETURN_CODE 1)
endif()
CMAKE
    cmake -S "$work/$1" -B "$work/$1/build" >/dev/null
}

project with_skip 1
project without_skip 0
if vornel_ctest "$work/with_skip/build" >"$work/with_skip.log" 2>&1; then
    cat "$work/with_skip.log"
    echo "the runner passed a run in which a test was skipped" >&2
    exit 1
fi
grep -q 'skipped tests' "$work/with_skip.log" ||
    { cat "$work/with_skip.log"; echo "the runner failed without saying a test was skipped" >&2; exit 1; }
vornel_ctest "$work/without_skip/build" >"$work/without_skip.log" 2>&1 ||
    { cat "$work/without_skip.log"; echo "the runner failed a run of passing tests" >&2; exit 1; }
echo "the runner fails a run with a skipped test, and passes one without"
