#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Tarabus and
# Felgrin need. Safe to run again: when everything is present it installs nothing.
#
#   scripts/setup.sh        everything
#   scripts/setup.sh --run  only what building and running the programs need
set -euo pipefail

# Building and running the programs.
packages=(
  # build
  cmake ninja-build g++ pkg-config
  # libraries
  qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-multimedia-dev libqt6opengl6-dev libgl-dev
  libmpg123-dev mpg123 libcurl4-openssl-dev libsimdjson-dev
  # Qt's own dialogs and buttons in Czech
  qt6-translations-l10n
)

# Testing, fuzzing and measuring them, and making the Debian package.
test_packages=(
  # clang builds and fuzz targets
  clang libclang-rt-14-dev
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-aiosmtpd sox lame dbus dbus-x11
  # what a screen reader meets: the accessibility bus and its Python client
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  # windows without a display, screenshots and typing as a user
  xvfb xauth x11-utils xdotool x11-xserver-utils imagemagick openbox
  fonts-dejavu-core fonts-dejavu-extra qt6-qpa-plugins
  # the Debian package: building, checking and installing it
  dpkg-dev file desktop-file-utils appstream librsvg2-bin acl adduser lintian
)

if [ "${1:-}" != "--run" ]; then
  packages+=("${test_packages[@]}")
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all ${#packages[@]} packages are present"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
