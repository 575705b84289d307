#1
Beschreibende Statistik
  Lage- und Streuungsmaáe (Mittelwert, Median)    01;01;
  H„ufigkeitstabellen                             02;02;
Zusammenh„nge
  Kreuztabellen mit Chi-Quadrat-Test              03;03;
  Korrelation (Pearson, Spearman)                 04;04;
  Lineare Regression                              05;05;
Unterschiede zwischen Gruppen
  t-Test fr unabh„ngige Stichproben              06;06;
  Einfache Varianzanalyse                         07;07;

Alle Verfahren fr metrische Variable             01;07;
#-1
