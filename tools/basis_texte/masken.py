# Writes the delivered program masks (ZEBO_MSK/*.Msk) and the pictures they
# show (ZEBO_RSC/DiBitmap/*.bmp) into the base folder: code page 850, CR LF.
# Usage: python3 tools/basis_texte/masken.py resources/basis
#
# In the mask sources below these tokens stand for the marker characters:
#   {K}  button or picture marker (157)     {M}  mask line with fields (173)
#   {A}  a shaded region begins (248)       {E}  the region ends (168)
#   {S}  alternative shading (246)
# Every button marker must stand at a button column; the script checks it.
# The button that clears all fields ("FFd") acts on the fields below it up
# to the end of their region, so it stands above the region whose fields
# it clears.
import os, struct, sys

KNOPF_SPALTEN = (2, 3, 6, 7, 8, 11, 14, 15, 17, 19, 25, 29, 40, 60)
ZEICHEN = {"{K}": b"\x9d", "{M}": b"\xad", "{A}": b"\xf8", "{E}": b"\xa8", "{S}": b"\xf6"}


def zeile(quelle):
    daten = b""
    rest = quelle
    while rest:
        k = rest.find("{")
        if k < 0 or rest[k:k + 3] not in ZEICHEN:
            stueck = rest if k < 0 else rest[:k + 1]
            daten += stueck.encode("cp850")
            rest = "" if k < 0 else rest[k + 1:]
            continue
        daten += rest[:k].encode("cp850") + ZEICHEN[rest[k:k + 3]]
        rest = rest[k + 3:]
    for spalte, byte in enumerate(daten):
        if byte == 0x9D:
            assert spalte in KNOPF_SPALTEN, (quelle, spalte)
    assert len(daten) <= 110, quelle
    return daten.rstrip(b" ")


def titel_box(titel, breite=72):
    innen = breite - 2
    return [" \u250c" + "\u2500" * innen + "\u2510",
            " \u2502" + titel.center(innen) + "\u2502",
            " \u2514" + "\u2500" * innen + "\u2518"]


def bild(marker_spalte, name, hoehe, links=()):
    """A picture at a button column: its line, reserved lines, the "@2" line."""
    zeilen = []
    links = list(links) + [""] * (hoehe + 2)
    zeilen.append(links[0].ljust(marker_spalte) + "{K}00@ " + name)
    for k in range(1, hoehe + 1):
        zeilen.append(links[k])
    zeilen.append(links[hoehe + 1].ljust(marker_spalte) + "@2")
    return zeilen


def schreibe_maske(ordner, name, quellen):
    daten = b"".join(zeile(q) + b"\r\n" for q in quellen)
    with open(os.path.join(ordner, name), "wb") as f:
        f.write(daten)


# ------------------------------------------------------------------ masks
KALKULATOR = [
    "#MskPrg   Kalkulator",
    *titel_box("ZEBO-Kalkulator: Rechnen mit Zahlen, Formeln und Verteilungen"),
    "  {M}{K}FFd Leere alle Eingabefelder",
    "",
    "  {A}  Rechnung",
    "  {M}{K}01d Rechne  = [(12,5 + 7,5) * 3 / 4];",
    "  {M}{K}02d Rechne  = [wurzel(2) + ln(10)];",
    "  {M}{K}03d Rechne  = [];",
    "  {M}{K}09r Nachkommastellen = [4];",
    "  {E}",
    "",
    "  {A}{S} Verteilungen",
    "  {M}{K}04d Normalverteilung:  P(z < [1,96]);",
    "  {M}{K}05d t-Verteilung:      P(t < [2,09]) bei FG = [19];",
    "  {M}{K}06d Chi-Quadrat:       P(x < [3,84]) bei FG = [1];",
    "  {E}",
    "",
    *bild(40, "Kalkul.bmp", 5, ["  Dezimalzahlen mit Komma,",
                                 "  mehrere Rechnungen in einem",
                                 "  Feld durch ; trennen.",
                                 "  Mit F9 rechnen, mit F4 die",
                                 "  Schreibsperre loesen."]),
    "",
    "p=1;",
]

