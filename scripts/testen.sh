#!/usr/bin/env bash
# Installs, builds and runs every test (no display needed: headless backend,
# Qt's offscreen platform for the smoke tests).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/einrichten.sh
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 300
