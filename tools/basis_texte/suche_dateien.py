# Writes what search and replace and the path adjustment need into the delivered
# base folder: the search list "Suche.rsc", the reference files "AA" of the four
# file groups and a few example inputs of the statistical algorithms. Code page
# 850 with CR LF, as the workbench reads them.
# Usage: python3 tools/basis_texte/suche_dateien.py resources/basis
import os, sys

def schreibe(pfad, text):
    zeilen = [z.rstrip() for z in text.split("\n")]
    while zeilen and zeilen[-1] == "":
        zeilen.pop()
    assert all(len(z) <= 80 for z in zeilen), pfad
    os.makedirs(os.path.dirname(pfad), exist_ok=True)
    with open(pfad, "wb") as f:
        f.write("".join(z + "\r\n" for z in zeilen).encode("cp850"))

# The folder the delivered files name. The path adjustment (menu "Einstellungen")
# puts the real base folder in its place.
LIEFER_ORDNER = "/opt/zebo/basis"

SUCHE_RSC = """\
Suchliste der ZEBO-Werkbank
===========================

ZEBO öffnet diese Datei, wenn Sie in einer Datei auf der Platte oder in
allen Dateien eines Verzeichnisses suchen oder ersetzen wollen und noch
kein Fenster offen ist, denn die Befehle gehen von einem Fenster aus.
Endet die Suche, während dieses Fenster aktiv ist, schließt ZEBO es wieder.

Die Zeilen unten sind die Vorgaben für das Anpassen der Pfade (Menü
"Einstellungen", "Pfade zu Programm-Masken, Muster- u. Beispielprogrammen
anpassen"). ZEBO ersetzt dabei in den Masken (*.msk) und Include-Dateien
(*.ink) in ZEBO_MSK, in den Beispielprogrammen (*.zeb) in ZEBO_BSP und in
den Eingabedateien der Algorithmen (*.zeb) das Zebo-Verzeichnis, das die
erste Zeile der Bezugsdatei AA der Gruppe nennt, durch das jetzige.

Jede Vorgabe steht hinter dem Doppelpunkt. Ein Verzeichnisname wird immer
Zeichen für Zeichen ersetzt, auch wenn er einen Joker enthält.

Joker fuer einzelnes Zeichen  . . : ?
Joker fuer Zeichenkette . . . . . : *
Trennzeichen  . . . . . . . . . . : |
klein / gross . . . . . . . . . . : unterscheiden
Was ersetzen  . . . . . . . . . . : Zeichenfolge
Rueckfrage  . . . . . . . . . . . : ohne Rueckfrage
"""

def bezug(gruppe):
    return LIEFER_ORDNER + """
; Bezugsdatei für das Anpassen der Pfade: die erste Zeile nennt das
; Zebo-Verzeichnis, auf das %s
; dieses Ordners verweisen.
; Bitte nicht ändern und nicht löschen.
""" % gruppe

ALGORITHMEN = {
    "MITTELW.ZEB": """\
#AlgPrg   Mittelwert, Streuung und Schiefe
; Eingabe für den Algorithmus MITTELW (Konsolenprogramm).
; Daten- und Ergebnisdatei stehen mit vollem Pfad.
DATEI      {o}/TESTDAT/UMFRAGE.DAT
FORMAT     FREI
VARIABLEN  ALTER EINKOMMEN KINDER
FEHLEND    -99
AUSGABE    {o}/PROGS/MITTELW.ERG
""",
    "KORREL.ZEB": """\
#AlgPrg   Korrelationsmatrix nach Pearson und Spearman
; Eingabe für den Algorithmus KORREL (Konsolenprogramm).
DATEI      {o}/TESTDAT/UMFRAGE.DAT
FORMAT     FREI
VARIABLEN  ALTER EINKOMMEN KINDER ZUFRIED
METHODE    PEARSON SPEARMAN
FEHLEND    PAARWEISE -99
AUSGABE    {o}/PROGS/KORREL.ERG
""",
    "HAEUFIG.ZEB": """\
#AlgPrg   Häufigkeiten und Kreuztabelle
; Eingabe für den Algorithmus HAEUFIG (Konsolenprogramm).
DATEI      {o}/TESTDAT/UMFRAGE.DAT
FORMAT     FREI
VARIABLEN  GESCHL ZUFRIED
KREUZ      GESCHL * ZUFRIED
PROZENTE   ZEILE SPALTE
AUSGABE    {o}/PROGS/HAEUFIG.ERG
""",
}

# Free format: sex (1 f, 2 m), age, income in euros, children, satisfaction 1..5.
UMFRAGE_DAT = """\
1 34 2850 2 4
2 41 3420 1 3
1 29 2310 0 5
2 57 4100 3 2
1 63 -99 2 4
2 22 1480 0 3
1 46 3980 1 4
2 38 2760 2 1
1 51 3300 -99 5
2 30 2590 1 3
1 44 3120 2 4
2 27 1990 0 2
"""

ziel = sys.argv[1]
schreibe(os.path.join(ziel, "ZEBO_RSC", "Suche.rsc"), SUCHE_RSC)
schreibe(os.path.join(ziel, "ZEBO_MSK", "AA.msk"), bezug("die Programm-Masken"))
schreibe(os.path.join(ziel, "ZEBO_MSK", "AA.ink"), bezug("die Include-Dateien"))
schreibe(os.path.join(ziel, "ZEBO_BSP", "AA.zeb"), bezug("die Beispielprogramme"))
algo = os.path.join(ziel, "ALGORITHMEN_IN_C", "ALGORITH_KONSOLE", "EINGABE_DATEIEN")
schreibe(os.path.join(algo, "AA.zeb"), bezug("die Eingabedateien der Algorithmen"))
for name, text in ALGORITHMEN.items():
    schreibe(os.path.join(algo, name), text.format(o=LIEFER_ORDNER))
schreibe(os.path.join(ziel, "TESTDAT", "UMFRAGE.DAT"), UMFRAGE_DAT)
