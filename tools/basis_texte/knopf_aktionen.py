# Writes what the button actions of the delivered masks read: the parameter
# lists (ZEBO_RSC/param.rsc, param3.rsc), the automatic inputs (param2.rsc),
# the labels of the option-box buttons (inkknopf.rsc), the option boxes
# (ZEBO_MSK/inklud*.ink) and the mask that shows every kind of button
# (ZEBO_MSK/Varianz.Msk with its hidden example output Varianz.Msk.01).
# Code page 850, CR LF.
# Usage: python3 tools/basis_texte/knopf_aktionen.py resources/basis
import os, sys
sys.path.insert(0, os.path.dirname(__file__))
from masken import zeile, titel_box, schreibe_maske

# Numbered lists: "#n" starts list n, "$" on the mark line asks for the fixed OEM font, "#-1" ends the file.
PARAM = {
    1: ["frei", "fix", "dir"],
    2: ["-9", "-99", "999", "keiner"],
    4: ["ja", "nein"],
    5: ["Scheffé", "Bonferroni", "Tukey", "Duncan", "LSD (ohne Korrektur)"],
    9: ["log(x)", "ln(x)", "wurzel(x)", "x*x", "1/x", "arcsin(wurzel(x))", "z-Werte"],
    17: ["Varianzanalyse mit einem Faktor", "Varianzanalyse mit zwei Faktoren",
         "Kruskal-Wallis-Test (Rangvarianzanalyse)", "Welch-Test (ungleiche Varianzen)"],
}
PARAM3 = {
    3: (True, ["Balken", "Linien", "Punkte mit Fehlerbalken", "Kasten (Box-Plot)"]),
    9: (False, ["Mittelwert und Standardabweichung", "Mittelwert und Standardfehler",
                "Median und Quartilsabstand", "Mittelwert und 95%-Konfidenzintervall"]),
}
# Coded sections: the text of section n is the last line before the mark of n + 1.
PARAM2 = [
    ("00", ["Automatische Eingaben der Knöpfe \"n\"", "Die Eingabe ist jeweils die letzte Zeile des Abschnitts"]),
    ("01", ["Signifikanzniveau der Tests", "0,05"]),
    ("02", ["Datendatei der Zebo-Testdaten", "\"./TESTDAT/Beispiel.fre\""]),
    ("03", ["Zahl der Variablen der Zebo-Testdaten", "6"]),
    ("04", ["Fehlende Werte der Zebo-Testdaten", "-9"]),
    ("05", []),
]
INKKNOPF = [
    ("00", ["Beschriftungen der Knöpfe geschlossener Optionsboxen", "(ein \"!\" an Stelle 5: Sub-Box)", " Oeffne Box"]),
    ("01", [" Oeffne Box: Weitere Optionen der Ausgabe"]),
    ("02", ["    !Oeffne Sub-Box: Kontraste"]),
    ("03", [" Oeffne Box: Grafik der Mittelwerte"]),
    ("04", []),
]

INKLUD = {
    # The box of further options, with a sub-box for contrasts.
    "inklud01.ink": [
        "  {M}{K}FEd Leere alle Eingabefelder dieser Sub-Box                            #",
        "  {M}{K}21d Ausreißer weglassen ab |z| = [3,5];",
        "  {M}{K}22d Gewichtungsvariable         = [];",
        "  {M}{K}00a Residuen ausgeben             [0];",
        "  {M}{K}00a Effektstärke eta²             [1];",
        "  {M}.  -$&-",
        "  {M}.$§",
        "  {M}",
        "  {M}{K}02p     Oeffne Sub-Box: Kontraste",
        "  {M}",
        "  {E}#{S}#",
    ],
    # The sub-box: contrasts between the groups.
    "inklud02.ink": [
        "  {M}   Kontraste (Gewichte je Gruppe, Summe 0):",
        "  {M}{K}31d Kontrast 1 = [1 -1];",
        "  {M}{K}32d Kontrast 2 = [];",
        "  {M}#&#",
    ],
    # The graph of the means.
    "inklud03.ink": [
        "  {M}{K}03l Grafik der Mittelwerte  [Balken];",
        "  {M}{K}09l Dargestellt wird        [Mittelwert und Standardfehler];",
        "  {M}{K}41d Titel der Grafik =      [Mittelwerte je Gruppe];",
        "  {E}#{S}#",
    ],
}

ERLAEUTERUNG = [
    "     Die einfache Varianzanalyse prüft, ob sich die Mittelwerte einer",
    "     Variablen zwischen den Gruppen einer Gruppenvariablen unterscheiden.",
    "     Voraussetzungen: annähernd normalverteilte Werte in jeder Gruppe und",
    "     gleiche Varianzen (siehe \"Test auf Gleichheit der Varianzen\").",
    " {S}",
]

