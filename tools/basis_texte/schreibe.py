# Writes the delivered base folder resources/basis from the UTF-8 texts in texte1.py and
# texte2.py: German texts in code page 850 with CR LF, as the workbench reads them.
# Usage: python3 tools/basis_texte/schreibe.py resources/basis
import os, sys
sys.path.insert(0, os.path.dirname(__file__))
from texte1 import ZEBOMENU, EDMENU
from texte2 import ZEBO_ED, HILFE1, ANLEITUN, ANLEIT2, GRAFHELP, VORSPANN, NONAME, LIESMICH

ziel = sys.argv[1]

def schreibe(pfad, text):
    zeilen = [z.rstrip() for z in text.split("\n")]
    while zeilen and zeilen[-1] == "":
        zeilen.pop()
    for z in zeilen:
        assert len(z) <= 80, (pfad, z)
    daten = "".join(z + "\r\n" for z in zeilen).encode("cp850")
    os.makedirs(os.path.dirname(pfad), exist_ok=True)
    with open(pfad, "wb") as f:
        f.write(daten)

def hilfe(abschnitte):
    teile = []
    for nr in sorted(abschnitte):
        text = abschnitte[nr].strip("\n")
        for z in text.split("\n"):
            assert not z.startswith("#"), z
        teile.append("#%d\n%s\n" % (nr, text))
    return "\n".join(teile)

rsc = os.path.join(ziel, "ZEBO_RSC")
for name, abschnitte in [("ZEBOMENU.HLP", ZEBOMENU), ("EDMENU.HLP", EDMENU), ("ZEBO_ED.HLP", ZEBO_ED),
                         ("HILFE1.HLP", HILFE1), ("ANLEITUN.TXT", ANLEITUN), ("ANLEIT2.TXT", ANLEIT2),
                         ("GRAFHELP.HLP", GRAFHELP)]:
    schreibe(os.path.join(rsc, name), hilfe(abschnitte))
schreibe(os.path.join(rsc, "Vorspann.hlp"), VORSPANN)
schreibe(os.path.join(rsc, "NONAME.RSC"), NONAME)
for ordner, text in LIESMICH.items():
    schreibe(os.path.join(ziel, ordner, "LIESMICH.TXT"), text)
