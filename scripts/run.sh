#!/usr/bin/env bash
# Sets up the machine, builds Tarabus, installs it into the folder `install/`
# of the checkout (or the folder given as the first argument) and starts it.
# The installation folder is the program folder: the users' profiles, logs and
# the error log live in it.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=$(realpath -m "${1:-install}")

scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
cmake --install build --prefix "$prefix"
exec "$prefix/tarabus"
