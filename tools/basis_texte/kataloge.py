# Writes the program catalogs of the base folder (ZEBO_RSC/*.RSC), their help
# pages (PROGHILF.HLP, KOEFFIZ*.HLP), the program masks the procedure catalog
# names (ZEBO_MSK/Prog*.Msk), the table programs, the algorithm texts and the
# example programs (ZEBO_BSP/*.ZEB): code page 850, CR LF.
# Usage: python3 tools/basis_texte/kataloge.py resources/basis
import os, sys
sys.path.insert(0, os.path.dirname(__file__))
from masken import DESKRIPTIV, HAEUFIGKEIT, TTEST, REGRESSION, schreibe_maske, titel_box

ziel = sys.argv[1]
RSC = os.path.join(ziel, "ZEBO_RSC")
MSK = os.path.join(ziel, "ZEBO_MSK")
BSP = os.path.join(ziel, "ZEBO_BSP")


def schreibe(pfad, zeilen):
    os.makedirs(os.path.dirname(pfad), exist_ok=True)
    with open(pfad, "wb") as f:
        f.write("".join(z.rstrip() + "\r\n" for z in zeilen).encode("cp850"))


def spalte(text, breite):
    assert len(text) <= breite, text
    return text.ljust(breite)


# ------------------------------------------------------------ the procedures
# (number, title, description, mask source or None for a new one below)
DATEN = [
    '  {A}  Daten',
    '  {M}{K}00c Datendatei = ["./TESTDAT/Beispiel.fre"];',
    '  {M} Vereinbare Variable = [6];',
    '  {M} inkludiere_ohne_ausgabe "./TESTDAT/Beispiel.nam";',
]


def neue_maske(nummer, titel, kopf, zeilen):
    return ["#MskPrg   %02d   %s" % (nummer, titel), *titel_box(kopf), "", *DATEN, *zeilen,
            "  {M}{K}FFd Leere alle Eingabefelder", "", "p=%d;" % nummer]


KREUZTABELLE = neue_maske(9, "Kreuztabelle mit Chi-Quadrat-Test", "Kreuztabelle: Chi-Quadrat-Test und Kontingenz", [
    "  {M}{K}-3f Tabelle: Zeilen mit Spalten mit Kontrolle = [Geschlecht mit Gruppe];",
    "  {M}{K}00o Umkodierung = [ ];",
    "  {M}{K}01d Auswahl der Fälle: wenn [];",
    "  {E}",
    "",
    "  {A}{S} Ausgabe",
    "  {M}{K}00a Zeilenprozente                         [1];",
    "  {M}{K}00a Spaltenprozente                        [0];",
    "  {M}{K}00a Erwartete Häufigkeiten                 [1];",
    "  {M}{K}00a Kontingenzkoeffizient und Cramers V    [1];",
    "  {E}",
    "  {M}{K}02d Titel = [Geschlecht nach Kurs];",
])

KORRELATION = neue_maske(10, "Korrelation", "Korrelation nach Pearson und Spearman", [
    "  {M}{K}-1f Variable = [Alter,Punkte_Test,Punkte_Vortest];",
    "  {M}{K}00o Umkodierung = [ ];",
    "  {M}{K}01d Auswahl der Fälle: wenn [];",
    "  {E}",
    "",
    "  {A}{S} Koeffizienten",
    "  {M}{K}00a Pearson (Produkt-Moment)               [1];",
    "  {M}{K}00a Spearman (Rangkorrelation)             [0];",
    "  {M}{K}00a Signifikanztest zweiseitig             [1];",
    "  {E}",
    "  {M}{K}02d Titel = [Korrelationen der Testpunkte];",
])

