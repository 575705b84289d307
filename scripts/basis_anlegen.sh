#!/usr/bin/env bash
# Makes a working base folder from resources/basis/ when there is none yet.
# An existing base folder is never overwritten: the user's files stay.
set -euo pipefail
QUELLE="$(cd "$(dirname "$0")/.." && pwd)"
ZIEL="$1"
BIN="${ZEBO_BIN:-$QUELLE/build/bin}"  # where the built programs are
if [ ! -d "$ZIEL" ]; then
  mkdir -p "$ZIEL"
  cp -R "$QUELLE/resources/basis/." "$ZIEL/"
  echo "Basisordner angelegt: $ZIEL"
fi
# The stand-in engine and the converter are installed into it when they exist.
# The converter is refreshed at every call, also in an existing base folder;
# its help file is added when it is missing, the user's files stay as they are.
if [ -x "$BIN/zebosps" ]; then
  mkdir -p "$ZIEL/Zebo_sps"
  cp "$BIN/zebosps" "$ZIEL/Zebo_sps/Zebosps.exe.neu"
  mv -f "$ZIEL/Zebo_sps/Zebosps.exe.neu" "$ZIEL/Zebo_sps/Zebosps.exe"
  if [ ! -e "$ZIEL/Zebo_sps/zebosps.hlp" ]; then
    cp "$QUELLE/resources/basis/Zebo_sps/zebosps.hlp" "$ZIEL/Zebo_sps/zebosps.hlp"
  fi
fi
# The stand-in engine (a demo fixture, not the compute engine) is refreshed at
# every start, also in an existing base folder; ZEBO_RSC/QZEBOG.EXE is ours,
# never a user's file.
if [ -x "$BIN/qzebo_ersatz" ] && [ -d "$ZIEL/ZEBO_RSC" ]; then
  cp -f "$BIN/qzebo_ersatz" "$ZIEL/ZEBO_RSC/QZEBOG.EXE.neu"
  mv -f "$ZIEL/ZEBO_RSC/QZEBOG.EXE.neu" "$ZIEL/ZEBO_RSC/QZEBOG.EXE"
fi
# Help files of result buttons and demo programs delivered later are added
# when they are missing; an existing file is never replaced.
for f in "$QUELLE"/resources/basis/ZEBO_RSC/HILFE*.HLP "$QUELLE"/resources/basis/PROGS/DEMO*.ZEB; do
  [ -e "$f" ] || continue
  ordner="$ZIEL/$(basename "$(dirname "$f")")"
  [ -d "$ordner" ] && [ ! -e "$ordner/$(basename "$f")" ] && cp "$f" "$ordner/"
done
true
