#1
Lagema·e                                          ;
  Arithmetisches Mittel                           Deskript -1 Prog05b 5;
  Median                                          Deskript -2 Prog05b 5;
Streuungsma·e                                     ;
  Standardabweichung                              Deskript -3 Prog05b 5;
  Varianz                                         Deskript -4;
HÑufigkeiten                                      ;
  Absolute und relative HÑufigkeit                Haeufig -5;
Zusammenhangsma·e                                 ;
  Chi-Quadrat nach Pearson                        Prog09b -30;
  Kontingenzkoeffizient                           Prog09b -31;
  Korrelationskoeffizient nach Pearson            Prog10b -50;
  Rangkorrelation nach Spearman                   Prog10b -51;
  Bestimmtheitsma· R˝                             Regress -95 Prog08b 8;
PrÅfgrî·en                                        ;
  t-Wert fÅr zwei Mittelwerte                     TTest -131 Prog07b 7;
  F-Wert der Varianzanalyse                       Prog11b -132;
  Eta-Quadrat                                     Prog11b -133;
#-1