VARIANZANALYSE = neue_maske(11, "Einfache Varianzanalyse", "Einfaktorielle Varianzanalyse mit Eta-Quadrat", [
    "  {M}{K}00f Abhängige Variable  = [Punkte_Test];",
    "  {M}{K}00f Faktor              = [Zufriedenheit];",
    "  {M}{K}00o Umkodierung         = [Zufriedenheit(1,2=1; 3=2; 4,5=3)];",
    "  {M}{K}01d Auswahl der Fälle: wenn [];",
    "  {E}",
    "",
    "  {A}{S} Ausgabe",
    "  {M}{K}00a Mittelwerte der Gruppen                [1];",
    "  {M}{K}00a Levene-Test auf gleiche Varianzen      [1];",
    "  {M}{K}00a Paarvergleiche nach Scheffé            [0];",
    "  {E}",
    "  {M}{K}02d Titel = [Testpunkte nach Zufriedenheit];",
])


def als_maske(quellen, nummer, titel):
    # A delivered short program taken over as the procedure's mask.
    return ["#MskPrg   %02d   %s" % (nummer, titel)] + quellen[1:]


PROG_MASKEN = {
    "Prog05m": (als_maske(DESKRIPTIV, 5, "Deskriptive Statistik"), "Lagemaße und Streuungsmaße"),
    "Prog06m": (als_maske(HAEUFIGKEIT, 6, "Häufigkeitstabelle"), "Häufigkeiten, Prozente, Balkendiagramm"),
    "Prog07m": (als_maske(TTEST, 7, "t-Test"), "t-Test für zwei unabhängige Stichproben"),
    "Prog08m": (als_maske(REGRESSION, 8, "Lineare Regression"), "Lineare Regression mit Bestimmtheitsmaß"),
    "Prog09m": (KREUZTABELLE, "Kreuztabelle mit Chi-Quadrat-Test"),
    "Prog10m": (KORRELATION, "Korrelation nach Pearson und Spearman"),
    "Prog11m": (VARIANZANALYSE, "Einfaktorielle Varianzanalyse"),
}

# Procedures: title, sections of their programs in Vfh_kurz.RSC.
VERFAHREN = [
    ("Beschreibende Statistik", None),
    ("  Lage- und Streuungsmaße (Mittelwert, Median)", (1, 1)),
    ("  Häufigkeitstabellen", (2, 2)),
    ("Zusammenhänge", None),
    ("  Kreuztabellen mit Chi-Quadrat-Test", (3, 3)),
    ("  Korrelation (Pearson, Spearman)", (4, 4)),
    ("  Lineare Regression", (5, 5)),
    ("Unterschiede zwischen Gruppen", None),
    ("  t-Test für unabhängige Stichproben", (6, 6)),
    ("  Einfache Varianzanalyse", (7, 7)),
    ("", None),
    ("Alle Verfahren für metrische Variable", (1, 7)),
]

# Sections of Vfh_kurz.RSC: program lines ("Prog" + help number + name) and text.
ABSCHNITTE = {
    1: ["Masken:", "Prog05m    Deskriptive Statistik: Mittelwert, Standardabweichung, Median"],
    2: ["Masken:", "Prog06m    Häufigkeitstabelle mit Prozenten und Balkendiagramm"],
    3: ["Masken:", "Prog09m    Kreuztabelle mit Chi-Quadrat-Test und Kontingenzkoeffizient"],
    4: ["Masken:", "Prog10m    Korrelation nach Pearson und Spearman",
        "Text zum Rechenweg:", "AlgoKorr   Berechnung des Korrelationskoeffizienten"],
    5: ["Masken:", "Prog08m    Lineare Regression mit Bestimmtheitsmaß"],
    6: ["Masken:", "Prog07m    t-Test für zwei unabhängige Stichproben"],
    7: ["Masken:", "Prog11m    Einfaktorielle Varianzanalyse mit Eta-Quadrat"],
    46: ["Kurzprogramme (Masken mit wenigen Eingaben):",
         "Prog05m    Deskriptive Statistik", "Prog06m    Häufigkeitstabelle"],
    47: ["Prog07m    t-Test"],
    48: ["Zusammenhänge in Daten entdecken:",
         "Prog10m    Korrelationsmatrix aller metrischen Variablen",
         "Prog08m    Regression: welche Variable erklären die Zielgröße ?"],
    49: ["Prog09m    Kreuztabellen: welche Merkmale hängen zusammen ?"],
}

