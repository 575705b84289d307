  ≠   Kontraste (Gewichte je Gruppe, Summe 0):
  ≠ù31d Kontrast 1 = [1 -1];
  ≠ù32d Kontrast 2 = [];
  ≠#&#
