#!/usr/bin/env bash
# Formats the sources; with --check, only fails if they are not formatted.
source "$(dirname "$0")/common.sh"

install_packages clang-format git
if [[ ${1:-} == --check ]]; then mode=(--dry-run --Werror); else mode=(-i); fi
git ls-files -z --cached --others --exclude-standard '*.h' '*.cpp' | xargs -0 clang-format "${mode[@]}"