# Coefficients: text, [(program, help number)] or None for a heading.
KOEFFIZIENTEN = [
    ("Lagemaße", None),
    ("  Arithmetisches Mittel", [("Deskript", -1), ("Prog05b", 5)]),
    ("  Median", [("Deskript", -2), ("Prog05b", 5)]),
    ("Streuungsmaße", None),
    ("  Standardabweichung", [("Deskript", -3), ("Prog05b", 5)]),
    ("  Varianz", [("Deskript", -4)]),
    ("Häufigkeiten", None),
    ("  Absolute und relative Häufigkeit", [("Haeufig", -5)]),
    ("Zusammenhangsmaße", None),
    ("  Chi-Quadrat nach Pearson", [("Prog09b", -30)]),
    ("  Kontingenzkoeffizient", [("Prog09b", -31)]),
    ("  Korrelationskoeffizient nach Pearson", [("Prog10b", -50)]),
    ("  Rangkorrelation nach Spearman", [("Prog10b", -51)]),
    ("  Bestimmtheitsmaß R²", [("Regress", -95), ("Prog08b", 8)]),
    ("Prüfgrößen", None),
    ("  t-Wert für zwei Mittelwerte", [("TTest", -131), ("Prog07b", 7)]),
    ("  F-Wert der Varianzanalyse", [("Prog11b", -132)]),
    ("  Eta-Quadrat", [("Prog11b", -133)]),
]

# Help pages of the coefficients (number: text).
KOEFF_HILFE = {
    1: "Arithmetisches Mittel\n\nm = Summe der Werte / n\n\nDas Mittel ist empfindlich gegen Ausreißer;\n"
       "bei schiefen Verteilungen ist der Median oft aussagekräftiger.",
    2: "Median\n\nDer mittlere Wert der geordneten Reihe: die Hälfte der Werte liegt\n"
       "darunter, die Hälfte darüber. Bei gerader Anzahl das Mittel der beiden\nmittleren Werte.",
    3: "Standardabweichung\n\ns = Wurzel( Summe (x - m)² / (n - 1) )\n\n"
       "Sie misst die mittlere Abweichung vom Mittelwert in der Einheit der Daten.",
    4: "Varianz\n\ns² = Summe (x - m)² / (n - 1), das Quadrat der Standardabweichung.",
    5: "Absolute und relative Häufigkeit\n\nabsolut: Anzahl der Fälle mit einem Wert;\n"
       "relativ: Anteil an allen gültigen Fällen, in Prozent.",
    30: "Chi-Quadrat nach Pearson\n\nChi² = Summe (beobachtet - erwartet)² / erwartet\n\n"
        "über alle Zellen der Kreuztabelle; erwartet = Zeilensumme * Spaltensumme / n.\n"
        "Freiheitsgrade: (Zeilen - 1) * (Spalten - 1). Erwartete Häufigkeiten unter 5\n"
        "in mehr als 20 % der Zellen machen den Test unzuverlässig.",
    31: "Kontingenzkoeffizient\n\nC = Wurzel( Chi² / (Chi² + n) ), zwischen 0 und unter 1.\n"
        "Cramers V = Wurzel( Chi² / (n * (min(Zeilen, Spalten) - 1)) ) liegt zwischen 0 und 1.",
    50: "Korrelationskoeffizient nach Pearson\n\nr = Kovarianz(x, y) / (s(x) * s(y)), zwischen -1 und +1.\n"
        "Er misst den linearen Zusammenhang zweier metrischer Variabler.",
    51: "Rangkorrelation nach Spearman\n\nDer Korrelationskoeffizient der Ränge; robust gegen Ausreißer\n"
        "und geeignet für ordinale Variable.",
    95: "Bestimmtheitsmaß R²\n\nR² = erklärte Streuung / gesamte Streuung, zwischen 0 und 1:\n"
        "der Anteil der Varianz der abhängigen Variablen, den die Regression erklärt.",
    131: "t-Wert für zwei Mittelwerte\n\nt = (m1 - m2) / s(m1 - m2)\n\n"
         "mit n1 + n2 - 2 Freiheitsgraden bei gleichen Varianzen (sonst nach Welch).",
    132: "F-Wert der Varianzanalyse\n\nF = (Streuung zwischen den Gruppen / (k - 1))\n"
         "  / (Streuung innerhalb der Gruppen / (n - k))\n\nGroßes F: die Gruppenmittel unterscheiden sich.",
    133: "Eta-Quadrat\n\nEta² = Streuung zwischen den Gruppen / gesamte Streuung:\n"
         "der Anteil der Varianz, den der Faktor erklärt.",
}

