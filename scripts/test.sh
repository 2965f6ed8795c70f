#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test. The last lines
# printed are CTest's summary; the exit code is non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
