# Help texts, part 2.
ZEBO_ED = {
1: """FENSTERZAHL UND ZEILENLÄNGE

Beim ersten Start fragt Zebo:

  Wie viele Fenster      so viele Texte können gleichzeitig offen sein.
                         Voreingestellt sind 8.
  Wie lang soll eine Zeile sein
                         so viele Zeichen passen höchstens in eine Zeile.
                         Voreingestellt sind 120.

Die Ergebnisse von Zebo enthalten Zeilen mit bis zu 208 Zeichen. Wenn
Ihr Rechner genügend Speicher hat, wählen Sie mindestens 208; sonst
werden zu lange Zeilen beim Laden geteilt.

Beide Zahlen müssen größer als 0 sein. Sie gelten, bis Zebo beendet wird.
Dauerhaft ändern Sie sie im Menü "Optionen", "Einstellungen" mit dem
Knopf "Speichern"; sie wirken dann beim nächsten Start.

Klicken Sie auf " OK ", um mit den angezeigten Werten zu beginnen.
""",
2: """DATEIEN AUSWÄHLEN

Im Dialog zum Laden oder Speichern wählen Sie oben den Ordner und unten
den Dateityp. Zebo kennt unter anderem:

  Zebo.Prog (*.zeb)      ZEBO-Programme
  Msk.Prog  (*.msk)      Programm-Masken
  Ergebnis  (*.erg)      Ergebnisse eines Laufs
  Textdatei (*.txt)      gewöhnlicher Text
  Dateneingabe (*.emk)   Dateneingabemasken
  Daten (*.fre, *.fix)   Daten in freiem oder festem Format
  Zebo-Grafik (*.grf)    Grafikdaten

Geben Sie einen Namen ohne Endung ein, hängt Zebo die Endung des
gewählten Dateityps an.

Ihre eigenen Programme gehören in den Ordner PROGS. Die Ordner ZEBO_MSK,
ZEBO_BSP und TESTDAT enthalten die mitgelieferten Masken, Beispiele und
Testdaten; Zebo fragt nach, bevor dort gespeichert wird.
""",
3: """DIE ORDNER VON ZEBO

Alle Dateien von Zebo liegen in Ordnern unter dem Zebo-Verzeichnis:

  ZEBO_RSC   Hilfetexte, Listen, Kataloge, die Vorlage für neue Dateien
             und die Einstellungen (ZEBO.INI2)
  ZEBO_MSK   Programm-Masken und der Kalkulator
  ZEBO_BSP   Beispielprogramme
  ZEBO_EMK   die Programme Temsat und Temrin zur Dateneingabe
  PROGS      Ihre Programme und Ergebnisse
  ZWISCH     Zwischendateien der Grafik
  TESTDAT    Testdaten
  Zebo_sps   das Umwandlungsprogramm zebosps und das Programm Import
  ALGORITHMEN_IN_C/ALGORITH_KONSOLE/EINGABE_DATEIEN
             Eingabedateien der statistischen Algorithmen

Wenn Sie das Zebo-Verzeichnis verschoben haben, passen Sie die Pfade in
Masken und Beispielen mit "Optionen", "Pfade zu Programm-Masken, Muster-
u. Beispielprogrammen anpassen" an.
""",
6: """MARKEN SETZEN UND ANSPRINGEN

Eine Marke merkt sich eine Zeile des Textes. Jedes Fenster hat acht
Marken.

  Alt 1 bis Alt 8     setzt Marke 1 bis 8 an die Cursorzeile
  Strg 1 bis Strg 8   springt zu Marke 1 bis 8

Im Dialog "Marken: Setze/Springe zu ..." sehen Sie jede gesetzte Marke
mit ihrer Zeilennummer und dem Anfang der Zeile. Die Knöpfe der oberen
Reihe springen, die der unteren setzen.

Werden Zeilen eingefügt oder gelöscht, wandern die Marken mit ihrer
Zeile mit.
""",
7: """SUCHEN UND ERSETZEN

  Suche              das gesuchte Wort. Mehrere Worte trennen Sie
                     durch das Trennzeichen (voreingestellt "|").
  Ersetze            das neue Wort (nur beim Ersetzen).
  mit / ohne Rückfrage
                     ob vor jedem Ersetzen gefragt wird.
  klein / gross      ob Groß- und Kleinschreibung unterschieden wird.
  Was suchen/ersetzen ?
                     eine Zeichenfolge an beliebiger Stelle, oder ein
                     ganzes Wort bzw. eine Variable.
  Such- / Ersetzbereich
                     ab Cursor, ab Textanfang oder nur im Block.
  Joker              "?" steht für ein einzelnes Zeichen, "*" für eine
                     Zeichenkette. Sie können andere Zeichen wählen.

F6 oder die rechte Maustaste sucht die nächste Stelle. Am Textende fragt
Zebo, ob in einem anderen Fenster weitergesucht werden soll.
""",
8: """BEISPIELE ZUM SUCHEN

  Suche: MITTEL          findet MITTEL, MITTELWERT, XMITTEL ...
  Suche: MITTEL als Wort findet nur das Wort MITTEL
  Suche: M?TTEL          findet MITTEL und MATTEL
  Suche: ANF*G           findet ANFANG und ANFG
  Suche: DATEI|DATEN     findet DATEI oder DATEN

Umlaute werden nicht in Groß- oder Kleinbuchstaben umgewandelt.

Beim Ersetzen mit Rückfrage zeigt Zebo jede Fundstelle und fragt, ob sie
ersetzt werden soll. Ohne Rückfrage wird alles auf einmal ersetzt; am
Ende sagt eine Box, wie oft ersetzt wurde.

Ein Ersetzen, das eine Zeile länger machen würde als die eingestellte
Zeilenlänge, wird an dieser Stelle nicht ausgeführt.
""",
10: """WORTUMBRUCH

Mit "Format", "Wortumbruch" schalten Sie den Umbruch beim Tippen ein:

  ja, umbrechen          Schreiben Sie über den rechten Rand hinaus, kommt
                         das angefangene Wort in eine neue Zeile darunter.
  Umbrechen nach         der rechte Rand: so viele Zeichen hat eine Zeile
                         höchstens (mindestens 1, höchstens Zeilenlänge-1).
  ja, dehnen             die Zeile, die oben stehen bleibt, wird mit Blanks
                         bis zum Rand aufgefüllt (Blocksatz). Umgebrochen
                         wird dann auch nach * + - < = > ! : ; und ?.

Ein Wort, das länger als der Rand ist, bleibt ganz und steht allein in
seiner Zeile. Im Maskenmodus ist der Wortumbruch nicht möglich.
""",
11: """TEXT FORMATIEREN

Mit "Format", "Textformat einstellen" legen Sie fest, was F12 formatiert:

  von Cursorzeile bis zur naechsten Leerzeile
                         der Absatz an der Schreibmarke. Danach steht die
                         Schreibmarke auf der Leerzeile; F12 formatiert
                         dann den nächsten Absatz.
  gesamter Text          nach einer Rückfrage alle Absätze des Fensters.
  Block                  die Zeilen des markierten Blocks.

Die Zeilen eines Absatzes werden aneinandergehängt und am letzten Blank
vor dem Rand neu umbrochen. Eine Leerzeile beendet einen Absatz und
bleibt stehen. Mit "dehnen" werden alle Zeilen außer der letzten eines
Absatzes mit Blanks bis zum Rand aufgefüllt, abwechselnd von links und
von rechts. Die Sprungmarken 3 bis 7 des Fensters werden gelöscht.
""",
12: """SEITENUMBRUCH, TABULATOREN UND TABELLEN-RAHMEN

Seitenumbruch ab Cursorzeile bis Ende
  fügt nach jeweils so vielen Zeilen eine Seitenumbruch-Marke ein, auf
  Wunsch mit der Seitenzahl am unteren Rand ("Seite 1", "Seite 2", ...).
  Marken ab der Cursorzeile werden vorher entfernt.
Seitenumbruch löschen
  entfernt alle Marken mit ihren Seitenzahlen.

Text komprimieren ersetzt Blanks bis zur nächsten Tabulatorposition durch
das Tabulatorzeichen (ASCII-Code 9), Text expandieren macht daraus wieder
Blanks. Die Sprungweite bleibt bis zum Ende von Zebo eingestellt.

Tabellen-Rahmen zeichnen: Ist der Menüpunkt abgehakt, zeichnet der
Ziffernblock (NumLock ein) an der Schreibmarke Rahmenlinien:

  7 ┌   8 ┬   9 ┐
  4 ├   5 ┼   6 ┤
  1 └   2 ┴   3 ┘
  0 ─   Komma │

Im ANSI-Modus stehen dafür "+", "-" und "|".
""",
17: """SUCHEN IN ALLEN DATEIEN EINES VERZEICHNIS

Zebo lädt die Dateien eines Ordners, die zum angegebenen Muster passen
(zum Beispiel *.zeb), eine nach der anderen und sucht in jeder.

  1. Wählen Sie "Suchen in allen Dateien eines Verzeichnis".
  2. Geben Sie das Suchwort und den Ordner mit dem Dateimuster an.
  3. Jede Fundstelle wird im Fenster der Datei gezeigt.
  4. F6 sucht weiter, in derselben Datei und danach in der nächsten.

Solange das Suchen läuft, ist das Laden anderer Dateien gesperrt. Mit der
Esc-Taste brechen Sie das Suchen ab.
""",
18: """WAS BEIM SUCHEN IN DATEIEN GESCHIEHT

Jede Datei wird in ein eigenes Fenster geladen. Findet Zebo das Suchwort
nicht, wird das Fenster wieder geschlossen und die nächste Datei geladen.

Am Ende nennt Zebo die Zahl der Fundstellen.

Sind alle Fenster belegt, schließen Sie zuerst einige Fenster; Zebo
braucht für das Suchen ein freies Fenster.
""",
19: """ERSETZEN IN ALLEN DATEIEN EINES VERZEICHNIS

Wie beim Suchen werden die Dateien eines Ordners nacheinander geladen.
In jeder Datei wird ersetzt und die Datei danach gespeichert.

Achtung: ohne Rückfrage werden alle Dateien des Ordners verändert.
Sichern Sie den Ordner vorher, oder ersetzen Sie mit Rückfrage.

Mit der Esc-Taste brechen Sie das Ersetzen ab; schon gespeicherte
Dateien bleiben verändert.
""",
20: """HINWEISE ZUM ERSETZEN IN DATEIEN

Eine Datei, die beim Laden verändert würde (zu lange Zeilen, andere
Zeichen-Codierung), wird nicht gespeichert; Zebo meldet das.

Eine Datei, die nicht gespeichert werden kann, wird gemeldet; die
anderen Dateien werden weiter bearbeitet.

Geschützte Ordner (ZEBO_MSK, ZEBO_BSP, TESTDAT) werden beim Ersetzen in
Dateien ohne Rückfrage verändert. Ersetzen Sie dort nur, wenn Sie wissen,
was Sie tun.
""",
23: """EINEN BLOCK MARKIEREN

Drei Wege führen zu einem Block:

  1. Strg + Mausklick auf die erste Zeile, dann Strg + Mausklick auf die
     letzte Zeile. Dazwischen dürfen Sie blättern.
  2. Cursor auf die erste Zeile, Strg A; Cursor auf die letzte Zeile,
     Strg E.
  3. Hochstell-Taste (Shift) festhalten und mit der Maus klicken. Das
     geht nur im sichtbaren Teil des Fensters.

Der markierte Block wird farbig hinterlegt. Strg Z markiert nur die
Cursorzeile, "Alles als Block" den ganzen Text.
""",
24: """SCHRIFTART

Der Zebo-Editor braucht eine Schrift, in der alle Zeichen gleich breit
sind; sonst stimmen Spalten, Tabellen und Rahmen nicht.

  Standard        die Systemschrift mit fester Zeichenbreite
  Courier New     gut lesbar, in jeder Größe
  MS LineDraw     enthält die Rahmenzeichen der Ergebnisse
  andere Schrift  jede Schrift mit fester Zeichenbreite; geben Sie Name,
                  Größe und "Standard" oder "fett" an

Die gewählte Schrift gilt für alle Textfenster.
""",
25: """SCHRIFTGRÖSSE

Die Größe wird in Punkt angegeben. Für den Bildschirm sind 9 bis 12
Punkt üblich. Ab 12 Punkt verwendet Zebo bei Courier New und MS LineDraw
die fette Schrift.

Für Courier New und MS LineDraw müssen Sie eine Größe angeben, sonst
bleibt der Dialog offen.
""",
30: """EINSTELLUNGEN

  Fenster, Zeilenlaenge   Zahl der Fenster und Zeichen je Zeile; wirksam
                          erst beim nächsten Start
  Schreibmodus            Einfügen oder Überschreiben
  Farbe der anderen Fenster
                          weiss, blau oder sandfarbig
  Tabulatorwirkung        nur Cursorsprung, oder der Cursor verschiebt
                          den Text; dazu die Sprungweite
  Text komprimieren bzw. expandieren
                          die Tabulator-Sprungweite dafür
  Fensterfarbe Prog-Maske sandfarbig oder weiss
  ASCII oder ANSI         die Codierung der Texte
  Schrift                 siehe "Hilfe zu Schriftart"

"Aktivieren" übernimmt die Einstellungen bis Zebo beendet wird,
"Speichern" auch für die nächsten Starts. Einstellungen sind nur möglich,
wenn kein Fenster offen ist.
""",
31: """WARUM ALLE FENSTER GESCHLOSSEN SEIN MÜSSEN

Fensterzahl und Zeilenlänge bestimmen den Speicher aller Fenster; er wird
beim Start einmal angelegt. Die Codierung und die Schrift bestimmen, wie
jeder Text dargestellt wird. Deshalb werden Einstellungen nur übernommen,
wenn kein Fenster offen ist, auch kein minimiertes.

Schließen Sie alle Fenster mit "Lösche aktives Fenster" und öffnen Sie
die Einstellungen erneut.
""",
36: """ASCII-CODE (IBM-CODE)

Zebo arbeitet normalerweise im ASCII-Code, auch IBM-Code genannt. In
diesem Code sind die Masken, Beispiele und Hilfetexte geschrieben, und
nur in diesem Code erscheinen die Rahmen der Ergebnisse richtig.

Umschalten können Sie nur, wenn kein Fenster offen ist. Schließen Sie
dazu alle Fenster.
""",
37: """UMLAUTE UND RAHMEN

Im ASCII-Code stehen Umlaute und Rahmenzeichen auf anderen Codes als im
ANSI-Code. Ein Text, der im falschen Code geladen wird, zeigt falsche
Umlaute oder Rahmen. Mit "Format", "Text in ANSI-Code nach ASCII-Code
wandeln" bringen Sie einen solchen Text in Ordnung.
""",
38: """ANSI-CODE

Im ANSI-Code arbeiten die meisten Windows-Programme. Wenn Sie Zebo auf
ANSI-Code umschalten, werden Ihre Programme im ANSI-Code gespeichert und
gerechnet.

Vermeiden Sie den ANSI-Code, wenn Sie mit den mitgelieferten Masken und
Beispielen arbeiten: sie sind im ASCII-Code geschrieben, und die Rahmen
der Ergebnisse lassen sich im ANSI-Code nicht darstellen.
""",
39: """ZURÜCK ZUM ASCII-CODE

Im Menü "Optionen" wählen Sie "Zebo arbeitet im ASCII-Code". Auch dazu
müssen alle Fenster geschlossen sein.
""",
}