PROG_HILFE = {
    5: "Deskriptive Statistik (Prog05m)\n\nBerechnet für die Analyse-Variablen Mittelwert, Standardabweichung,\n"
       "Median, Quartile, Schiefe und Exzess. Wählen Sie die Variablen mit dem\n"
       "Variablen-Auswahl-Knopf vor dem Eingabefeld.",
    6: "Häufigkeitstabelle (Prog06m)\n\nZählt für jede Ausprägung die Fälle, mit Prozenten, kumulierten\n"
       "Prozenten und auf Wunsch einem Balkendiagramm.",
    7: "t-Test (Prog07m)\n\nVergleicht die Mittelwerte zweier unabhängiger Gruppen. Die Gruppen\n"
       "werden durch die Werte der Gruppen-Variablen bestimmt.",
    8: "Lineare Regression (Prog08m)\n\nSchätzt die Koeffizienten nach der Methode der kleinsten Quadrate\n"
       "und gibt das Bestimmtheitsmaß R² und die Prüfgrößen aus.",
    9: "Kreuztabelle (Prog09m)\n\nTabelliert Zeilen- gegen Spaltenvariable (auf Wunsch getrennt nach\n"
       "Kontrollvariablen) und prüft die Unabhängigkeit mit dem Chi-Quadrat-Test.",
    10: "Korrelation (Prog10m)\n\nBerechnet die Korrelationsmatrix der gewählten Variablen nach Pearson\n"
        "und Spearman mit Signifikanztest.",
    11: "Einfache Varianzanalyse (Prog11m)\n\nPrüft, ob sich die Mittelwerte mehrerer Gruppen unterscheiden.\n"
        "Mit dem Knopf \"Umkodieren\" fassen Sie Gruppen zusammen.",
}

# Example programs of ZEBO_BSP (name: title, statements).
BEISPIELE = {
    "Prog05b": ("Deskriptive Statistik der Beispieldaten", [
        "Datendatei = \"./TESTDAT/Beispiel.fre\";", "Vereinbare Variable = 6;",
        "inkludiere_ohne_ausgabe \"./TESTDAT/Beispiel.nam\";",
        "Kein_Wert = -9;", "Deskriptive Statistik: Variable = Alter:Zufriedenheit;"]),
    "Prog07b": ("t-Test: Testpunkte in Kurs A und Kurs B", [
        "Datendatei = \"./TESTDAT/Beispiel.fre\";", "Vereinbare Variable = 6;",
        "inkludiere_ohne_ausgabe \"./TESTDAT/Beispiel.nam\";",
        "t-Test: Variable = Punkte_Test; Gruppen = Gruppe(1, 2);"]),
    "Prog08b": ("Regression der Testpunkte auf Alter und Vortest", [
        "Datendatei = \"./TESTDAT/Beispiel.fre\";", "Vereinbare Variable = 6;",
        "inkludiere_ohne_ausgabe \"./TESTDAT/Beispiel.nam\";",
        "Regression: abhaengig = Punkte_Test; unabhaengig = Alter, Punkte_Vortest;"]),
    "Prog09b": ("Kreuztabelle Geschlecht nach Kurs mit Chi-Quadrat", [
        "Datendatei = \"./TESTDAT/Beispiel.fre\";", "Vereinbare Variable = 6;",
        "inkludiere_ohne_ausgabe \"./TESTDAT/Beispiel.nam\";",
        "Kreuztabelle: Geschlecht mit Gruppe; Chi_Quadrat;"]),
    "Prog10b": ("Korrelation der Testpunkte", [
        "Datendatei = \"./TESTDAT/Beispiel.fre\";", "Vereinbare Variable = 6;",
        "inkludiere_ohne_ausgabe \"./TESTDAT/Beispiel.nam\";",
        "Korrelation: Variable = Alter, Punkte_Test, Punkte_Vortest;"]),
    "Prog11b": ("Varianzanalyse der Testpunkte nach Zufriedenheit", [
        "Datendatei = \"./TESTDAT/Beispiel.fre\";", "Vereinbare Variable = 6;",
        "inkludiere_ohne_ausgabe \"./TESTDAT/Beispiel.nam\";",
        "Kein_Wert = -9;", "Umkodiere Zufriedenheit(1,2=1; 3=2; 4,5=3);",
        "Varianzanalyse: abhaengig = Punkte_Test; Faktor = Zufriedenheit;"]),
}

