# Writes the help files of the help buttons in results (HILFE2.HLP ... HILFE13.HLP)
# and the demo programs of the stand-in engine in PROGS: German, code page 850, CR LF.
# Usage: python3 tools/basis_texte/ergebnis_hilfen.py resources/basis
import os, sys

ziel = sys.argv[1]

# File, first and last section number a help button may name, and its topic.
DATEIEN = [
    ("HILFE2.HLP", 0, 40, "Datenbeschreibung und Einlesen der Daten"),
    ("HILFE3.HLP", 41, 70, "Haeufigkeiten und Kreuztabellen"),
    ("HILFE4.HLP", 71, 122, "Mittelwerte, Streuungen und Tests"),
    ("HILFE5.HLP", 123, 150, "Korrelation"),
    ("HILFE6.HLP", 151, 182, "Regression"),
    ("HILFE7.HLP", 183, 231, "Varianzanalyse"),
    ("HILFE8.HLP", 232, 280, "Grafiken im Ergebnis"),
    ("HILFE9.HLP", 281, 312, "Faktorenanalyse"),
    ("HILFE10.HLP", 313, 358, "Daten zeigen und Speicher"),
    ("HILFE11.HLP", 359, 401, "Clusteranalyse"),
    ("HILFE12.HLP", 402, 460, "Zeitreihen und Ueberlebenszeiten"),
    ("HILFE13.HLP", 461, 520, "Weitere Verfahren"),
]

BESONDERE = {
    45: "Die Kreuztabelle zeigt, wie oft jede Kombination zweier Merkmale\n"
        "vorkommt. Prozentwerte stehen unter den Anzahlen.",
    259: "Fehler in Grafik !!!!\n\nDie Grafikdaten im Ergebnis sind nicht vollständig oder fehlerhaft.\n"
         "Rechnen Sie das Programm noch einmal; die Grafik wird dann neu erzeugt.",
    337: "Zeige Daten\n\nMit diesem Knopf sehen Sie die Daten und die Variablennamen,\n"
         "mit denen die aktive Programm-Maske rechnet.",
    338: "Speicher für Daten\n\nGeben Sie an, wieviel MB Speicher Zebo für die Darstellung der Daten\n"
         "verwenden soll. Die Einstellung gilt, bis Zebo verlassen wird.",
}

def schreibe(pfad, zeilen):
    for z in zeilen:
        assert len(z) <= 80, (pfad, z)
    os.makedirs(os.path.dirname(pfad), exist_ok=True)
    with open(pfad, "wb") as f:
        f.write("".join(z.rstrip() + "\r\n" for z in zeilen).encode("cp850"))

def abschnitt(n, thema):
    text = BESONDERE.get(n) or (
        "Hilfe Nr. %d: %s\n\nDiese Erläuterung gehört zu der Ergebniszeile, neben der der Knopf\n"
        "**Hilfe** stand. Mit F6 springen Sie im Ergebnis zum nächsten Fehler\n"
        "oder zur nächsten Warnung." % (n, thema))
    return ["#%d" % n] + text.split("\n") + [""]

for name, von, bis, thema in DATEIEN:
    zeilen = []
    # One more section than a button may name: section n is shown up to the header n + 1.
    for n in range(von, bis + 2):
        zeilen += abschnitt(n, thema)
    schreibe(os.path.join(ziel, "ZEBO_RSC", name), zeilen)

DEMOS = {
    "DEMO1.ZEB": [
        "#ZebPrg   Vorführprogramm für die Ersatz-Engine",
        "; Die Ersatz-Engine rechnet nicht: sie gibt das Programm wieder und",
        "; erzeugt für die Schlüsselworte DEMO-... Warnungen, Fehler, Hilfe und Grafik.",
        "LIES DATEN",
        "DEMO-WARNUNG  (eine Warnung)",
        "DEMO-FEHLER   (ein Fehler)",
        "DEMO-HILFE 45 (ein Hilfe-Knopf)",
        "DEMO-GRAFIK   (ein Grafik-Knopf)",
        "DEMO-WARNUNG  (noch eine Warnung)",
    ],
    "DEMO2.ZEB": [
        "#ZebPrg   Vorführprogramm ohne Meldungen",
        "; Die Ersatz-Engine meldet hier nichts: das Ergebnis wird geladen.",
        "LIES DATEN",
        "DEMO-HILFE 312",
    ],
    "DEMO3.ZEB": [
        "#ZebPrg   Vorführprogramm: Ergebnis nicht sofort laden",
        "; DEMO-STILL: die Ersatz-Engine meldet Code 111, der Rahmen kommt nur nach vorn.",
        "; Laden Sie das Ergebnis dann mit \"Lade abgestürztes oder nicht abgerufenes",
        "; Zebo-Ergebnis\". DEMO-WARTE 3 lässt die Engine 3 Sekunden rechnen.",
        "DEMO-WARTE 3",
        "DEMO-WARNUNG",
        "DEMO-STILL",
    ],
}
for name, zeilen in DEMOS.items():
    # Characters 8 and 9 of a program header take the save mark of a run ("#ZebPrg *"):
    # a title written there would be overwritten on disk.
    assert zeilen[0][7:10] == "   ", (name, zeilen[0])
    schreibe(os.path.join(ziel, "PROGS", name), zeilen)
