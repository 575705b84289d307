#00
Automatische Eingaben der Kn”pfe "n"
Die Eingabe ist jeweils die letzte Zeile des Abschnitts
#01
Signifikanzniveau der Tests
0,05
#02
Datendatei der Zebo-Testdaten
"./TESTDAT/Beispiel.fre"
#03
Zahl der Variablen der Zebo-Testdaten
6
#04
Fehlende Werte der Zebo-Testdaten
-9
#05
#-1