TAFELN = {
    "TafelNV": ("Normalverteilung", "Quantil der Standardnormalverteilung",
                ["  {M}{K}00b Wahrscheinlichkeit 1 = einseitig, 2 = zweiseitig  [2];",
                 "  {M} Irrtumswahrscheinlichkeit in Prozent = [5];"]),
    "TafelT": ("t-Verteilung", "Quantil der t-Verteilung",
               ["  {M} Freiheitsgrade = [20];", "  {M} Irrtumswahrscheinlichkeit in Prozent = [5];"]),
    "TafelChi": ("Chi-Quadrat-Verteilung", "Quantil der Chi-Quadrat-Verteilung",
                 ["  {M} Freiheitsgrade = [4];", "  {M} Irrtumswahrscheinlichkeit in Prozent = [5];"]),
    "TafelF": ("F-Verteilung", "Quantil der F-Verteilung",
               ["  {M} Freiheitsgrade Zähler = [3];", "  {M} Freiheitsgrade Nenner = [60];",
                "  {M} Irrtumswahrscheinlichkeit in Prozent = [5];"]),
}

ALGORITHMEN = {
    "AlgoMw.txt": ("Mittelwert und Varianz in einem Durchgang", [
        "Für k = 1 .. n:",
        "   d     = x[k] - m",
        "   m     = m + d / k",
        "   summe = summe + d * (x[k] - m)",
        "Varianz = summe / (n - 1)",
        "",
        "Das Verfahren (nach Welford) vermeidet die Auslöschung, die bei",
        "Summe(x²) - n * m² mit großen Werten auftritt."]),
    "AlgoKorr.txt": ("Korrelationskoeffizient in einem Durchgang", [
        "Mittelwerte mx, my und die Summen sxx, syy, sxy werden wie beim",
        "Mittelwert fortgeschrieben:",
        "   dx = x[k] - mx;  mx = mx + dx / k",
        "   dy = y[k] - my;  my = my + dy / k",
        "   sxy = sxy + dx * (y[k] - my)",
        "r = sxy / Wurzel(sxx * syy)"]),
}


def hilfe_datei(seiten):
    # Every page is followed by the header of the next number, so that a page
    # is always the piece between two headers.
    zeilen = []
    nummern = sorted(seiten)
    for n in nummern:
        zeilen.append("#%d" % n)
        zeilen.extend(seiten[n].split("\n"))
        if n + 1 not in seiten:
            zeilen.append("#%d" % (n + 1))
    return zeilen


def koeffiz_datei(von, bis):
    return {n: t for n, t in KOEFF_HILFE.items() if von <= n <= bis}