DESKRIPTIV = [
    "#KrzPrg   05   Deskriptive Statistik",
    *titel_box("Deskriptive Statistik: Lage- und Streuungsmaße"),
    "  {M}{K}FFd Leere alle Eingabefelder",
    "",
    "  {A}  Daten",
    "  {M}{K}00c Datendatei = [\"./TESTDAT/Beispiel.fre\"];",
    "  {M} Vereinbare Variable = [6];",
    "  {M} inkludiere_ohne_ausgabe \"./TESTDAT/Beispiel.nam\";",
    "  {M}{K}00f Analyse-Variable = [V2:4];",
    "  {M}{K}01d Auswahl der Fälle: wenn [V1 = 1];",
    "  {E}",
    "",
    "  {A}{S} Kennwerte",
    "  {M}{K}00a Mittelwert und Standardabweichung  [1];",
    "  {M}{K}00a Median und Quartile                [1];",
    "  {M}{K}00a Schiefe und Exzess                 [0];",
    "  {M}{K}00b Ausgabe 1 = kurz, 2 = ausführlich  [1];",
    "  {M}{K}19r Nachkommastellen                   [2];",
    "  {E}",
    "",
    *bild(40, "Verteil.bmp", 6, ["  Mittelwert = Summe / n",
                                  "  Standardabweichung =",
                                  "    Wurzel(Summe (x - m)² / (n-1))",
                                  "  Median: der mittlere Wert",
                                  "  der geordneten Reihe"]),
    "  {M}{K}02d Titel = [Deskriptive Statistik der Beispieldaten];",
    "",
    "p=5;",
]

HAEUFIGKEIT = [
    "#KrzPrg   06   Häufigkeitstabelle",
    *titel_box("Häufigkeitstabelle mit Prozenten und Balkendiagramm"),
    "",
    "  {A}  Daten",
    "  {M}{K}00c Datendatei = [\"./TESTDAT/Beispiel.fre\"];",
    "  {M} Vereinbare Variable = [6];",
    "  {M} inkludiere_ohne_ausgabe \"./TESTDAT/Beispiel.nam\";",
    "  {M}{K}00f Tabellen-Variable = [V1,V5];",
    "  {E}",
    "",
    "  {M}{K}FFd Leere alle Eingabefelder",
    "  {A}{S} Tabelle",
    "  {M}{K}00a Prozente der gültigen Werte      [1];",
    "  {M}{K}00a Kumulierte Prozente              [1];",
    "  {M}{K}00a Balkendiagramm                   [1];",
    "  {M}{K}29r Klassen bei stetigen Variablen   [5];",
    "  {M}{K}01d Fehlende Werte = [-9];",
    "  {E}",
    "",
    *bild(40, "Haeufig.bmp", 6, ["  Eine Zeile je Ausprägung:",
                                  "  Anzahl, Prozent, gültige",
                                  "  Prozent und kumulierte",
                                  "  Prozent."]),
    "  {M}{K}02d Titel = [Häufigkeiten];",
    "",
    "p=6;",
]

TTEST = [
    "#KrzPrg   07   t-Test",
    *titel_box("t-Test für zwei unabhängige Stichproben"),
    "  {M}{K}FFd Leere alle Eingabefelder",
    "",
    "  {A}  Daten",
    "  {M}{K}00c Datendatei = [\"./TESTDAT/Beispiel.fre\"];",
    "  {M} Vereinbare Variable = [6];",
    "  {M} inkludiere_ohne_ausgabe \"./TESTDAT/Beispiel.nam\";",
    "  {M}{K}00f Test-Variable     = [V3];",
    "  {M}{K}00f Gruppen-Variable  = [V2];",
    "  {M}{K}01d Gruppe 1: Wert    = [1];",
    "  {M}{K}02d Gruppe 2: Wert    = [2];",
    "  {E}",
    "",
    "  {A}{S} Test",
    "  {M}{K}00b Hypothese: 1 = zweiseitig, 2 = einseitig  [1];",
    "  {M}{K}00a Varianzen gleich (sonst Welch-Test)      [1];",
    "  {M}{K}19r Signifikanzniveau in Prozent            [5];",
    "  {E}",
    "",
    *bild(40, "TTest.bmp", 6, ["  t = (m1 - m2) / s(m1 - m2)",
                                "  Der Test fragt, ob die",
                                "  Mittelwerte der beiden",
                                "  Gruppen verschieden sind."]),
    "  {M}{K}03d Titel = [t-Test Gruppe 1 gegen Gruppe 2];",
    "",
    "p=7;",
]

