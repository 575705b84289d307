Listen der Auswahl-Kn”pfe "l"
#3$
Balken
Linien
Punkte mit Fehlerbalken
Kasten (Box-Plot)
#9
Mittelwert und Standardabweichung
Mittelwert und Standardfehler
Median und Quartilsabstand
Mittelwert und 95%-Konfidenzintervall
#-1