if __name__ == "__main__":
    os.makedirs(MSK, exist_ok=True)
    for name, (quellen, _) in PROG_MASKEN.items():
        schreibe_maske(MSK, name + ".Msk", quellen)
    for name, (titel, kopf, felder) in TAFELN.items():
        schreibe_maske(MSK, name + ".Msk", ["#KrzPrg   60   " + titel, *titel_box(kopf), "", "  {A}  Tafelwert",
                                            *felder, "  {E}", "", "p=60;"])
    for name, (titel, text) in ALGORITHMEN.items():
        schreibe(os.path.join(MSK, name), ["#AlgPrg   " + titel, ""] + text)
    for name, (titel, anweisungen) in BEISPIELE.items():
        schreibe(os.path.join(BSP, name + ".ZEB"), ["#BspPrg   " + titel, ""] + anweisungen)

    verfahr = ["#1"]
    for text, ab in VERFAHREN:
        verfahr.append(text if ab is None else spalte(text, 50) + "%02d;%02d;" % ab)
    schreibe(os.path.join(RSC, "VERFAHR.RSC"), verfahr + ["#-1"])

    vfh = []
    for n in sorted(ABSCHNITTE):
        vfh.append("#%d" % n)
        vfh.extend(ABSCHNITTE[n])
    schreibe(os.path.join(RSC, "Vfh_kurz.RSC"), vfh + ["#-1"])

    koeff = ["#1"]
    for text, programme in KOEFFIZIENTEN:
        liste = ";" if programme is None else " ".join("%s %d" % p for p in programme) + ";"
        koeff.append(spalte(text, 50) + liste)
    schreibe(os.path.join(RSC, "KOEFFIZ.RSC"), koeff + ["#-1"])

    alle = ["Programm-Name  Typ  kurze Inhalts-Beschreibung", ""]
    for name, (_, text) in PROG_MASKEN.items():
        alle.append(spalte(name, 15) + "Msk  " + text)
    for name in ("Deskript", "Haeufig", "TTest", "Regress", "Kalkulat"):
        alle.append(spalte(name, 15) + "Krz  " + {"Deskript": "Deskriptive Statistik (Kurzprogramm)",
                                                  "Haeufig": "Häufigkeitstabelle (Kurzprogramm)",
                                                  "TTest": "t-Test (Kurzprogramm)",
                                                  "Regress": "Lineare Regression (Kurzprogramm)",
                                                  "Kalkulat": "Taschenrechner"}[name])
    for name, (titel, _) in BEISPIELE.items():
        zeile = spalte(name, 15) + "Bsp  " + titel
        if name == "Prog09b":
            zeile = spalte(zeile, 130) + "030"
        alle.append(zeile)
    schreibe(os.path.join(RSC, "ALLEPRGS.RSC"), alle)

    schreibe(os.path.join(RSC, "AUSWAHL.RSC"), ["  Programm-Masken (Doppelklick lädt die Maske):", ""] +
             [spalte(n, 11) + t for n, (_, t) in PROG_MASKEN.items()])
    schreibe(os.path.join(RSC, "KRZWAHL.RSC"), ["  Kurzprogramme:", ""] +
             ["Deskript   Deskriptive Statistik", "Haeufig    Häufigkeitstabelle", "TTest      t-Test",
              "Regress    Lineare Regression", "Kalkulat   Taschenrechner"])
    schreibe(os.path.join(RSC, "TFLWAHL.RSC"), ["  Tafelwerte der Verteilungen:", ""] +
             [spalte(n, 11) + t for n, (t, _, _) in TAFELN.items()])
    schreibe(os.path.join(RSC, "ALGWAHL.RSC"), ["  Algorithmen (Datei im Ordner ZEBO_MSK):", ""] +
             [spalte(n, 14) + t for n, (t, _) in ALGORITHMEN.items()])
    schreibe(os.path.join(RSC, "BSPWAHL.RSC"), ["  Beispielprogramme mit den Zebo-Testdaten:", ""] +
             [spalte(n, 11) + t for n, (t, _) in BEISPIELE.items()])

    schreibe(os.path.join(RSC, "PROGHILF.HLP"), hilfe_datei(PROG_HILFE))
    for datei, von, bis in (("KOEFFIZ.HLP", 1, 26), ("KOEFFIZ2.HLP", 27, 48), ("KOEFFIZ3.HLP", 49, 94),
                            ("KOEFFIZ4.HLP", 95, 131), ("KOEFFIZ5.HLP", 132, 999)):
        schreibe(os.path.join(RSC, datei), hilfe_datei(koeffiz_datei(von, bis)))