REGRESSION = [
    "#KrzPrg   08   Lineare Regression",
    *titel_box("Lineare Regression: Kleinste Quadrate, Bestimmtheitsmaß"),
    "  {M}{K}FFd Leere alle Eingabefelder",
    "",
    "  {A}  Daten",
    "  {M}{K}00c Datendatei = [\"./TESTDAT/Beispiel.fre\"];",
    "  {M} Vereinbare Variable = [6];",
    "  {M} inkludiere_ohne_ausgabe \"./TESTDAT/Beispiel.nam\";",
    "  {M}{K}00f Abhängige Variable    = [V4];",
    "  {M}{K}00f Unabhängige Variable  = [V3,V5];",
    "  {M}{K}01d Auswahl der Fälle: wenn [];",
    "  {E}",
    "",
    "  {A}{S} Ausgabe",
    "  {M}{K}00a Standardisierte Koeffizienten (Beta)   [1];",
    "  {M}{K}00a Residuen ausgeben                      [0];",
    "  {M}{K}00a Streudiagramm mit Regressionsgerade    [1];",
    "  {M}{K}19r Nachkommastellen                       [3];",
    "  {E}",
    "",
    *bild(40, "Regress.bmp", 6, ["  y = a + b1 x1 + b2 x2",
                                  "  geschätzt nach der Methode",
                                  "  der kleinsten Quadrate;",
                                  "  R² = erklärter Anteil der",
                                  "  Streuung von y."]),
    "  {M}{K}02d Titel = [Regression von V4 auf V3 und V5];",
    "",
    "p=8;",
]

MASKEN = {
    "Kalkulat.Msk": KALKULATOR,
    "Deskript.Msk": DESKRIPTIV,
    "Haeufig.Msk": HAEUFIGKEIT,
    "TTest.Msk": TTEST,
    "Regress.Msk": REGRESSION,
}

# ---------------------------------------------------------------- pictures
def bmp(breite, hoehe, pixel):
    """A 24-bit uncompressed BMP; pixel(x, y) gives (r, g, b), y from the top."""
    zeile_bytes = (breite * 3 + 3) // 4 * 4
    daten = bytearray()
    for y in range(hoehe - 1, -1, -1):
        z = bytearray()
        for x in range(breite):
            r, g, b = pixel(x, y)
            z += bytes((b, g, r))
        z += b"\0" * (zeile_bytes - len(z))
        daten += z
    kopf = struct.pack("<2sIHHI", b"BM", 54 + len(daten), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, breite, hoehe, 1, 24, 0, len(daten), 2835, 2835, 0, 0)
    return kopf + info + bytes(daten)


WEISS, SCHWARZ, BLAU, ROT, GRAU = (255, 255, 255), (0, 0, 0), (40, 80, 170), (200, 40, 40), (190, 190, 190)


def leinwand(breite, hoehe):
    return [[WEISS] * breite for _ in range(hoehe)]


def achsen(bild):
    h, b = len(bild), len(bild[0])
    for y in range(h):
        bild[y][6] = SCHWARZ
    for x in range(6, b):
        bild[h - 7][x] = SCHWARZ
    for x in range(b):
        bild[0][x] = bild[h - 1][x] = GRAU
    for y in range(h):
        bild[y][0] = bild[y][b - 1] = GRAU


def kurve(bild, f, farbe):
    import math
    h, b = len(bild), len(bild[0])
    alt = None
    for x in range(8, b - 2):
        y = int(round(f(x)))
        if 1 <= y < h - 7:
            bild[y][x] = farbe
            if alt is not None:
                for yy in range(min(alt, y), max(alt, y) + 1):
                    if 1 <= yy < h - 7:
                        bild[yy][x] = farbe
            alt = y


def glocke(mitte, breite_s, hoehe_px, grund):
    import math
    return lambda x: grund - hoehe_px * math.exp(-((x - mitte) / breite_s) ** 2 / 2)


def balken(bild, werte, farbe):
    h, b = len(bild), len(bild[0])
    breite = (b - 14) // len(werte)
    for k, w in enumerate(werte):
        x0 = 10 + k * breite
        for x in range(x0, x0 + breite - 3):
            for y in range(h - 8 - w, h - 7):
                bild[y][x] = farbe