HILFE1 = {
6: """NAME FÜR DAS PROGRAMM

Bevor Zebo rechnet, speichert es den Text des aktiven Fensters in eine
Programmdatei. Das Feld zeigt den vorgeschlagenen Namen:

  - ein Programm wird unter seinem eigenen Namen gespeichert,
  - eine Programm-Maske oder ein Beispielprogramm im Ordner des zuletzt
    gerechneten Programms, mit der Endung .ZEB.

Sie können den Namen ändern oder mit "Auswählen" eine Datei wählen.
Die Ordner ZEBO_MSK und ZEBO_BSP sind nicht erlaubt: die Masken und
Beispiele dort würden überschrieben. Speichern Sie in PROGS.

"OK" speichert und rechnet, "Abbruch" rechnet nicht.
""",
7: """NAME FÜR DAS ERGEBNIS

Die Ergebnisdatei bekommt den Namen des Programms mit der Endung .ERG.
Zeigt schon ein Fenster eine Datei dieses Namens, schlägt Zebo .ERG_2,
.ERG_3 usw. vor, damit das offene Ergebnis erhalten bleibt.

Programm und Ergebnis dürfen nicht denselben Namen haben.

"OK" startet die Rechnung. Zebo bleibt währenddessen benutzbar; ist die
Rechnung fertig, erscheint das Ergebnis in einem neuen Fenster.
"Abbruch" rechnet nicht.
""",
8: """DIE PROGRAMM-MASKEN

Eine Programm-Maske ist ein fertiges ZEBO-Programm mit Lücken, die Sie
ausfüllen. Laden Sie eine Maske über das Menü "Programme", zum Beispiel
"Programm-Maske laden" oder "Liste aller Zebo-Programme".

Die Maske wird im Maskenmodus geladen (Schreibsperre ein, F4 schaltet
um). Dann können Sie nur in den Eingabefeldern schreiben:

  [          ]   ein Eingabefeld. Klicken Sie hinein und tippen Sie den
                 Wert, zum Beispiel den Namen der Datendatei oder die
                 Zahl der Variablen.

Die Knöpfe der Maske helfen beim Ausfüllen: sie wählen eine Datei,
zeigen eine Liste möglicher Werte, zählen einen Wert hoch, wählen
Variablen aus, leeren ein Feld oder zeigen eine Hilfe.

Wenn alle Felder ausgefüllt sind, drücken Sie F9. Zebo speichert das
Programm (nicht die Maske) und rechnet es.
""",
9: """DIE KNÖPFE DER MASKEN

  Dateiknopf       öffnet den Dialog zur Auswahl einer Datei und trägt
                   ihren Namen in das Feld ein.
  Listenknopf      zeigt eine Liste erlaubter Werte; ein Klick auf eine
                   Zeile trägt den Wert ein.
  Umschaltknopf    wechselt zwischen zwei Werten, zum Beispiel 0 und 1.
  Zählknopf        erhöht eine Zahl im Feld.
  Variablenknopf   zeigt die Variablennamen der Daten zur Auswahl.
  Leerknopf        leert ein Feld oder alle Felder und holt sie wieder.
  Hilfeknopf       zeigt eine Hilfeseite zum Programm.

Nicht jede Maske hat alle Knöpfe. Fährt die Maus über einen Knopf, sagt
die Statuszeile, was er tut.

Wenn Sie das Programm selbst ändern wollen, schalten Sie den Maskenmodus
mit F4 aus.
""",
10: """NICHT SPEICHERN IN DEN ORDNERN DER ORIGINALE

In den Ordnern ZEBO_MSK, ZEBO_BSP, ZEBO_RSC und TESTDAT liegen die
mitgelieferten Masken, Beispiele, Hilfedateien und Testdaten. Wer dort
speichert, überschreibt die Originale.

Speichern Sie Ihre Programme und Ergebnisse im Ordner PROGS oder in einem
eigenen Ordner. "Speichern" schreibt trotzdem in den geschützten Ordner,
aber nicht, solange die Schreibsperre (Maskenmodus) eingeschaltet ist.
""",
11: """DATEIEN IN PROGS

Der Ordner PROGS enthält Ihre eigenen Programme (.ZEB) und die Ergebnisse
(.ERG). Die Vorführprogramme DEMO1.ZEB bis DEMO3.ZEB zeigen, wie ein
Ergebnis mit Warnungen, Fehlern, Hilfe- und Grafikknöpfen aussieht.
""",
}

