#1
Masken:
Prog05m    Deskriptive Statistik: Mittelwert, Standardabweichung, Median
#2
Masken:
Prog06m    HÑufigkeitstabelle mit Prozenten und Balkendiagramm
#3
Masken:
Prog09m    Kreuztabelle mit Chi-Quadrat-Test und Kontingenzkoeffizient
#4
Masken:
Prog10m    Korrelation nach Pearson und Spearman
Text zum Rechenweg:
AlgoKorr   Berechnung des Korrelationskoeffizienten
#5
Masken:
Prog08m    Lineare Regression mit Bestimmtheitsma·
#6
Masken:
Prog07m    t-Test fÅr zwei unabhÑngige Stichproben
#7
Masken:
Prog11m    Einfaktorielle Varianzanalyse mit Eta-Quadrat
#46
Kurzprogramme (Masken mit wenigen Eingaben):
Prog05m    Deskriptive Statistik
Prog06m    HÑufigkeitstabelle
#47
Prog07m    t-Test
#48
ZusammenhÑnge in Daten entdecken:
Prog10m    Korrelationsmatrix aller metrischen Variablen
Prog08m    Regression: welche Variable erklÑren die Zielgrî·e ?
#49
Prog09m    Kreuztabellen: welche Merkmale hÑngen zusammen ?
#-1
