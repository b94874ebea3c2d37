#!/usr/bin/env bash
# Builds and runs the benchmarks, and prints their ratios. With --small it only shows that they work.
source "$(dirname "$0")/common.sh"

build release kvx_benchmarks
# Interleaving spreads a slow spell of the machine over both sides of a ratio.
build/release/bin/kvx_benchmarks --benchmark_enable_random_interleaving=true "$@"
