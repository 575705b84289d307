#!/bin/bash
# Measures the paths users wait on against plain commands that do the same
# work on the same bytes, in turns (benchmark, reference, benchmark, ...),
# and prints each ratio of the medians against its goal.
#   bench/vergleich.sh [build folder]     (default: build beside bench/)
set -euo pipefail

ordner=$(cd "$(dirname "$0")/.." && pwd)
bau=$(cd "${1:-$ordner/build}" && pwd)
bin=$bau/bin
runden=5
text=/tmp/zebo-datei-bench.txt
tabelle=/tmp/zebo-konverter-bench.txt
kopie=/tmp/zebo-vergleich-kopie.txt
export QT_QPA_PLATFORM=offscreen

jetzt() { date +%s%N; }

# Milliseconds a command takes.
miss() {
    local anfang ende
    anfang=$(jetzt)
    "$@" >/dev/null 2>&1
    ende=$(jetzt)
    echo $(((ende - anfang) / 1000000))
}

# The time per iteration (ms) that a Google benchmark reports for one filter.
bench_ms() {
    "$bin/$1" --benchmark_filter="$2" --benchmark_format=csv 2>/dev/null |
        awk -F, -v name="\"$2" 'index($1, name) == 1 { printf "%.0f\n", $3 }'
}

median() { printf '%s\n' "$@" | sort -n | awk '{ w[NR] = $1 } END { print w[int((NR + 1) / 2)] }'; }

# Prints one row: what, both medians, the ratio and whether it meets the goal.
drucke_zeile() {
    local was=$1 wert=$2 bezug=$3 ziel=$4 einheit=$5
    awk -v was="$was" -v w="$wert" -v b="$bezug" -v z="$ziel" -v e="$einheit" 'BEGIN {
        q = b > 0 ? w / b : 0
        printf "%-44s %7s %-3s %7s %-3s %6.2f x  goal <= %.1f x  %s\n", was, w, e, b, e, q, z, (q <= z ? "met" : "NOT met")
    }'
}

# Runs `runden` rounds of "benchmark, reference" and prints the row.
vergleiche() {
    local was=$1 ziel=$2 bench=$3 filter=$4
    shift 4
    local werte=() bezuege=()
    for _ in $(seq "$runden"); do
        werte+=("$(bench_ms "$bench" "$filter")")
        bezuege+=("$(miss "$@")")
    done
    drucke_zeile "$was" "$(median "${werte[@]}")" "$(median "${bezuege[@]}")" "$ziel" ms
}

# The start-up of a program printing its time stamp once its window is shown (ms).
start_ms() {
    local anfang ende
    anfang=$(jetzt)
    ende=$("$@" 2>/dev/null | tail -1)
    echo $(((ende - anfang) / 1000000))
}

for p in datei_bench konverter_bench grafik_bench; do
    [[ -x $bin/$p ]] || { echo "missing $bin/$p: build the benchmarks first" >&2; exit 1; }
done

# Test data: each benchmark writes its file once and keeps it.
"$bin/datei_bench" --benchmark_filter=BM_laden >/dev/null 2>&1
"$bin/konverter_bench" >/dev/null 2>&1
"$bin/grafik_bench" --benchmark_filter=BM_grafik_lesen >/dev/null 2>&1
cat "$text" "$tabelle" >/dev/null  # both in the page cache, like the file the benchmark reads

echo "rounds: $runden, medians; text $(($(stat -c %s "$text") / 1000000)) MB, table $(($(stat -c %s "$tabelle") / 1000000)) MB"
vergleiche "load 1,000,000 lines, L=120 / wc -l" 4 datei_bench BM_laden wc -l "$text"
vergleiche "save with fsync / dd conv=fsync" 2 datei_bench BM_speichern \
    dd if="$text" of="$kopie" bs=1M conv=fsync
rm -f "$kopie"
vergleiche "zebosps --excel / awk NF (tab-separated)" 1.5 konverter_bench BM_excel \
    awk -F'\t' '{n+=NF} END{print n}' "$tabelle"
if [[ -x $bin/rtf_bench ]]; then
    # The same per-line work on the same bytes: escape, prefix "\par ", write with fsync.
    "$bin/rtf_bench" >/dev/null 2>&1
    vergleiche "RTF export / awk escape + dd conv=fsync" 2 rtf_bench BM_rtf_export \
        sh -c "awk '{ gsub(/[\\\\{}]/, \"\\\\\\\\&\"); print \"\\\\par \" \$0 }' /tmp/zebo-rtf-bench.txt | dd of=$kopie bs=1M conv=fsync"
    rm -f "$kopie" /tmp/zebo-rtf-bench.rtf
