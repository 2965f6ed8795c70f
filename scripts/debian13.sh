#!/usr/bin/env bash
# The shipping suite on Debian 13: makes a root of that release with
# mmdebstrap from the Debian archive that apt on this machine uses, installs
# into it what scripts/setup.sh names there, and runs `scripts/test.sh --quick`
# inside it (the RelWithDebInfo build with warnings as errors and every test,
# the Debian package's installation included), cut off from the network, with
# its own /proc, /dev, /sys and /tmp. The package that the root's build makes is
# copied to build-debian13/. Needs root; exits non-zero when any step fails.
#
# The root, once its packages are installed, is kept as a tarball in
# /var/cache/tarabus-ci/debian13 (TARABUS_CI_CACHE), under the checksum of
# setup.sh and of the archive it came from, checked against its own checksum
# before it is used again, and made anew when it is a week old. The unpacked root is removed at the end,
# and everything mounted for it lives only in a private mount namespace, so
# that no mount and no process outlives the stage, however it ends.
#
#   scripts/debian13.sh                the shipping suite
#   scripts/debian13.sh COMMAND ...    COMMAND instead, in the checkout's copy
#                                      inside the root (/src), with CI=true
set -euo pipefail
cd "$(dirname "$0")/.."

suite=trixie
cache=${TARABUS_CI_CACHE:-/var/cache/tarabus-ci}/debian13
work_parent=/var/tmp
# Bounds, in seconds, of the steps that wait on the network or on the build.
make_root_seconds=2400
setup_seconds=1800
suite_seconds=3600

