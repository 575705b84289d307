#!/usr/bin/env bash
# Installs into a temporary prefix and checks what a Linux desktop sees: the
# files, the desktop entries (desktop-file-validate), the software-centre
# description (appstreamcli), the file types (xdg-mime against a temporary
# XDG data folder), the manual pages, and an installed zebo's first start
# preparing the user's base folder and a second call handing its file over.
#   installieren_test.sh BAUORDNER QUELLORDNER MIT_ZEBOGRAFIK(0|1)
set -euo pipefail
bau=$1 quelle=$2 mit_zebografik=${3:-0}
p=$(mktemp -d /tmp/zebo-installation.XXXXXX)
erster=""
aufraeumen() {
    [[ -n $erster ]] && kill "$erster" 2>/dev/null || true
    rm -rf "$p"
}
trap aufraeumen EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

cmake --install "$bau" --prefix "$p/usr" >/dev/null

# --- files
programme=(zebo zebosps)
((mit_zebografik)) && programme+=(zebografik)
for f in "${programme[@]}"; do [[ -x $p/usr/bin/$f ]] || fehler "bin/$f fehlt"; done
for f in share/zebo/basis/PROGS/DEMO1.ZEB share/zebo/basis/ZEBO_RSC lib/zebo/qzebo_ersatz \
         share/applications/zebo.desktop share/applications/zebosps.desktop \
         share/icons/hicolor/scalable/apps/zebo.svg share/icons/hicolor/scalable/apps/zebosps.svg \
         share/mime/packages/zebo-mime.xml share/metainfo/de.zebo.Werkbank.metainfo.xml \
         share/man/man1/zebo.1 share/man/man1/zebosps.1 share/man/man1/zebografik.1; do
    [[ -e $p/usr/$f ]] || fehler "$f fehlt"
done
cmp -s "$quelle/resources/basis/PROGS/DEMO1.ZEB" "$p/usr/share/zebo/basis/PROGS/DEMO1.ZEB" ||
    fehler "der Basisordner ist nicht der mitgelieferte"

# --- desktop entries and description
for d in zebo zebosps; do
    desktop-file-validate "$p/usr/share/applications/$d.desktop" || fehler "$d.desktop ungültig"
    grep -q '^Categories=Education;Science;Math;$' "$p/usr/share/applications/$d.desktop" ||
        fehler "$d.desktop: Kategorien"
done
grep -q '^Exec=zebo %F$' "$p/usr/share/applications/zebo.desktop" || fehler "zebo.desktop nimmt keine Dateien"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$p/usr/share/metainfo/de.zebo.Werkbank.metainfo.xml" >/dev/null ||
        fehler "AppStream-Beschreibung ungültig"
fi

# --- file types, as a file manager asks for them
xdg=$p/xdg
mkdir -p "$xdg/mime/packages" "$p/dateien"
cp "$p/usr/share/mime/packages/zebo-mime.xml" "$xdg/mime/packages/"
update-mime-database "$xdg/mime" >/dev/null 2>&1
declare -A typen=([zeb]=application/x-zebo-programm [erg]=application/x-zebo-ergebnis
                  [grf]=application/x-zebo-grafik [msk]=application/x-zebo-programm-maske
                  [EMK]=application/x-zebo-dateneingabemaske)
for endung in "${!typen[@]}"; do
    printf 'LIES DATEN\r\n' >"$p/dateien/probe.$endung"
    typ=$(XDG_DATA_HOME=$xdg XDG_DATA_DIRS=$xdg:/usr/share xdg-mime query filetype "$p/dateien/probe.$endung")
    [[ $typ == "${typen[$endung]}" ]] || fehler ".$endung ist $typ, nicht ${typen[$endung]}"
done
for typ in "${typen[@]}"; do
    grep -q "$typ;" "$p/usr/share/applications/zebo.desktop" || fehler "zebo.desktop nennt $typ nicht"
done

# --- manual pages: troff with the German sections
for m in zebo zebosps zebografik; do
    grep -q '^\.TH' "$p/usr/share/man/man1/$m.1" || fehler "$m.1 ist keine Handbuchseite"
    grep -q 'BESCHREIBUNG' "$p/usr/share/man/man1/$m.1" || fehler "$m.1 ohne Beschreibung"
done

# --- first start of the installed zebo: the user's base folder is prepared
heim=$p/heim
mkdir -p "$heim"
basis=$heim/.local/share/zebo
env -u XDG_DATA_HOME -u ZEBO_BASIS HOME="$heim" QT_QPA_PLATFORM=offscreen "$p/usr/bin/zebo" >/dev/null 2>&1 &
erster=$!
for _ in $(seq 300); do [[ -e $basis/.zebo-rahmen ]] && break; sleep 0.1; done
[[ -e $basis/.zebo-rahmen ]] || fehler "die installierte zebo hat ihren Basisordner nicht angelegt"
cmp -s "$quelle/resources/basis/PROGS/DEMO1.ZEB" "$basis/PROGS/DEMO1.ZEB" || fehler "Basisordner unvollständig"
[[ -x $basis/ZEBO_RSC/QZEBOG.EXE && -x $basis/Zebo_sps/Zebosps.exe ]] ||
    fehler "Ersatz-Engine oder Konverter fehlen im Basisordner"
[[ ! -e $basis.neu ]] || fehler "halber Basisordner übrig"

# --- a second call hands its file to the running zebo and ends at once
env -u XDG_DATA_HOME -u ZEBO_BASIS HOME="$heim" QT_QPA_PLATFORM=offscreen \
    timeout 20 "$p/usr/bin/zebo" "$basis/PROGS/DEMO2.ZEB" || fehler "der zweite Aufruf endete nicht mit 0"
kill -0 "$erster" 2>/dev/null || fehler "die erste zebo lief nicht mehr"
for _ in $(seq 100); do compgen -G "$basis/.zebo-oeffnen-*" >/dev/null || break; sleep 0.1; done
! compgen -G "$basis/.zebo-oeffnen-*" >/dev/null || fehler "die erste zebo hat die Übergabe nicht abgeholt"
echo "Installation geprüft: $p"