def als_bmp(bild):
    return bmp(len(bild[0]), len(bild), lambda x, y: bild[y][x])


def verteilung():
    b = leinwand(160, 112)
    achsen(b)
    balken(b, [8, 22, 46, 70, 84, 66, 40, 18, 6], GRAU)
    kurve(b, glocke(80, 22, 86, 104), BLAU)
    for y in range(10, 105):
        b[y][80] = ROT
    return als_bmp(b)


def haeufigkeit():
    b = leinwand(160, 112)
    achsen(b)
    balken(b, [30, 72, 55, 90, 24], BLAU)
    return als_bmp(b)


def ttest():
    b = leinwand(160, 112)
    achsen(b)
    kurve(b, glocke(62, 16, 80, 104), BLAU)
    kurve(b, glocke(102, 16, 80, 104), ROT)
    return als_bmp(b)


def regression():
    import random
    random.seed(7)
    b = leinwand(160, 112)
    achsen(b)
    for k in range(40):
        x = 12 + k * 3.5
        y = 98 - 0.55 * (x - 12) + random.uniform(-12, 12)
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                xx, yy = int(x) + dx, int(y) + dy
                if 1 <= yy < 104 and 8 <= xx < 158:
                    b[yy][xx] = BLAU
    kurve(b, lambda x: 98 - 0.55 * (x - 12), ROT)
    return als_bmp(b)


def kalkulator():
    b = leinwand(160, 96)
    for y in range(4, 92):
        for x in range(40, 120):
            b[y][x] = (70, 70, 80)
    for y in range(10, 26):
        for x in range(46, 114):
            b[y][x] = (200, 230, 200)
    for r in range(4):
        for s in range(4):
            for y in range(32 + r * 15, 44 + r * 15):
                for x in range(46 + s * 17, 60 + s * 17):
                    b[y][x] = (230, 230, 230) if s < 3 else (240, 170, 60)
    return als_bmp(b)


BILDER = {
    "Verteil.bmp": verteilung,
    "Haeufig.bmp": haeufigkeit,
    "TTest.bmp": ttest,
    "Regress.bmp": regression,
    "Kalkul.bmp": kalkulator,
}

# ------------------------------------------------------- the example data
NAMEN = """# Variablennamen der Beispieldaten (Beispiel.fre) #
name 1 = Geschlecht      # 1 = weiblich, 2 = maennlich #
name 2 = Gruppe          # 1 = Kurs A, 2 = Kurs B #
name 3 = Alter
name 4 = Punkte_Test
name 5 = Punkte_Vortest
name 6 = Zufriedenheit   # 1 (gar nicht) bis 5 (sehr) #"""


def beispiel_daten():
    import random
    random.seed(19)
    zeilen = []
    for k in range(48):
        geschlecht = 1 + k % 2
        gruppe = 1 + (k // 2) % 2
        alter = random.randint(19, 58)
        vortest = random.randint(20, 60)
        test = max(0, min(100, int(vortest * 0.9 + 8 * gruppe + random.gauss(12, 7))))
        zufrieden = -9 if k % 17 == 5 else random.randint(1, 5)
        zeilen.append("%d %d %d %d %d %d" % (geschlecht, gruppe, alter, test, vortest, zufrieden))
    return "\n".join(zeilen)


def schreibe_text(pfad, text):
    with open(pfad, "wb") as f:
        f.write("".join(z.rstrip() + "\r\n" for z in text.split("\n")).encode("cp850"))


if __name__ == "__main__":
    ziel = sys.argv[1]
    msk = os.path.join(ziel, "ZEBO_MSK")
    os.makedirs(msk, exist_ok=True)
    for name, quellen in MASKEN.items():
        schreibe_maske(msk, name, quellen)
    dib = os.path.join(ziel, "ZEBO_RSC", "DiBitmap")
    os.makedirs(dib, exist_ok=True)
    for name, erzeuge in BILDER.items():
        with open(os.path.join(dib, name), "wb") as f:
            f.write(erzeuge())
    testdat = os.path.join(ziel, "TESTDAT")
    os.makedirs(testdat, exist_ok=True)
    schreibe_text(os.path.join(testdat, "Beispiel.fre"), beispiel_daten())
    schreibe_text(os.path.join(testdat, "Beispiel.nam"), NAMEN)
