#!/usr/bin/env bash
# Installs, builds, prepares the working base folder (once) and starts zebo in it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/einrichten.sh
BASIS="${ZEBO_BASIS:-$PWD/arbeit}"
bash scripts/basis_anlegen.sh "$BASIS"
cd "$BASIS"
exec "$OLDPWD/build/bin/zebo"
