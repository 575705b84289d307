Suchliste der ZEBO-Werkbank
===========================

ZEBO ”ffnet diese Datei, wenn Sie in einer Datei auf der Platte oder in
allen Dateien eines Verzeichnisses suchen oder ersetzen wollen und noch
kein Fenster offen ist, denn die Befehle gehen von einem Fenster aus.
Endet die Suche, w„hrend dieses Fenster aktiv ist, schlieát ZEBO es wieder.

Die Zeilen unten sind die Vorgaben fr das Anpassen der Pfade (Men
"Einstellungen", "Pfade zu Programm-Masken, Muster- u. Beispielprogrammen
anpassen"). ZEBO ersetzt dabei in den Masken (*.msk) und Include-Dateien
(*.ink) in ZEBO_MSK, in den Beispielprogrammen (*.zeb) in ZEBO_BSP und in
den Eingabedateien der Algorithmen (*.zeb) das Zebo-Verzeichnis, das die
erste Zeile der Bezugsdatei AA der Gruppe nennt, durch das jetzige.

Jede Vorgabe steht hinter dem Doppelpunkt. Ein Verzeichnisname wird immer
Zeichen fr Zeichen ersetzt, auch wenn er einen Joker enth„lt.

Joker fuer einzelnes Zeichen  . . : ?
Joker fuer Zeichenkette . . . . . : *
Trennzeichen  . . . . . . . . . . : |
klein / gross . . . . . . . . . . : unterscheiden
Was ersetzen  . . . . . . . . . . : Zeichenfolge
Rueckfrage  . . . . . . . . . . . : ohne Rueckfrage
