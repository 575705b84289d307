Programm-Name  Typ  kurze Inhalts-Beschreibung

Prog05m        Msk  Lagema·e und Streuungsma·e
Prog06m        Msk  HÑufigkeiten, Prozente, Balkendiagramm
Prog07m        Msk  t-Test fÅr zwei unabhÑngige Stichproben
Prog08m        Msk  Lineare Regression mit Bestimmtheitsma·
Prog09m        Msk  Kreuztabelle mit Chi-Quadrat-Test
Prog10m        Msk  Korrelation nach Pearson und Spearman
Prog11m        Msk  Einfaktorielle Varianzanalyse
Deskript       Krz  Deskriptive Statistik (Kurzprogramm)
Haeufig        Krz  HÑufigkeitstabelle (Kurzprogramm)
TTest          Krz  t-Test (Kurzprogramm)
Regress        Krz  Lineare Regression (Kurzprogramm)
Kalkulat       Krz  Taschenrechner
Prog05b        Bsp  Deskriptive Statistik der Beispieldaten
Prog07b        Bsp  t-Test: Testpunkte in Kurs A und Kurs B
Prog08b        Bsp  Regression der Testpunkte auf Alter und Vortest
Prog09b        Bsp  Kreuztabelle Geschlecht nach Kurs mit Chi-Quadrat                                                             030
Prog10b        Bsp  Korrelation der Testpunkte
Prog11b        Bsp  Varianzanalyse der Testpunkte nach Zufriedenheit
