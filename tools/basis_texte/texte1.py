# Help texts, part 1: ZEBOMENU.HLP and EDMENU.HLP (UTF-8 here, written as CP850).
ZEBOMENU = {
0: """ÜBERSICHT: DIE MENÜS VON ZEBO

Die Menüleiste des Zebo-Fensters enthält folgende Menüs:

  Datei          Dateien anlegen, laden, speichern, umbenennen, löschen,
                 drucken und für Textverarbeitung (rtf) speichern
  Bearbeiten     Zwischenablage, Zeilenstück, Textrechteck, Marken,
                 Einfüge- und Überschreibemodus
  Block          ganze Zeilen markieren, kopieren, verschieben, löschen
  Zeile          Zeilen löschen, restaurieren, duplizieren, trennen,
                 verbinden; Cursor zu Zeilenanfang, -ende, 1. Zeile usw.
  Suchen / Ersetzen
                 im aktiven Fenster oder in allen Dateien eines Verzeichnis
  Format         Wortumbruch, Formatieren, Seitenumbruch, Tabulatoren
  Rechnen        das Programm im aktiven Fenster rechnen (F9), Ergebnis laden
  Programme      Programm-Masken, Muster- und Beispielprogramme, Verfahren,
                 Koeffizienten, statistische Tafelwerte, Maskenmodus
  Dateneingabe   Dateneingabemasken anlegen, Daten eingeben, SPSS/Excel
  Optionen       Einstellungen, ASCII- oder ANSI-Code, Fensterfarben, Pfade
  Fenster        Fenster anordnen, minimieren, wiederherstellen, löschen
  Hilfe          Hilfe zu Menü und Editor, Anleitung, Tastenbelegung

Unter der Menüleiste liegt die Werkzeugleiste. Ihre Knöpfe:
  Neu, Laden, Speichern   wie die gleichnamigen Punkte im Menü "Datei"
  Rechne                  rechnet das Programm im aktiven Fenster (F9)
  Letzt-Prog              lädt das zuletzt gerechnete Programm
  alle Progs              Liste aller Masken- und Beispielprogramme
  stat.Tafelwert          statistische Tafelwerte
  Verfahren               die in Zebo vorhandenen Verfahren
  Z ... S ...             zeigt Zeile und Spalte des Cursors
  Grafik, Data Mining     vorhandene Grafiktypen und Data-Mining-Programme
  Zeige Daten             Datenmatrix des aktiven Masken-Programms
Die drei Bildknöpfe rechts ordnen die Fenster überlappend, nebeneinander
oder untereinander an.

Die Statuszeile am unteren Rand erklärt jeden Menüpunkt, sobald Sie ihn
mit der Maus oder den Pfeiltasten berühren.
""",
1: """RECHNEN MIT ZEBO

Ein ZEBO-Programm wird gerechnet, indem Sie

  - das Fenster mit dem Programm aktivieren (anklicken) und
  - F9 drücken oder auf den Knopf "Rechne" klicken
    (oder im Menü "Rechnen" den Punkt
     "Rechne ZEBO-Prog in aktivem Fenster" wählen).

Zebo fragt nach den Namen der Programm- und der Ergebnisdatei, speichert
das Programm und übergibt es dem Rechenprogramm. Sie können während des
Rechnens weiterarbeiten. Ist die Rechnung fertig, erscheint das Ergebnis in
einem neuen Fenster. Eine Box sagt Ihnen, ob Warnungen oder Fehler
aufgetreten sind.

Im Ergebnisfenster springt F6 (oder die rechte Maustaste) von einer
Fehler- oder Warnungszeile zur nächsten. Korrigieren Sie das Programm
und rechnen Sie es noch einmal.

Weitere Punkte des Menüs "Rechnen":
  Auf Platte/Disk befindliches ZEBO-Prog rechnen
        rechnet eine Programmdatei, ohne sie in ein Fenster zu laden.
  Lade zuletzt gerechnetes Zebo-Programm
        holt das Programm des letzten Laufs wieder in ein Fenster.
  Lade abgestürztes oder nicht abgerufenes Zebo-Ergebnis
        lädt das Ergebnis des letzten Laufs, wenn es nicht von selbst
        erschienen ist.
  Kalkulator
        öffnet ein kleines Programm zum Ausrechnen von Formeln.
""",
2: """SPSS ODER EXCEL --> ZEBO

Mit "Methode II: SPSS oder Excel --> Zebo" im Menü "Dateneingabe" wandelt
das Hilfsprogramm zebosps Ihre Daten in ein ZEBO-Programm um:

  SPSS   Geben Sie das Dictionary (die Variablenliste, wie SPSS sie
         ausgibt) und die Datendatei an. zebosps schreibt ein Programm mit
         den Variablennamen, den Wertelabels und dem Format der Daten.
  Excel  Speichern Sie die Tabelle in Excel als Text (Tabulator getrennt).
         Die erste Zeile muss die Variablennamen enthalten, die weiteren
         Zeilen die Werte.

Wählen Sie im Fenster von zebosps die Art der Umwandlung und die Dateien,
und klicken Sie auf den Knopf zum Umwandeln. Schließen Sie danach zebosps
und klicken Sie in Zebo auf "Weiter". Das neue Programm wird in ein
Fenster geladen und kann sofort mit F9 gerechnet werden.

Dezimalkommas in den Daten werden in Dezimalpunkte umgewandelt.
Zu lange Variablennamen werden je nach Einstellung abgeschnitten,
erfragt oder übernommen.

"Methode I : SPSS <--> Zebo: Datei-Import und -Export" startet das
Programm Import aus dem Ordner Zebo_sps für den Austausch in beide
Richtungen.
""",
3: """DATENEINGABE MIT EINER DATENEINGABEMASKE (METHODE II)

Eine Dateneingabemaske beschreibt, welche Variablen eingegeben werden,
wie breit jedes Feld ist und welche Werte erlaubt sind.

  Methode II: Dateneingabemaske anlegen
        Zebo fragt nach Name und Zahl der Variablen und legt die Maske
        in einem Fenster an. Tragen Sie Namen, Breite und erlaubte Werte
        ein und speichern Sie die Maske.
  Methode II: Dateneingabemaske laden - Daten eingeben
        Die Maske wird geladen; Sie tippen einen Datensatz nach dem
        anderen. Die Tab-Taste oder Enter springt zum nächsten Feld.
        Am Ende eines Datensatzes fragt Zebo, ob er gespeichert werden
        soll. Die Daten stehen in einer Datendatei mit festem Format.
  Methode II: Daten bearbeiten/verändern
        ist erst möglich, wenn eine Maske geladen ist. Sie blättern in
        den gespeicherten Datensätzen und ändern einzelne Werte.

Vor jeder Sitzung wird die Datendatei als .bak gesichert.

Die fertige Datendatei kann in jedem ZEBO-Programm gelesen werden:
nennen Sie sie in der Programm-Maske als Datendatei.
""",
4: """DATENEINGABE MIT TEMSAT UND TEMRIN (METHODE I)

Methode I arbeitet mit zwei eigenen Programmen im Ordner ZEBO_EMK:

  Methode I : Dateneingabemaske anlegen
        startet Temsat. Dort legen Sie die Maske für Ihre Daten an.
  Methode I : Dateneingabemaske laden - Daten eingeben
        startet Temrin. Dort geben Sie die Daten mit dieser Maske ein.

Meldet Zebo, dass Temsat oder Temrin im Ordner ZEBO_EMK nicht gefunden
wird, dann fehlt das Programm in Ihrer Installation. Kopieren Sie es in
den Ordner ZEBO_EMK unter dem Zebo-Verzeichnis, oder verwenden Sie
Methode II (Menü "Dateneingabe"), die ohne weitere Programme auskommt.

Die mit Methode I erzeugten Datendateien sind gewöhnliche Textdateien
und können wie jede andere Datendatei in ZEBO-Programmen verwendet
werden.
""",
5: """PROGRAMME, MASKEN UND KATALOGE

Sie müssen ein ZEBO-Programm nicht selbst schreiben. Im Menü "Programme"
finden Sie fertige Programme:

  Liste aller Zebo-Programme      alle Masken- und Beispielprogramme
                                  mit kurzer Beschreibung
  Programm-Maske laden            ein Programm mit Eingabefeldern [ ]
  Muster-Programm laden           ein kurzes Programm zum Abändern
  Beispiel-Programm laden         ein Programm mit Beispieldaten
  Statistische Algorithmen in C   Beschreibungen der Rechenverfahren
  Verfahren                       erst das Verfahren wählen, dann das
                                  passende Programm
  Index / Koeffizienten,
  Was wird wo berechnet           erst den Koeffizienten wählen, dann
                                  ein Programm, das ihn berechnet
  Statistische Tafelwerte         Werte der Normal-, t-, Chi-Quadrat-
                                  und F-Verteilung
  Data Mining                     Programme für große Datenmengen

Der Knopf "Info" in diesen Listen zeigt die Hilfeseite zum gewählten
Programm. Masken und Beispielprogramme liegen in geschützten Ordnern;
speichern Sie Ihre Änderungen im Ordner PROGS.
""",
}

