#!/usr/bin/env bash
# fresh-root-build.sh [ROOT]: proves that tools/packages.txt is complete. It makes a bare Debian 12 root with
# debootstrap (default build/debian-root), copies the committed tree into it, and there installs the packages of
# tools/packages.txt and nothing else, builds, and runs ./test.sh. Needs root.
# The mirror is MIRROR, or else the first Debian one in this machine's apt sources.
set -euo pipefail
cd "$(dirname "$0")/.."

root=$(realpath -m "${1:-build/debian-root}")
host_mirror() {
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list 2>/dev/null |
    grep -oE '^(URIs:|deb) *(\[[^]]*\] *)?https?://[^ ]*/debian/?( |$)' | grep -oE 'https?://[^ ]*' | head -n 1 || true
}
mirror=${MIRROR:-$(host_mirror)}
[[ -n $mirror ]] || { echo "No Debian mirror found: set MIRROR." >&2; exit 1; }
((EUID == 0)) || { echo "fresh-root-build.sh needs root (debootstrap and chroot)." >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "Install debootstrap first." >&2; exit 1; }

if [[ ! -x $root/usr/bin/apt-get ]]; then
  echo "== debootstrap bookworm into $root"
  debootstrap --variant=minbase bookworm "$root" "$mirror"
fi
# What the installer leaves and debootstrap does not: the loopback names.
[[ -f $root/etc/hosts ]] || printf '127.0.0.1\tlocalhost\n::1\t\tlocalhost ip6-localhost ip6-loopback\n' >"$root/etc/hosts"
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
EOF

echo "== copying the committed tree"
rm -rf "$root/src"
mkdir -p "$root/src"
git archive HEAD | tar -x -C "$root/src"

mounts=()
cleanup() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" || true; done
}
trap cleanup EXIT
for fs in proc sys dev dev/pts; do
  mount --bind "/$fs" "$root/$fs"
  mounts+=("$root/$fs")
done

echo "== installing tools/packages.txt, building and testing inside the root"
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  /bin/bash -c 'cd /src && apt-get update -qq && tools/install-packages.sh && ./test.sh'
echo "== a bare Debian 12 root built the game and passed its tests"
