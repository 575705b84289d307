  Algorithmen (Datei im Ordner ZEBO_MSK):

AlgoMw.txt    Mittelwert und Varianz in einem Durchgang
AlgoKorr.txt  Korrelationskoeffizient in einem Durchgang