ANLEITUN = {
1: """ANLEITUNG: DIE ERSTEN SCHRITTE MIT ZEBO

1. Programm wählen
   Klicken Sie in der Werkzeugleiste auf "Verfahren" und wählen Sie das
   statistische Verfahren, das Sie rechnen wollen, zum Beispiel
   "Mittelwert und Streuung". Wählen Sie dann ein Programm aus der Liste
   und klicken Sie auf "Lade selektiertes Programm".

2. Maske ausfüllen
   Das Programm erscheint als Maske. Füllen Sie die Eingabefelder in
   eckigen Klammern aus: den Namen Ihrer Datendatei, die Zahl der
   Variablen, die Variablen, die ausgewertet werden sollen. Die Knöpfe
   neben den Feldern helfen Ihnen dabei.

3. Rechnen
   Drücken Sie F9 oder klicken Sie auf "Rechne". Zebo fragt, unter
   welchem Namen Programm und Ergebnis gespeichert werden sollen.

4. Ergebnis lesen
   Das Ergebnis erscheint in einem neuen Fenster. Enthält es Fehler
   oder Warnungen, springt F6 von einer zur nächsten. Grafikknöpfe im
   Ergebnis öffnen die Grafik.

5. Speichern und drucken
   Menü "Datei": "Speichern unter dem Namen ..." und "Drucken".
""",
2: """ANLEITUNG: WEITERE MÖGLICHKEITEN

Eigene Daten
   Daten können Sie mit einer Dateneingabemaske eintippen (Menü
   "Dateneingabe") oder aus SPSS und Excel übernehmen ("Methode II:
   SPSS oder Excel --> Zebo").

Beispiele
   "Programme", "Beispiel-Programm laden" bringt fertige Programme mit
   Beispieldaten. Rechnen Sie sie, um das Ergebnis kennen zu lernen.

Koeffizienten
   Wissen Sie, welchen Koeffizienten Sie brauchen, aber nicht, welches
   Programm ihn rechnet? Wählen Sie "Programme", "Index / Koeffizienten".

Eigene Programme
   Mit "Datei", "Neue Datei anlegen" schreiben Sie ein Programm ganz
   selbst. Der Editor bietet Blöcke, Suchen und Ersetzen, Marken und
   vieles mehr; die Tastenbelegung finden Sie im Menü "Hilfe".
""",
}

