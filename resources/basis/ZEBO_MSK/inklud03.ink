  ­03l Grafik der Mittelwerte  [Balken];
  ­09l Dargestellt wird        [Mittelwert und Standardfehler];
  ­41d Titel der Grafik =      [Mittelwerte je Gruppe];
  ¨#ö#