say() { echo "debian13: $*"; }
fail() {
  say "FAILED: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || fail "making and entering a Debian 13 root needs root (run as root or with sudo)"
unshare --mount --pid --net --fork --kill-child true 2>/dev/null ||
  fail "this machine refuses private mount, process and network namespaces (unshare); no root can be made here"

scripts/setup.sh
for tool in mmdebstrap zstd ip git; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done

# The mount points under DIR, deepest first, as this mount namespace sees them.
mounts_under() {
  awk -v dir="$1" '$5 == dir || index($5, dir "/") == 1 { print $5 }' /proc/self/mountinfo |
    sort -r
}

# Removes a work folder of this stage: whatever is still mounted inside it
# first, so that the removal cannot reach through a mount into the machine.
remove_work() {
  local dir=$1 point
  [ -d "$dir" ] || return 0
  for point in $(mounts_under "$dir"); do
    umount --lazy "$point" || true
  done
  if [ -n "$(mounts_under "$dir")" ]; then
    say "left $dir in place: something is still mounted in it" >&2
    return 1
  fi
  rm -rf --one-file-system "$dir"
}

# Work folders of earlier runs whose process is gone: an interrupted run that
# had no chance to clean up.
for old in "$work_parent"/tarabus-debian13.*; do
  [ -d "$old" ] || continue
  owner=$(cat "$old/pid" 2>/dev/null || echo 0)
  if [ "$owner" -gt 0 ] && kill -0 "$owner" 2>/dev/null; then
    continue
  fi
  say "removing $old, left by an interrupted run"
  remove_work "$old" || true
done

work=$(mktemp -d "$work_parent/tarabus-debian13.XXXXXX")
echo $$ >"$work/pid"
child=
cleanup() {
  local status=$?
  trap - EXIT INT TERM HUP
  if [ -n "$child" ] && kill -0 "$child" 2>/dev/null; then
    kill -TERM "$child" 2>/dev/null || true
    # timeout(1) passes the signal on; the step is given a bounded while to
    # end before it is killed.
    for _ in $(seq 100); do
      kill -0 "$child" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$child" 2>/dev/null || true
    wait "$child" 2>/dev/null || true
  fi
  remove_work "$work" || status=1
  rm -f "$cache"/*.partial."$$".tar.zst
  exit "$status"
}
trap cleanup EXIT
trap 'say "interrupted"; exit 130' INT TERM HUP

# Runs a step in the background, so that a signal reaches the trap at once,
# bounded by SECONDS; fails naming WHAT when the step fails or runs out.
step() {
  local what=$1 seconds=$2 status=0
  shift 2
  timeout --kill-after=30 "$seconds" "$@" &
  child=$!
  wait "$child" || status=$?
  child=
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    fail "$what did not end within $seconds seconds"
  elif [ "$status" -ne 0 ]; then
    fail "$what failed (exit code $status); its messages are above"
  fi
}

# The Debian archive and its security updates, as apt on this machine reaches
# them (TARABUS_DEBIAN_MIRROR and TARABUS_DEBIAN_SECURITY override them).
archive_uri() {
  apt-get indextargets --format '$(LABEL) $(REPO_URI)' 'Created-By: Packages' |
    awk -v label="$1" '$1 == label { print $2; exit }'
}
mirror=${TARABUS_DEBIAN_MIRROR:-$(archive_uri Debian)}
security=${TARABUS_DEBIAN_SECURITY:-$(archive_uri Debian-Security)}
[ -n "$mirror" ] || fail "apt on this machine names no Debian archive (set TARABUS_DEBIAN_MIRROR)"
sources=("deb $mirror $suite $suite-updates main")
if [ -n "$security" ]; then
  sources+=("deb $security $suite-security main")
fi
architecture=$(dpkg --print-architecture)

key=$( (
  cat scripts/setup.sh
  printf '%s\n' "$suite" "$architecture" "${sources[@]}"
) | sha256sum | cut -c1-16)
tarball=$cache/root-$key.tar.zst
mkdir -p "$cache"

# Makes the root's tarball unless a sound one is there. Another run making the
# same root at the same time is waited for.
make_root() {
  exec 9>"$cache/lock"
  flock --timeout "$make_root_seconds" 9 || fail "another run held $cache/lock too long"
  if [ -f "$tarball" ] && [ -f "$tarball.sha256" ]; then
    if [ -n "$(find "$tarball" -mtime +6)" ]; then
      say "the cached root $tarball is older than a week: making it again with the updates"
    elif (cd "$cache" && sha256sum --quiet --check "$(basename "$tarball").sha256"); then
      say "using the cached root $tarball"
      return
    else
      say "the cached root $tarball does not match its checksum: making it again"
    fi
  fi
  rm -f "$tarball" "$tarball.sha256"
  local partial=$cache/root-$key.partial.$$.tar.zst
  say "making the root: mmdebstrap $suite from $mirror"
  # setup.sh runs inside the new root and installs what it names there; the
  # package lists stay, so that it finds every package present offline.
  # mmdebstrap mounts what the root needs in a mount namespace of its own and
  # runs in a process namespace of its own, so that an interruption leaves
  # neither a mount nor a process behind; its folder goes with $work.
  step "making the Debian 13 root (mmdebstrap, then scripts/setup.sh inside it)" \
    "$make_root_seconds" env TMPDIR="$work" \
    unshare --mount --propagation private --pid --fork --kill-child --mount-proc \
    mmdebstrap --mode=root --variant=apt --architectures="$architecture" \
    --skip=cleanup/apt/lists \
    --customize-hook="upload scripts/setup.sh /usr/local/sbin/tarabus-setup" \
    --customize-hook='chroot "$1" chmod 755 /usr/local/sbin/tarabus-setup' \
    --customize-hook='chroot "$1" /usr/local/sbin/tarabus-setup' \
    --customize-hook='chroot "$1" apt-get clean' \
    "$suite" "$partial" "${sources[@]}"
  (cd "$cache" && sha256sum "$(basename "$partial")" |
    sed "s/\.partial\.$$\.tar\.zst\$/.tar.zst/" >"$(basename "$tarball").sha256")
  mv "$partial" "$tarball"
  # Only the newest root is kept.
  find "$cache" -maxdepth 1 -name 'root-*' ! -name "root-$key.*" -delete
  flock --unlock 9
}

started=$SECONDS
make_root
root=$work/root
mkdir "$root"
say "unpacking the root"
tar --zstd --numeric-owner --xattrs --xattrs-include='*' -xpf "$tarball" -C "$root" ||
  fail "unpacking $tarball failed"
[ -x "$root/usr/local/sbin/tarabus-setup" ] || fail "$tarball holds no root made by this stage"

# The checkout as git knows it, uncommitted changes included, without builds.
mkdir "$root/src"
git ls-files -z --cached --others --exclude-standard |
  tar --null --files-from=- --ignore-failed-read -cf - | tar -xf - -C "$root/src" ||
  fail "copying the checkout into the root failed"
# The root's own machine id, which D-Bus needs.
chroot "$root" sh -c 'grep -qsE "^[0-9a-f]{32}\$" /etc/machine-id || dbus-uuidgen >/etc/machine-id'

# The command that runs the command after it inside the root, in private mount,
# process and network namespaces: when it ends, or is killed, every process it
# started and everything mounted for it go too. The network is private too,
# with nothing but its loopback, so that the tests' X servers, buses and mail
# servers meet nothing of this machine's; `network` keeps this machine's.
enter_root() {
  local network=(--net) private_network=true
  if [ "${1:-}" = network ]; then
    network=()
    private_network=false
  fi
  entering=(unshare --mount --pid --fork --kill-child --propagation private "${network[@]}"
    bash -euc '
      root=$1
      private_network=$2
      shift 2
      if $private_network; then
        ip link set lo up
      fi
      mount -t proc proc "$root/proc"
      mount -t sysfs -o ro sysfs "$root/sys"
      mount -t tmpfs -o mode=755,size=64k dev "$root/dev"
      for node in null zero full random urandom tty; do
        touch "$root/dev/$node"
        mount --bind "/dev/$node" "$root/dev/$node"
      done
      mkdir "$root/dev/pts" "$root/dev/shm"
      mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
      ln -s pts/ptmx "$root/dev/ptmx"
      mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
      ln -s /proc/self/fd "$root/dev/fd"
      mount -t tmpfs -o mode=1777 tmp "$root/tmp"
      cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
      exec chroot "$root" /usr/bin/env -i \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 CI=true TARABUS_JOBS="${TARABUS_JOBS:-}" "$@"
    ' enter-root "$root" "$private_network")
}

enter_root network
step "scripts/setup.sh inside the Debian 13 root" "$setup_seconds" \
  "${entering[@]}" /usr/local/sbin/tarabus-setup
say "$(chroot "$root" sh -c '. /etc/os-release; echo "$PRETTY_NAME"'), $(chroot "$root" g++ --version | sed -n 1p)"
enter_root
if [ $# -gt 0 ]; then
  command_line="$*"
  command_line=${command_line%%$'\n'*}
  say "running $command_line inside the root"
  step "$command_line on Debian 13" "$suite_seconds" "${entering[@]}" \
    bash -c 'cd /src && exec "$@"' - "$@"
  say "passed in $((SECONDS - started)) s"
  exit 0
fi
say "the shipping suite inside the root"
step "the shipping suite on Debian 13" "$suite_seconds" "${entering[@]}" bash -c \
  'cd /src && scripts/test.sh --quick && cpack -G DEB --config build/CPackConfig.cmake -B build/deb'
mkdir -p build-debian13
rm -f build-debian13/*.deb
cp "$root"/src/build/deb/tarabus_*.deb build-debian13/
say "passed in $((SECONDS - started)) s; the package: $(ls build-debian13/*.deb)"
