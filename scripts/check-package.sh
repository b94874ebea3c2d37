#!/usr/bin/env bash
# Installs the package, moves it, and builds and runs the examples against it as an outside project.
source "$(dirname "$0")/common.sh"

build release
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install build/release --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/moved"
cp -r examples "$work/project"
cmake --log-level=WARNING -G Ninja -S "$work/project" -B "$work/build" -DCMAKE_PREFIX_PATH="$work/moved"
cmake --build "$work/build"

unset LD_LIBRARY_PATH
if ldd "$work/build/read_exchange" | grep -F "$PWD/build"; then
    echo "error: the installed package leads back into the build tree" >&2
    exit 1
fi
"$work/build/write_exchange" "$work/sample"
"$work/build/read_exchange" "$work/sample/output.payload.json" | diff - tests/examples/gearbox.txt
echo "The installed package works."
