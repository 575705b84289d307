Listen der Auswahl-Kn”pfe (Zebo-Masken)
#1
frei
fix
dir
#2
-9
-99
999
keiner
#4
ja
nein
#5
Scheff‚
Bonferroni
Tukey
Duncan
LSD (ohne Korrektur)
#9
log(x)
ln(x)
wurzel(x)
x*x
1/x
arcsin(wurzel(x))
z-Werte
#17
Varianzanalyse mit einem Faktor
Varianzanalyse mit zwei Faktoren
Kruskal-Wallis-Test (Rangvarianzanalyse)
Welch-Test (ungleiche Varianzen)
#-1