VARIANZ = [
    "#KrzPrg   09   Einfache Varianzanalyse",
    *titel_box("Einfache Varianzanalyse: Mittelwerte mehrerer Gruppen"),
    "",
    "  {A}  Daten",
    "  {M}{K}FFd Leere alle Eingabefelder",
    "  {M}{K}00c Datendatei = [\"./TESTDAT/Beispiel.fre\"];",
    "  {M}{K}011 Format der Daten = [frei];",
    "  {M}{K}03n Vereinbare Variable = [6];",
    "  {M} inkludiere_ohne_ausgabe \"./TESTDAT/Beispiel.nam\";",
    "01{M}{K}01d Abhängige Variable = [V4]\\",
    "02{M}{K}02d Abhängige Variable = []\\",
    "  {M}{K}00j Weitere abhängige Variable",
    "  {M}{K}-1f Gruppenvariable = [V2];",
    "  {M}{K}01k Nummern der Tabellenvariablen = [];",
    "  {M}{K}00o Umkodierung der Gruppen = [];",
    "  {M}{K}01c Umkodierungen aus Datei = []",
    "  {M}{K}05d Auswahl der Fälle: wenn [];",
    "  {M}{K}00i Weitere Auswahlbedingung",
    "  {E}",
    "",
    "  {A}{S} Ausgabe",
    "  {M}{K}00a Mittelwerte und Standardabweichungen   [1];",
    "  {M}{K}00a Test auf Gleichheit der Varianzen      [1];",
    "  {M}{K}00b Ausgabe 1 = kurz, 2 = ausführlich       [1];",
    "  {M}{K}055 Paarvergleiche nach                    [Scheffé];",
    "  {M}{K}13e Nachkommastellen (1 bis 3)             [2];",
    "  {M}{K}80r Konfidenzniveau in Prozent             [95];",
    "  {M}{K}01n Signifikanzniveau                      [];",
    "  {M}{K}12g Alpha und Beta der Fallzahlplanung   [0,05] [0,20];",
    "  {M}{K}00h Kommentar = [Vergleich der Kurse A und B];",
    "  {E}",
    "",
    "  {A}{S} Optionen",
    "  {M}{K}01p Oeffne Box: Weitere Optionen der Ausgabe",
    "  {E}",
    # Delivered open: the "q" button closes it (and "p" opens it again).
    "  {A}{S} Grafik",
    "  {M}{K}03q Loesche wieder diese Box (dann Voreinstellungen wieder gueltig)",
    "  {M}",
    *INKLUD["inklud03.ink"],
    "",
    "  {A}  Hilfen",
    "  {M}{K}00m Schreibsperre aus und ein:  []",
    "  {M}{K}00u Nach dem Rechnen: zum nächsten Fehler im Ergebnis",
    "  {M}{K}01s Zeige Ausgabe: Beispiel eines Ergebnisses",
    "  {M}",
    # Delivered shown: the "t" button hides the explanation (the "s" button shows it again).
    "  {M}{K}02t Verberge Ausgabe: Erläuterung",
    "  {M}",
    *ERLAEUTERUNG,
    "  {E}",
    "",
    "p=9;",
]

BEISPIEL_AUSGABE = [
    "   Beispiel: Einfache Varianzanalyse von Punkte_Test (V4) nach Gruppe (V2)",
    "",
    "   Gruppe            n    Mittelwert   Standardabw.",
    "   1 Kurs A         60       52,40         9,85",
    "   2 Kurs B         60       57,15        10,20",
    "",
    "   Quelle        Quadratsumme   FG   Mittl. Quadr.      F       p",
    "   zwischen           677,04     1        677,04      6,74   0,011",
    "   innerhalb        11852,33   118        100,44",
    "",
    "   Die Mittelwerte der beiden Kurse unterscheiden sich (p < 0,05).",
    " {S}",
]


def liste_text(listen, oem=None):
    zeilen = []
    for n in sorted(listen):
        fest, eintraege = listen[n] if oem else (False, listen[n])
        zeilen.append("#%d%s" % (n, "$" if fest else ""))
        zeilen += eintraege
    zeilen.append("#-1")
    return zeilen


def abschnitte_text(abschnitte):
    zeilen = []
    for code, text in abschnitte:
        zeilen.append("#" + code)
        zeilen += text
    zeilen.append("#-1")
    return zeilen


def schreibe(pfad, quellen):
    os.makedirs(os.path.dirname(pfad), exist_ok=True)
    schreibe_maske(os.path.dirname(pfad), os.path.basename(pfad), quellen)


if __name__ == "__main__":
    ziel = sys.argv[1]
    rsc, msk = os.path.join(ziel, "ZEBO_RSC"), os.path.join(ziel, "ZEBO_MSK")
    schreibe(os.path.join(rsc, "param.rsc"), ["Listen der Auswahl-Knöpfe (Zebo-Masken)"] + liste_text(PARAM))
    schreibe(os.path.join(rsc, "param3.rsc"), ["Listen der Auswahl-Knöpfe \"l\""] + liste_text(PARAM3, oem=True))
    schreibe(os.path.join(rsc, "param2.rsc"), abschnitte_text(PARAM2))
    schreibe(os.path.join(rsc, "inkknopf.rsc"), abschnitte_text(INKKNOPF))
    for name, quellen in INKLUD.items():
        schreibe(os.path.join(msk, name), quellen)
    schreibe(os.path.join(msk, "Varianz.Msk"), VARIANZ)
    schreibe(os.path.join(msk, "Varianz.Msk.01"), BEISPIEL_AUSGABE)
    schreibe(os.path.join(msk, "Varianz.Msk.02"), ERLAEUTERUNG)
