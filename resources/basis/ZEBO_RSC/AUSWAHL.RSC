  Programm-Masken (Doppelklick lÑdt die Maske):

Prog05m    Lagema·e und Streuungsma·e
Prog06m    HÑufigkeiten, Prozente, Balkendiagramm
Prog07m    t-Test fÅr zwei unabhÑngige Stichproben
Prog08m    Lineare Regression mit Bestimmtheitsma·
Prog09m    Kreuztabelle mit Chi-Quadrat-Test
Prog10m    Korrelation nach Pearson und Spearman
Prog11m    Einfaktorielle Varianzanalyse
