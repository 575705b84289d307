#00
Beschriftungen der Kn”pfe geschlossener Optionsboxen
(ein "!" an Stelle 5: Sub-Box)
 Oeffne Box
#01
 Oeffne Box: Weitere Optionen der Ausgabe
#02
    !Oeffne Sub-Box: Kontraste
#03
 Oeffne Box: Grafik der Mittelwerte
#04
#-1
