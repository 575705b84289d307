  Kurzprogramme:

Deskript   Deskriptive Statistik
Haeufig    H„ufigkeitstabelle
TTest      t-Test
Regress    Lineare Regression
Kalkulat   Taschenrechner
