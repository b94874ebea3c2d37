#!/usr/bin/env bash
# Runs clang-tidy over the library, the stand-ins and the examples.
source "$(dirname "$0")/common.sh"

install_packages clang-tidy git
build release kvx_proto
git ls-files -z 'src/*.cpp' 'platform/*.cpp' 'examples/*.cpp' |
    xargs -0 -n 1 -P "$(nproc)" clang-tidy -p build/release --quiet 2>&1 |
    { grep -v ' generated\.$' || true; }
