#!/usr/bin/env bash
# Makes a working base folder from resources/basis/ when there is none yet.
# An existing base folder is never overwritten: the user's files stay.
set -euo pipefail
QUELLE="$(cd "$(dirname "$0")/.." && pwd)"
ZIEL="$1"
if [ ! -d "$ZIEL" ]; then
  mkdir -p "$ZIEL"
  cp -R "$QUELLE/resources/basis/." "$ZIEL/"
  echo "Basisordner angelegt: $ZIEL"
fi
# The stand-in engine and the converter are installed into it when they exist.
if [ -x "$QUELLE/build/bin/zebosps" ] && [ -d "$ZIEL/Zebo_sps" ]; then
  cp "$QUELLE/build/bin/zebosps" "$ZIEL/Zebo_sps/Zebosps.exe"
fi
