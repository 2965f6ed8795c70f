#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Tarabus and
# Felgrin need, on Debian 12 and on Debian 13. Safe to run again: when
# everything is present it installs nothing.
#
#   scripts/setup.sh        everything
#   scripts/setup.sh --run  only what building and running the programs need
#
# An entry "first|second" names the same files under the names of different
# releases: the first that this release's archive holds as a real package (not
# only as a name that other packages provide) is the one wanted.
set -euo pipefail

# Building and running the programs.
packages=(
  # build
  cmake ninja-build g++ pkg-config
  # libraries; Debian 13 ships Qt's OpenGL headers in qt6-base-dev
  qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-multimedia-dev
  'libqt6opengl6-dev|qt6-base-dev' libgl-dev
  libmpg123-dev mpg123 libcurl4-openssl-dev libsimdjson-dev
  # Qt's own dialogs and buttons in Czech
  qt6-translations-l10n
)

# Testing, fuzzing and measuring them, and making the Debian package.
test_packages=(
  # clang builds and fuzz targets: the runtime of the release's default clang
  clang libclang-rt-dev
  # tests and benchmarks; the sound tests play into a private PulseAudio server
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-aiosmtpd sox lame dbus dbus-x11 pulseaudio
  # what a screen reader meets: the accessibility bus and its Python client
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  # windows without a display, screenshots and typing as a user
  xvfb xauth x11-utils xdotool x11-xserver-utils imagemagick openbox
  fonts-dejavu-core fonts-dejavu-extra qt6-qpa-plugins
  # the Debian package: building, checking and installing it
  dpkg-dev file desktop-file-utils appstream librsvg2-bin acl adduser lintian
  # the Debian 13 stage of scripts/test.sh: a root of that release, its cache,
  # and the loopback of its private network
  mmdebstrap zstd iproute2 git
)

if [ "${1:-}" != "--run" ]; then
  packages+=("${test_packages[@]}")
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep 'install ok installed' >/dev/null
}

# True when the archive that apt knows holds NAME as a real package. grep reads
# to the end, so that apt-cache never writes into a closed pipe.
in_archive() {
  apt-cache show --no-all-versions "$1" 2>/dev/null | grep '^Package:' >/dev/null
}

# The name of the entry's first alternative that the archive holds; empty
# when apt knows none of them.
choose() {
  local alternative
  local -a alternatives
  IFS='|' read -r -a alternatives <<<"$1"
  for alternative in "${alternatives[@]}"; do
    if in_archive "$alternative"; then
      echo "$alternative"
      return
    fi
  done
}

# Fills `wanted` with one name per entry, without repeats, and `unknown` with
# the entries that apt knows no alternative of.
resolve() {
  local entry name
  wanted=()
  unknown=()
  for entry in "${packages[@]}"; do
    if [[ $entry != *'|'* ]]; then
      name=$entry
    else
      name=$(choose "$entry")
    fi
    if [ -z "$name" ]; then
      unknown+=("$entry")
    elif [[ " ${wanted[*]} " != *" $name "* ]]; then
      wanted+=("$name")
    fi
  done
}

resolve
updated=false
if [ ${#unknown[@]} -ne 0 ]; then
  # The package lists are missing or old: fetch them and choose again.
  "${as_root[@]}" apt-get update -qq
  updated=true
  resolve
  if [ ${#unknown[@]} -ne 0 ]; then
    echo "setup: this release's archive has none of ${unknown[*]}" >&2
    exit 1
  fi
fi

missing=()
for package in "${wanted[@]}"; do
  if ! installed "$package"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all ${#wanted[@]} packages are present"
  exit 0
fi

if ! $updated; then
  "${as_root[@]}" apt-get update -qq
fi
absent=()
for package in "${missing[@]}"; do
  if ! in_archive "$package"; then
    absent+=("$package")
  fi
done
if [ ${#absent[@]} -ne 0 ]; then
  echo "setup: this release's archive has no package named ${absent[*]}" >&2
  exit 1
fi
echo "setup: installing ${missing[*]}"
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