ANLEIT2 = {
1: """WIE MAN MIT ZEBO RECHNET

Zebo rechnet ZEBO-Programme. Ein Programm sagt, welche Daten gelesen und
welche Verfahren gerechnet werden. Sie müssen es nicht selbst schreiben:

  1. Laden Sie ein Programm: über "Verfahren" oder "alle Progs" in der
     Werkzeugleiste, oder über das Menü "Programme".
  2. Füllen Sie die Eingabefelder [ ] der Programm-Maske aus.
  3. Drücken Sie F9. Das Programm wird gespeichert und gerechnet.
  4. Das Ergebnis erscheint in einem eigenen Fenster.

Während gerechnet wird, können Sie weiterarbeiten. Eine Box meldet, wenn
das Ergebnis da ist und ob es Warnungen oder Fehler enthält.

Im Ergebnis springt F6 zur nächsten Fehler- oder Warnungszeile.
Korrigieren Sie dann die Maske und drücken Sie wieder F9.

Diese Hilfe erreichen Sie jederzeit über "Rechnen", "Wie man mit Zebo
rechnet".
""",
2: """WENN DAS ERGEBNIS NICHT ERSCHEINT

Erscheint nach dem Rechnen kein Ergebnis, dann wählen Sie im Menü
"Rechnen" den Punkt "Lade abgestürztes oder nicht abgerufenes
Zebo-Ergebnis". Zebo lädt dann die Ergebnisdatei des letzten Laufs.

"Lade zuletzt gerechnetes Zebo-Programm" holt das Programm des letzten
Laufs wieder in ein Fenster, wenn Sie es geschlossen haben.

Ihre Programme und Ergebnisse liegen im Ordner PROGS.
""",
}

