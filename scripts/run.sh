#!/usr/bin/env bash
# Sets up the machine, builds Tarabus, installs it into the folder `install/`
# of the checkout (or the folder given as the first argument) and starts it.
# The installation folder is the program folder: the users' profiles, logs and
# the error log live in it. Its build folder build-run/ holds only what is
# installed: no tests and no benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=$(realpath -m "${1:-install}")

scripts/setup.sh --run
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build-run
cmake --install build-run --prefix "$prefix"
exec "$prefix/tarabus"
