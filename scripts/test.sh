#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests.
# Usage: scripts/test.sh [release|asan|tsan]
source "$(dirname "$0")/common.sh"

preset=${1:-release}
if [[ $preset == tsan ]]; then
    build tsan threaded_tests
else
    build "$preset"
fi
ctest --preset "$preset" --parallel "$(nproc)"