GRAFHELP = {
5: """GRAFIK ALS METAFILE LADEN UND SPEICHERN

Im Grafikfenster speichert "Speichern als Metafile" die Grafik als
Bilddatei (*.emf oder *.wmf). Diese Datei können Sie in
Textverarbeitungs- und Präsentationsprogramme einfügen.

"Laden" zeigt ein gespeichertes Metafile an. Es kann nicht mehr
verändert werden; ändern Sie stattdessen die Grafik im Ergebnis und
speichern Sie sie neu.
""",
6: """HINWEISE ZU METAFILES

Ein Metafile enthält die Grafik als Folge von Zeichenbefehlen. Es bleibt
in jeder Größe scharf. Schriften werden beim Öffnen durch die auf dem
Rechner vorhandenen ersetzt.
""",
7: """GRAFIK ÜBER DIE ZWISCHENABLAGE

"Kopieren" im Grafikfenster legt die Grafik als Bild in die
Zwischenablage. Fügen Sie sie in einem anderen Programm mit Strg V ein.

Ein Bild aus der Zwischenablage kann im Grafikfenster eingefügt und
angezeigt werden.
""",
8: """HINWEISE ZUR ZWISCHENABLAGE

Die Zwischenablage enthält immer nur einen Inhalt. Kopieren Sie eine
Grafik, geht ein vorher kopierter Text verloren.
""",
11: """DRUCKEN

"Drucke Alles" druckt den ganzen Text des aktiven Fensters, "Drucke
Block" nur den markierten Block.

Enthält ein Ergebnis Grafiken, fragt Zebo, ob sie mitgedruckt werden
sollen. Jede Grafik wird in der Größe gedruckt, die sie im Text hat.
Bitmaps werden auf Wunsch ebenfalls gedruckt.

Nehmen Sie zum Drucken eine Schrift mit fester Zeichenbreite, am besten
MS LineDraw oder Courier New mit 8 bis 10 Punkt. Nur dann stimmen
Tabellen und Rahmen der Ergebnisse.

Im Druckdialog wählen Sie Drucker, Zahl der Kopien und Sortierung. Mit
dem Knopf der Box "Zebo-Druck" brechen Sie einen laufenden Druck ab.

Wollen Sie den Text in einem Textverarbeitungsprogramm weiter
bearbeiten, speichern Sie ihn im rtf-Format (Menü "Datei", "Export").
""",
12: """GRAFIKEN DRUCKEN

Eine Grafik im Grafikfenster drucken Sie dort mit "Drucken". Die Grafik
wird dabei über die Zwischenablage an den Drucker gegeben; ein Inhalt der
Zwischenablage wird ersetzt.

Soll die Grafik größer oder kleiner gedruckt werden, ändern Sie mit dem
Schieber "Groesse" ihre Größe und setzen Sie sie mit "Einsetzen" wieder
in das Ergebnis ein.
""",
}

