  ­FEd Leere alle Eingabefelder dieser Sub-Box                            #
  ­21d Ausreiáer weglassen ab |z| = [3,5];
  ­22d Gewichtungsvariable         = [];
  ­00a Residuen ausgeben             [0];
  ­00a Effektst„rke etaı             [1];
  ­.  -$&-
  ­.$õ
  ­
  ­02p     Oeffne Sub-Box: Kontraste
  ­
  ¨#ö#
