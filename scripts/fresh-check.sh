#!/usr/bin/env bash
# The README's promise, tried as a new user meets it: on a minimal Debian 12
# root, the step before cloning, then `make test`, as root with an empty
# environment; then `make package` there, the .deb installed with apt into a
# second fresh root, a teacher's question added there with chemdrill-material,
# and chemdrill started from / offscreen, which must keep running for 3 s
# with nothing on stderr.
#
# Usage (as root): scripts/fresh-check.sh [WORK_DIR]   (default build-fresh)
# The commit under test is HEAD of this clone; uncommitted changes are not in it.
set -euo pipefail
cd "$(dirname "$0")/.."
project=$(pwd)
work=$(realpath -m "${1:-build-fresh}")
[ "$(id -u)" -eq 0 ] || { echo "fresh-check: run as root (debootstrap and chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "fresh-check: debootstrap is missing (make deps)" >&2; exit 1; }

# The Debian mirror this machine's apt already uses, read from its sources:
# the first URI of a stanza or line that serves bookworm's main archive.
mirror() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    awk '
      /^[[:space:]]*$/ { if (uri != "" && suites ~ /(^| )bookworm( |$)/) { print uri; exit } uri = ""; suites = "" }
      /^URIs:/ { uri = $2 }
      /^Suites:/ { $1 = ""; suites = $0 " " }
      END { if (uri != "" && suites ~ /(^| )bookworm( |$)/) print uri }' "$f"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    awk '$1 == "deb" && $3 == "bookworm" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' "$f"
  done
}
mirror_uri=$(mirror | head -1)
[ -n "$mirror_uri" ] || { echo "fresh-check: no bookworm mirror in this machine's apt sources" >&2; exit 1; }

# Every mount made inside a root is undone on any exit, innermost first; a root
# is deleted only when nothing is mounted inside it.
mounts_under() { awk -v root="$1" 'index($2, root "/") == 1 { print $2 }' /proc/mounts | sort -r; }
unmount_all() {
  local m
  for m in $(mounts_under "$work"); do umount "$m" 2>/dev/null || umount -l "$m"; done
}
remove_root() {
  [ -e "$1" ] || return 0
  if [ -n "$(mounts_under "$1")" ]; then
    echo "fresh-check: $1 still has mounts; not deleting it" >&2
    return 1
  fi
  rm -rf --one-file-system "$1"
}
trap unmount_all EXIT
unmount_all
mount_root() {
  mount -t proc proc "$1/proc"
  mount -t sysfs sys "$1/sys"
  mount --bind /dev "$1/dev"
  mount --bind /dev/pts "$1/dev/pts"
  cp /etc/resolv.conf "$1/etc/resolv.conf"
}
# A login shell as root with nothing inherited: no LANG, no DISPLAY, no PATH
# but the one /etc/profile gives.
in_root() {
  local root=$1
  shift
  chroot "$root" /usr/bin/env -i /bin/bash -lc "$*"
}

step_start=0
step() {
  step_start=$(date +%s)
  echo "fresh-check: == $* =="
}
step_end() { echo "fresh-check: -- $(($(date +%s) - step_start)) s"; }

mkdir -p "$work"
for r in pristine build-root install-root; do remove_root "$work/$r"; done

step "debootstrap --variant=minbase bookworm from $mirror_uri"
debootstrap --variant=minbase bookworm "$work/pristine" "$mirror_uri" >"$work/debootstrap.log" 2>&1 ||
  { tail -20 "$work/debootstrap.log" >&2; exit 1; }
step_end

# Both roots start as copies of the same fresh debootstrap.
cp -a "$work/pristine" "$work/build-root"
cp -a "$work/pristine" "$work/install-root"

step "build root: the step before cloning"
mount_root "$work/build-root"
in_root "$work/build-root" 'apt-get update -qq && apt-get install -y -qq git make'
step_end

step "build root: a clone of $(git rev-parse --short HEAD)"
git clone -q --no-local "$project" "$work/build-root/root/chemdrill"
git -C "$work/build-root/root/chemdrill" checkout -q "$(git rev-parse HEAD)"
step_end

step "build root: make test"
in_root "$work/build-root" 'cd /root/chemdrill && make test'
step_end

step "build root: make package"
in_root "$work/build-root" 'cd /root/chemdrill && make package'
deb=$(ls -t "$work"/build-root/root/chemdrill/build/chemdrill_*.deb | head -1)
step_end

step "install root: apt-get install ./$(basename "$deb")"
mount_root "$work/install-root"
cp "$deb" "$work/install-root/root/"
in_root "$work/install-root" "apt-get update -qq && apt-get install -y -qq /root/$(basename "$deb")"
step_end

step "install root: a teacher's problem and gas with chemdrill-material"
# As docs/teachers.md shows: a copy of the installed sources, one problem and
# one gas each in place of one marked with #, and the one command as root.
# The start below then runs over the teacher's material.
in_root "$work/install-root" 'set -e
  cp -r /usr/share/chemdrill/material /root/chemdrill-material
  cd /root/chemdrill-material
  last=$(grep -n "^[^#]" coefficient/problems.txt | tail -1 | cut -d: -f1)
  sed -i "${last}s/^/# /" coefficient/problems.txt
  echo "濃硝酸の光分解 | HNO3 → NO2 + H2O + O2 | 4 4 2 1" >>coefficient/problems.txt
  last=$(grep -n "^[^#]" mole/substances.txt | tail -1 | cut -d: -f1)
  sed -i "${last}s/^/# /" mole/substances.txt
  echo "クロロメタン    CH3Cl" >>mole/substances.txt
  cd / && chemdrill-material /root/chemdrill-material /usr/lib/chemdrill
  iconv -f CP932 -t UTF-8 "/usr/lib/chemdrill/係数/問題.dat" | grep -q "濃硝酸の光分解" ||
    { echo "fresh-check: the new problem is not installed" >&2; exit 1; }
  iconv -f CP932 -t UTF-8 "/usr/lib/chemdrill/モル/問題/問題文.dat" | grep -q "クロロメタン" ||
    { echo "fresh-check: the new gas is not installed" >&2; exit 1; }'
step_end

step "install root: chemdrill from / for 3 s"
# As a desktop session starts it: with the runtime folder every login has
# (without one, Qt itself warns before the program runs a line).
in_root "$work/install-root" 'mkdir -p -m 700 /run/user/0
  cd / && XDG_RUNTIME_DIR=/run/user/0 QT_QPA_PLATFORM=offscreen chemdrill 2>/root/stderr.txt & pid=$!
  sleep 3
  if ! kill -0 $pid 2>/dev/null; then wait $pid; echo "fresh-check: chemdrill ended within 3 s (exit $?)" >&2; cat /root/stderr.txt >&2; exit 1; fi
  kill $pid; wait $pid 2>/dev/null || true
  if [ -s /root/stderr.txt ]; then echo "fresh-check: chemdrill wrote on stderr:" >&2; cat /root/stderr.txt >&2; exit 1; fi'
step_end

unmount_all
for r in pristine build-root install-root; do remove_root "$work/$r"; done
echo "fresh-check: the README's steps work on a bare Debian 12"
