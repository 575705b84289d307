  Tafelwerte der Verteilungen:

TafelNV    Normalverteilung
TafelT     t-Verteilung
TafelChi   Chi-Quadrat-Verteilung
TafelF     F-Verteilung
