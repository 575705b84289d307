  Beispielprogramme mit den Zebo-Testdaten:

Prog05b    Deskriptive Statistik der Beispieldaten
Prog07b    t-Test: Testpunkte in Kurs A und Kurs B
Prog08b    Regression der Testpunkte auf Alter und Vortest
Prog09b    Kreuztabelle Geschlecht nach Kurs mit Chi-Quadrat
Prog10b    Korrelation der Testpunkte
Prog11b    Varianzanalyse der Testpunkte nach Zufriedenheit
