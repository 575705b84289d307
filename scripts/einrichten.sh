#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root or with sudo) and builds into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

PAKETE=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-translations-l10n libgl-dev
        libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
        xvfb xauth xclip poppler-utils
        desktop-file-utils go-md2man xdg-utils shared-mime-info libfile-mimeinfo-perl appstream)

fehlend=()
for p in "${PAKETE[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if ((${#fehlend[@]})); then
  echo "Installiere: ${fehlend[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${fehlend[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${ZEBO_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build build -j"$(nproc)"
