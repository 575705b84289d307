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
# The converter is refreshed at every call, also in an existing base folder;
# its help file is added when it is missing, the user's files stay as they are.
if [ -x "$QUELLE/build/bin/zebosps" ]; then
  mkdir -p "$ZIEL/Zebo_sps"
  cp "$QUELLE/build/bin/zebosps" "$ZIEL/Zebo_sps/Zebosps.exe.neu"
  mv -f "$ZIEL/Zebo_sps/Zebosps.exe.neu" "$ZIEL/Zebo_sps/Zebosps.exe"
  if [ ! -e "$ZIEL/Zebo_sps/zebosps.hlp" ]; then
    cp "$QUELLE/resources/basis/Zebo_sps/zebosps.hlp" "$ZIEL/Zebo_sps/zebosps.hlp"
  fi
fi
