#ZebPrg                                             #

#---------------------------------------------------
Neues ZEBO-Programm.
Vereinbarungen stehen hinter VEREINBARE,
die Anweisungen hinter ANFANG.
Gerechnet wird mit F9 oder dem Knopf "Rechne".
----------------------------------------------------#

VEREINBARE
  Variable = 1;

ANFANG
