#!/bin/sh
# Builds the release preset's schedule benchmark and runs it.
set -e
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target bench_schedule
build-release/bench/bench_schedule
