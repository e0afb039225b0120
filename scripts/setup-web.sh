#!/usr/bin/env bash
# Installs what the web build and its browser tests need: Emscripten, the node modules its
# optimiser uses, Chromium, and source entries so the libraries can be built from Debian's
# sources. Safe to run again: only what is missing is installed. --tests also installs the
# browser tests' npm packages from their lock file.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(emscripten node-acorn chromium dpkg-dev npm)
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

# apt-get source needs deb-src entries for the suites the binary packages come from.
src_list=/etc/apt/sources.list.d/ravelune-debian-src.sources
updated=0
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | "${sudo[@]}" tee "$src_list" >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | "${sudo[@]}" tee /etc/apt/sources.list.d/ravelune-debian-src.list >/dev/null
  else
    echo "setup-web: no Debian package sources found to add source entries for" >&2
    exit 1
  fi
  echo "setup-web: added Debian source entries" >&2
  "${sudo[@]}" apt-get update -q >&2
  updated=1
fi

missing=()
for p in "${packages[@]}"; do
  # node and npm may come from elsewhere than Debian; either is fine.
  [ "$p" = npm ] && command -v npm >/dev/null && continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup-web: installing ${missing[*]}" >&2
  [ "$updated" -eq 1 ] || "${sudo[@]}" apt-get update -q >&2
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
fi

if [ "${1:-}" = "--tests" ] && [ ! -f "$root/tests/web/node_modules/.package-lock.json" -o \
     "$root/tests/web/package-lock.json" -nt "$root/tests/web/node_modules/.package-lock.json" ]; then
  echo "setup-web: installing the browser tests' npm packages" >&2
  (cd "$root/tests/web" && npm ci --no-audit --no-fund >&2)
fi