VORSPANN = """--------------------------------------------------------------------
HILFE - Sie können diesen Text lesen, drucken und speichern.
Verlassen: Schließen Sie dieses Fenster mit "Lösche aktives Fenster"
(Menü "Datei" oder "Fenster"). Ihre anderen Fenster bleiben erhalten.
--------------------------------------------------------------------
"""

NONAME = """#ZebPrg                                             #

#---------------------------------------------------
Neues ZEBO-Programm.
Vereinbarungen stehen hinter VEREINBARE,
die Anweisungen hinter ANFANG.
Gerechnet wird mit F9 oder dem Knopf "Rechne".
----------------------------------------------------#

VEREINBARE
  Variable = 1;

ANFANG
"""

LIESMICH = {
"ZEBO_MSK": "Programm-Masken (*.msk) und der Kalkulator (Kalkulat.Msk).\nDieser Ordner ist geschützt: Zebo fragt nach, bevor hier gespeichert wird.\n",
"ZEBO_BSP": "Beispielprogramme mit Beispieldaten (*.zeb).\nDieser Ordner ist geschützt: Zebo fragt nach, bevor hier gespeichert wird.\n",
"ZEBO_EMK": "Die Programme Temsat und Temrin für die Dateneingabe nach Methode I.\n",
"PROGS": "Ihre eigenen Programme und Ergebnisse.\nHier legt Zebo auch XXX.ZEB, ZeboHilfe.hlp und Hilfetext.txt ab.\n",
"ZWISCH": "Zwischendateien der Grafik (Grafdat.grf).\n",
"TESTDAT": "Testdaten, die mit Zebo geliefert werden.\nDieser Ordner ist geschützt: Zebo fragt nach, bevor hier gespeichert wird.\n",
"ALGORITHMEN_IN_C/ALGORITH_KONSOLE/EINGABE_DATEIEN": "Eingabedateien der statistischen Algorithmen (*.zeb).\n",
"Zebo_sps": "Das Umwandlungsprogramm zebosps (SPSS/Excel --> Zebo) und das Programm Import.\n",
}