EDMENU = {
1: """TASTENBELEGUNG DES ZEBO-EDITORS

  F2               Laden                 F3       Speichern ohne Backup
  Shift F3         Speichern mit Backup  F4       Maskenmodus ein/aus
  F5               Suchen                Shift F5 Ersetzen
  F6               Wiederhole Suchen / nächster Fehler im Ergebnis
  F7               Fenster als Treppe    Shift F7 Fenster überlappend
  F8               Fenster nebeneinander Shift F8 Fenster untereinander
  F9               Rechne Programm im aktiven Fenster
  F12              Text formatieren      Einfg    Einfüge-/Überschreibemodus

Zeilen:   Strg Y, Alt Entf  Lösche Zeile      Shift Entf  Lösche ab Cursor
          Alt R  Restauriere Zeile            Alt D  Dupliziere Zeile
          Alt T  Trenne Zeile bei Cursor      Alt B  Verbinde zwei Zeilen
          Alt G  Gehe zu Zeile ...            Alt Q  Code des Zeichens
          Strg Pos1, Strg Bild hoch    Gehe zu 1. Zeile
          Strg Ende, Strg Bild runter  Gehe zu letzter Zeile
Block:    Strg A Anfang   Strg E Ende    Strg Z Zeile als Block
          Strg K Kopiere  Strg M Verschiebe  Strg X, Strg L Lösche
          Strg S Zeige    Strg O Lösche Markierung  Strg C Zwischenablage
          Strg V Einfügen aus Zwischenablage
Zeilenstück: Alt A Anfang  Alt E Ende  Alt K Kopiere  Alt V Verschiebe
          Alt X, Alt L Lösche  Alt S Zeige  Alt O Lösche Markierung
          Alt C in die Zwischenablage
Textrechteck: Strg Alt A Anfang  Strg Alt E Ende  Strg Alt T Alles
          Strg Alt K Kopiere  Strg Alt Z Verschiebe  Strg Alt X, Y Lösche
          Strg Alt S Zeige  Strg Alt O Lösche Markierung
          Strg Alt U in die Zwischenablage
Marken:   Alt 1 bis Alt 8 setzen,  Strg 1 bis Strg 8 springen
Esc       Lösche alle Markierungen
""",
2: """DER ZEBO-EDITOR

Jede Datei steht in einem eigenen Fenster. Wie viele Fenster es höchstens
gibt und wie lang eine Zeile sein darf, legen Sie beim ersten Start fest
(Menü "Optionen", "Einstellungen"). Das aktive Fenster ist das, in dem der
Cursor blinkt; alle Menübefehle wirken auf dieses Fenster.

Tippen: Im Einfügemodus werden Zeichen eingefügt, im Überschreibemodus
überschreiben sie den Text. Die Taste Einfg wechselt zwischen beiden.
Enter beginnt eine neue Zeile, die Pfeiltasten, Bild hoch/runter, Pos 1
und Ende bewegen den Cursor. Das Mausrad blättert im Text.

Die Anzeige "Z ... S ..." in der Werkzeugleiste zeigt die Zeile und
Spalte des Cursors.

Markieren: ganze Zeilen als Block (Strg + Mausklick), einen Teil einer
Zeile als Zeilenstück (Alt + Mausklick), Spalten über mehrere Zeilen als
Textrechteck (Strg + Alt + Mausklick). Markiertes können Sie kopieren,
verschieben, löschen, drucken und in die Zwischenablage geben, auch von
einem Fenster in ein anderes.

Programm-Masken enthalten Eingabefelder in eckigen Klammern und Knöpfe.
Im Maskenmodus (F4) können nur die Eingabefelder verändert werden; so
bleibt das Programm selbst unbeschädigt.

Die folgenden Abschnitte beschreiben die Menüs des Editors im einzelnen.
""",
3: """LADEN, SPEICHERN UND UMBENENNEN

  Neue Datei anlegen     fragt nach dem Namen und öffnet ein leeres
                         Programm in einem neuen Fenster.
  Laden (F2)             lädt eine Datei in ein neues Fenster.
  Einfügen aus Datei     fügt eine Datei hinter der Cursorzeile ein.
  Speichern ohne Backup (F3)
                         schreibt den Text in seine Datei.
  Speichern mit  Backup (Shift F3)
                         rettet die alte Datei vorher mit der Endung .BAK.
  Speichern unter dem Namen ...
                         schreibt den Text in eine andere Datei.
  Block Speichern unter dem Namen ...
                         schreibt nur den markierten Block.
  Änderung schon gespeichert ??
                         sagt, ob der Text seit dem letzten Speichern
                         verändert wurde.
  Datei in Fenster umbenennen, Datei auf Platte/Disk umbenennen,
  Lösche Datei auf Platte/Disk, Lösche aktives Fenster

Zebo schreibt Zeilen ohne Leerzeichen am Ende und mit CR LF. Zeilen, die
beim Laden länger sind als die eingestellte Zeilenlänge, werden geteilt
und mit " @@@@@ " markiert.

Masken, Beispielprogramme und Testdaten liegen in geschützten Ordnern.
Zebo fragt nach, bevor dort etwas überschrieben wird; speichern Sie Ihre
eigenen Programme im Ordner PROGS.
""",
4: """FENSTER ANORDNEN

  Überlappend (Shift F7)   die Fenster liegen schräg übereinander,
                           das aktive Fenster oben
  Treppe (F7)              alle Fenster beginnen oben, jedes etwas kürzer
  Nebeneinander (F8)       jedes Fenster ist gleich breit
  Untereinander (Shift F8) jedes Fenster ist gleich hoch
  Aktives Fenster ganz groß
  Minimiere alle Fenster, Hole minimierte Fenster

Die drei Bildknöpfe rechts in der Werkzeugleiste ordnen die Fenster
überlappend, nebeneinander oder untereinander an.

Zebo merkt sich die zuletzt gewählte Anordnung. Wird ein Fenster
geschlossen, werden die übrigen wieder so angeordnet.

Mit "Lösche aktives Fenster" schließen Sie ein Fenster. Enthält es
ungespeicherte Änderungen, fragt Zebo nach.

Minimierte Fenster bleiben am unteren Rand sichtbar; die anderen Fenster
lassen dafür Platz frei.
""",
5: """ZEILEN-OPERATIONEN (Menü "Zeile")

  Lösche Zeile (Strg Y oder Alt Entf)    löscht die Cursorzeile
  Lösche Zeile ab Cursor (Shift Entf)    löscht den Rest der Zeile
  Restauriere Zeile (Alt R)              holt die zuletzt gelöschte oder
                                         veränderte Zeile zurück; der
                                         Cursor muss in dieser Zeile stehen
  Dupliziere Zeile (Alt D)               verdoppelt die Cursorzeile
  Trenne Zeile bei Cursor (Alt T)        teilt die Zeile in zwei
  Verbinde zwei Zeilen (Alt B)           hängt die Cursorzeile an die
                                         Zeile darüber an
  Cursor zu Zeilenanfang (Pos 1), Cursor zu Zeilenende (Ende)
  Gehe zu 1. Zeile (Strg Pos1), Gehe zu letzter Zeile (Strg Ende)
  Gehe zu Zeile ... (Alt G)              springt zu einer Zeilennummer
  ASCII-Code Zeichen unter Crs (Alt Q)   zeigt den Code des Zeichens

Im Maskenmodus sind die Zeilen-Operationen gesperrt, damit die Maske
nicht beschädigt wird. Schalten Sie den Maskenmodus mit F4 aus, wenn
Sie das Programm selbst ändern wollen.

Ist eine Verbindung zweier Zeilen länger als die eingestellte
Zeilenlänge, meldet Zebo das und ändert nichts.
""",
6: """MARKIEREN

Zebo kennt drei Arten von Markierungen. Von jeder Art gibt es im ganzen
Programm höchstens eine; sie darf in einem anderen Fenster liegen als
dem aktiven.

  Block         ganze Zeilen. Strg + Mausklick auf die erste und die
                letzte Zeile, oder Strg A und Strg E.
  Zeilenstück   ein Teil einer Zeile. Alt + Mausklick auf das erste und
                das letzte Zeichen, oder Alt A und Alt E.
  Textrechteck  dieselben Spalten mehrerer Zeilen. Strg + Alt + Mausklick
                auf die linke obere und die rechte untere Ecke, oder
                Strg Alt A und Strg Alt E.

Sie können einen Block auch mit gedrückter Hochstell-Taste (Shift) und
der Maus markieren, allerdings nur im sichtbaren Teil des Fensters.

Esc löscht alle Markierungen. Markierungen verschwinden auch, wenn das
Fenster geschlossen wird, in dem sie liegen.

Im Maskenmodus und bei der Dateneingabe kann nicht markiert werden.
""",
7: """BLOCK-OPERATIONEN (Menü "Block")

  Kopiere Block hinter Crszeile (Strg K)
        fügt eine Kopie des Blocks hinter der Cursorzeile ein. Der Block
        darf in einem anderen Fenster liegen.
  Verschiebe Block hinter Crszeile (Strg M)
        wie Kopieren, danach wird der Block am alten Ort gelöscht.
  Lösche Block (Strg X oder Strg L)
        löscht die Zeilen des Blocks nach einer Rückfrage.
  Zeige Block (Strg S)
        setzt den Cursor an den Anfang des Blocks.
  Lösche Markierung (Strg O)
        hebt die Markierung auf, der Text bleibt.
  Kopiere Block in Zwischenablage (Strg C)
  Block Speichern unter dem Namen ..., Block Speichern für
  Textverarbeitung, Drucke Block

Ein Block kann nicht in sich selbst kopiert oder verschoben werden.

Ergebnisse können Grafiken enthalten. Ein Block, der eine Grafik
enthält, muss den Grafikknopf und das Grafikende mit einschließen;
sonst meldet Zebo, wie Sie den Block neu markieren müssen.
""",
8: """TEXTRECHTECK, ZEILENSTÜCK UND ZWISCHENABLAGE

Textrechteck (Menü "Bearbeiten", "Textrechteck"):
  Kopiere an Cursorpos. (Strg Alt K) überschreibt den Text ab dem Cursor
        mit dem Rechteck; es wird nichts eingefügt.
  Verschiebe an Cursorpos. (Strg Alt Z) kopiert und füllt die alte Stelle
        mit Leerzeichen.
  Lösche (Strg Alt X oder Strg Alt Y) füllt das Rechteck mit Leerzeichen.
  Alles als Textrechteck (Strg Alt T) markiert den ganzen Text.
Ein Rechteck, das über die Zeilenlänge hinaus reichen würde, wird nicht
kopiert.

Zeilenstück (Menü "Bearbeiten", "Zeilenstück"):
  Kopiere (Alt K) und Verschiebe (Alt V) fügen das Stück an der Cursor-
  position ein, Lösche (Alt X oder Alt L) entfernt es aus der Zeile.

Zwischenablage:
  Strg C       kopiert den Block in die Zwischenablage
  Alt C        kopiert das Zeilenstück
  Strg Alt U   kopiert das Textrechteck
  Strg V       fügt den Text der Zwischenablage hinter der Cursorzeile
               ein; die eingefügten Zeilen sind danach als Block markiert.
So tauschen Sie Text mit anderen Programmen aus. Zu lange Zeilen werden
geteilt und mit " @@@@@ " markiert.
""",
9: """SUCHEN, ERSETZEN UND MARKEN

  Suchen (F5)        sucht ein Wort oder eine Zeichenfolge.
  Ersetzen (Shift F5) ersetzt es, mit oder ohne Rückfrage.
  Wiederhole (F6 oder rechte Maustaste) sucht weiter.
  Suchen / Ersetzen in allen Dateien eines Verzeichnis
                     arbeitet die Dateien eines Ordners nacheinander ab.

Im Suchdialog wählen Sie, ob Groß- und Kleinschreibung unterschieden
wird, ob eine Zeichenfolge oder ein ganzes Wort gesucht wird und ob ab
Cursor, ab Textanfang oder nur im Block gesucht wird. Mehrere Suchworte
werden durch "|" getrennt; "?" steht für ein beliebiges Zeichen und "*"
für eine beliebige Zeichenkette.

Marken: Mit Alt 1 bis Alt 8 setzen Sie eine Marke an die Cursorzeile,
mit Strg 1 bis Strg 8 springen Sie zu ihr. "Marken: Setze/Springe zu ..."
im Menü "Bearbeiten" zeigt alle gesetzten Marken mit ihrer Zeile.
""",
20: """FORMATIEREN (Menü "Format")

  Wortumbruch            schaltet den Umbruch beim Tippen ein oder aus:
                         erreicht der Text den rechten Rand, beginnt
                         das angefangene Wort in der nächsten Zeile.
  Textformat einstellen  rechter Rand, Dehnen der Zeilen mit
                         Leerzeichen, und was formatiert wird:
                         der Absatz ab Cursor, der ganze Text oder
                         der Block.
  Text formatieren (F12) bricht die Absätze neu um.

Ein Absatz endet an einer Leerzeile. Beim Dehnen werden die Zeilen mit
Leerzeichen auf den rechten Rand aufgefüllt.

  Tabellen-Rahmen zeichnen
                         schaltet das Zeichnen von Rahmen mit den
                         Pfeiltasten ein oder aus.
  Zeichensatz auswählen  wählt die Schrift der Textfenster. Nehmen Sie
                         eine Schrift mit fester Zeichenbreite, damit
                         Spalten und Rahmen erhalten bleiben.
""",
21: """SEITENUMBRUCH, TABULATOREN UND UMWANDLUNG

  Seitenumbruch ab Cursorzeile bis Ende
        fragt nach der Seitenlänge und setzt Umbruchzeilen, auf Wunsch
        mit Seitenzahlen.
  Seitenumbruch an Cursorzeile setzen
        setzt einen Umbruch hinter der Cursorzeile.
  Seitenumbruch löschen
        entfernt alle Umbruchzeilen.
  Text komprimieren
        ersetzt Leerzeichen durch Tabulatoren.
  Text expandieren
        ersetzt Tabulatoren durch Leerzeichen.
  Text in ANSI-Code nach ASCII-Code wandeln
        für Texte, die mit einem Windows-Programm geschrieben wurden und
        deren Umlaute falsch erscheinen.

Die Tabulator-Sprungweite stellen Sie im Dialog oder unter "Optionen",
"Einstellungen" ein.
""",
22: """EXPORT FÜR TEXTVERARBEITUNG

Mit "Datei", "Export: Speichern für Textverarbeitungsprogramm" schreiben
Sie Text im rtf-Format (Rich Text Format). Diese Datei kann jedes
Textverarbeitungsprogramm öffnen; Tabellen und Rahmen behalten ihre
Form, weil eine Schrift mit fester Zeichenbreite verwendet wird.

  gesamter Text    der ganze Text des aktiven Fensters
  Block            nur der markierte Block
  Textrechteck     nur das markierte Textrechteck

Grafiken eines Ergebnisses werden als Bilder mitgeschrieben. Bitmaps
werden durch einen Hinweis ersetzt. Die internen Zeilen mit den
Grafikdaten werden weggelassen.

Zebo fragt nach dem Namen der Datei und hängt die Endung .rtf an, wenn
Sie keine angeben.
""",
23: """DRUCKEN

  Drucke Alles     druckt den ganzen Text des aktiven Fensters
  Drucke Block     druckt nur den markierten Block

Im Druckdialog wählen Sie den Drucker, die Zahl der Kopien und ob sortiert
wird. Zebo fragt, ob Grafiken und Bitmaps mitgedruckt werden sollen.

Verwenden Sie zum Drucken möglichst eine Schrift mit fester Zeichenbreite
und einer Höhe von etwa 8 bis 10 Punkt, damit Tabellen und Rahmen
erhalten bleiben.

Ein laufender Druck kann mit dem Knopf in der Box "Zebo-Druck"
abgebrochen werden.
""",
}