fi

if [[ -x $bin/format_bench ]]; then
    # Reformat and expand tabs against fmt and expand on the same text (the benchmark writes it).
    "$bin/format_bench" --benchmark_filter='/(100000|1000000)$' >/dev/null 2>&1
    vergleiche "reformat 100,000 lines / fmt -w 60" 4 format_bench BM_formatieren/100000 \
        fmt -w 60 /tmp/zebo-format-bench.txt
    vergleiche "expand tabs of 1,000,000 lines / expand -t 8" 4 format_bench BM_expandieren/1000000 \
        expand -t 8 /tmp/zebo-tab-bench.txt
fi

# A graph of 60 x 60 values with its whole view state, 100 times: reading
# against awk splitting the same bytes into fields, writing against awk
# writing the same fields again.
grafiken=/tmp/zebo-grafik-bench-100.grf
vergleiche "read a 60x60 graph x100 / awk NF (same bytes)" 3 grafik_bench BM_grafik_lesen \
    awk '{n+=NF} END{print n}' "$grafiken"
vergleiche "write a 60x60 graph x100 / awk printf (same fields)" 2 grafik_bench BM_grafik_schreiben \
    awk '{for (i = 1; i <= NF; i++) printf "%s ", $i; printf "\n"}' "$grafiken"

if [[ -x $bin/suche_bench ]]; then
    # The folder (1,000 files, 100 MB) is written by the benchmark once; grep finds nothing and says so with 1.
    "$bin/suche_bench" --benchmark_filter=BM_suche_verzeichnis/ --benchmark_min_time=0.1 >/dev/null 2>&1
    cat /tmp/zebo-suche-bench/* >/dev/null
    vergleiche "search a folder of 1,000 files / grep -rF" 2 suche_bench BM_suche_verzeichnis/ \
        sh -c 'grep -rF QUARTILSABSTAND /tmp/zebo-suche-bench || true'
    vergleiche "the same, case folded / grep -rFi" 2 suche_bench BM_suche_verzeichnis_klein_gross \
        sh -c 'grep -rFi QUARTILSABSTAND /tmp/zebo-suche-bench || true'
    vergleiche "every file loaded, whole words / grep -rFw" 6 suche_bench BM_suche_verzeichnis_alle_geladen \
        sh -c 'grep -rFw "AUS DATEI" /tmp/zebo-suche-bench || true'
fi

# Memory: lines x (L + 1) is what the text itself needs.
zeilen=$(wc -l <"$text")
netto_mb=$((zeilen * 121 / 1000000))
if [[ -x /usr/bin/time ]]; then
    spitze_kb=$(/usr/bin/time -v "$bin/datei_bench" --benchmark_filter=BM_laden 2>&1 >/dev/null |
        awk -F': ' '/Maximum resident/ { print $2 }')
    drucke_zeile "peak memory of the load benchmark / text" $((spitze_kb * 1024 / 1000000)) "$netto_mb" 1.3 MB
fi
if [[ -x $bin/zebo_start && -x $bin/qt_minimal ]]; then
    # zebo starts in a fresh copy of the delivered base folder.
    basis=$(mktemp -d /tmp/zebo-vergleich-basis.XXXXXX)
    trap 'rm -rf "$basis"' EXIT
    cp -r "$ordner/resources/basis/." "$basis"
    cd "$basis"
    rss=$(timeout 60 "$bin/zebo_start" "$text" 2>/dev/null | awk '/^RSS/ { print $2 }')
    drucke_zeile "zebo (Qt) with the text open, resident / text" "$((${rss:-0} * 1048576 / 1000000))" "$netto_mb" 1.6 MB
    starts=() minimal=() mit_menue=()
    for _ in $(seq "$runden"); do
        starts+=("$(start_ms "$bin/zebo_start")")
        minimal+=("$(start_ms "$bin/qt_minimal")")
        mit_menue+=("$(start_ms "$bin/qt_minimal" --menue)")
    done
    drucke_zeile "start-up to the frame shown / minimal Qt" "$(median "${starts[@]}")" "$(median "${minimal[@]}")" 1.5 ms
    # The same window with a one-entry menu bar: the least that puts text on
    # the screen and so starts the font system, which the empty window never does.
    drucke_zeile "the same / minimal Qt with a menu bar" "$(median "${starts[@]}")" "$(median "${mit_menue[@]}")" 1.5 ms
fi
