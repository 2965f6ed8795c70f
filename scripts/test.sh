#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test: the fuzz targets
# for a bounded time, the whole suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer, the whole suite as packagers build it (Release,
# clang), the suite as it ships inside a Debian 13 root (scripts/debian13.sh,
# with root's rights), and the whole suite as it ships, with the Debian
# package. Every build treats warnings as errors. The last lines printed are
# CTest's summary of the shipping build; the exit code is non-zero when any
# step fails.
#
#   scripts/test.sh          everything
#   scripts/test.sh --quick  only the shipping build and its tests
set -euo pipefail
cd "$(dirname "$0")/.."

quick=false
if [ "${1:-}" = "--quick" ]; then
  quick=true
fi
# TARABUS_JOBS bounds the builds' and the tests' parallel jobs on a shared machine.
jobs=${TARABUS_JOBS:-$(nproc)}
fuzz_seconds=${TARABUS_FUZZ_SECONDS:-20}
strict=(-G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DBUILD_TESTING=ON)
# The package test installs into the system; the shipping build's run does that once.
not_the_package=(-E '^package\.')

scripts/setup.sh

if ! $quick; then
  echo "== fuzz targets, ${fuzz_seconds}s each"
  CC=clang CXX=clang++ cmake -S . -B build-fuzz "${strict[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTARABUS_FUZZ=ON
  cmake --build build-fuzz -j "$jobs"
  scripts/fuzz.sh build-fuzz "$fuzz_seconds"

  echo "== the suite under AddressSanitizer and UndefinedBehaviorSanitizer"
  cmake -S . -B build-asan "${strict[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARABUS_SANITIZE=ON \
    -DTARABUS_BENCH=OFF
  cmake --build build-asan -j "$jobs"
  ctest --test-dir build-asan --output-on-failure -j "$jobs" "${not_the_package[@]}"

  echo "== the suite as packagers build it: Release, clang"
  CC=clang CXX=clang++ cmake -S . -B build-clang-release "${strict[@]}" \
    -DCMAKE_BUILD_TYPE=Release -DTARABUS_BENCH=OFF
  cmake --build build-clang-release -j "$jobs"
  ctest --test-dir build-clang-release --output-on-failure -j "$jobs" "${not_the_package[@]}"

  echo "== the suite as it ships, on Debian 13"
  if [ "$(. /etc/os-release && echo "${ID:-}:${VERSION_ID:-}")" = debian:13 ]; then
    echo "this machine is Debian 13: the shipping suite below is that stage"
  elif [ "$(id -u)" -eq 0 ]; then
    scripts/debian13.sh
  else
    sudo TARABUS_JOBS="$jobs" TARABUS_CI_CACHE="${TARABUS_CI_CACHE:-}" scripts/debian13.sh
  fi
fi

echo "== the suite as it ships"
cmake -S . -B build "${strict[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
