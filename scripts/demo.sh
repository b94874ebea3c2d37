#!/usr/bin/env bash
# Installs what is missing, builds, writes the sample model as a local payload and reads it back.
source "$(dirname "$0")/common.sh"

build release write_exchange read_exchange >&2

bin=build/release/bin
sample=build/release/demo
rm -rf "$sample"

echo "== Writing the sample to $sample"
"$bin/write_exchange" "$sample"

echo "== Reading it from disk"
"$bin/read_exchange" "$sample/output.payload.json"
