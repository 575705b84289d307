// Dialog and control ids of search and replace and of the path adjustment.
#pragma once

namespace zebo {

// Dialog 400 "Suchen bzw. Ersetzen".
constexpr int IDD_SUCHEN = 400;
constexpr int IDC_SUCHE_WORT = 401;
constexpr int IDC_SUCHE_ERSETZWORT = 402;
constexpr int IDC_SUCHE_MIT_RUECKFRAGE = 403;
constexpr int IDC_SUCHE_OHNE_RUECKFRAGE = 404;
constexpr int IDC_SUCHE_AB_CURSOR = 405;
constexpr int IDC_SUCHE_AB_TEXTANFANG = 406;
constexpr int IDC_SUCHE_IN_BLOCK = 407;
constexpr int IDC_SUCHE_UNTERSCHEIDEN = 408;
constexpr int IDC_SUCHE_NICHT_UNTERSCHEIDEN = 409;
constexpr int IDC_SUCHE_ZEICHENFOLGE = 410;
constexpr int IDC_SUCHE_WORT_VARIABLE = 411;
constexpr int IDC_SUCHE_JOKER_KETTE = 412;
constexpr int IDC_SUCHE_JOKER_EINZEL = 413;
constexpr int IDC_SUCHE_TRENNZEICHEN = 414;
constexpr int IDC_SUCHE_IM_FENSTER = 415;
constexpr int IDC_SUCHE_IN_DATEI = 416;
constexpr int IDC_SUCHE_IM_VERZEICHNIS = 417;
constexpr int IDC_SUCHE_OK = 418;
constexpr int IDC_SUCHE_ABBRUCH = 419;
constexpr int IDC_SUCHE_HILFE = 420;
constexpr int IDC_SUCHE_RUECKFRAGE_GRUPPE = 421;

// Dialog 680: the question before each replacement.
constexpr int IDD_ERSETZ_FRAGE = 680;
constexpr int IDC_FRAGE_ERSETZEN = 681;
constexpr int IDC_FRAGE_NICHT_ERSETZEN = 682;
constexpr int IDC_FRAGE_ABBRUCH = 683;
constexpr int IDC_FRAGE_ANHALTEN = 684;
constexpr int IDC_FRAGE_ERSETZEN_ANHALTEN = 685;
constexpr int IDC_FRAGE_HILFE = 686;

// Dialog 485 "Ersetzen beendet" and dialog 499 "Suche beendet" (runs over files).
constexpr int IDD_ERSETZEN_BEENDET = 485;
constexpr int IDD_SUCHE_BEENDET = 499;
constexpr int IDC_DATEI_WEITER = 486;
constexpr int IDC_DATEI_SPEICHERN = 487;
constexpr int IDC_DATEI_BAK = 488;
constexpr int IDC_DATEI_ABBRUCH = 489;
constexpr int IDC_DATEI_BLEIBEN = 490;
constexpr int IDC_DATEI_TEXT = 491;

// Dialog 1250 "Gewünschte Erweiterung".
constexpr int IDD_ERWEITERUNG = 1250;
constexpr int IDC_ERWEITERUNG_FELD = 1251;
constexpr int IDC_ERWEITERUNG_OK = 1252;
constexpr int IDC_ERWEITERUNG_ABBRUCH = 1253;

}  // namespace zebo
