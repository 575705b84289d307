// Data-entry mode in a loaded mask: typing, the check on Return, the skip
// rules, the record appended, F4, and the protected range.
#include <gtest/gtest.h>

#include "dataentry/programm_text.h"
#include "dienste/einstellungen.h"
#include "dienste/teile.h"
#include "textwin/text_fenster.h"
#include "tests/dataentry/eingabe_umgebung.h"

namespace zebo::test {
namespace {

using namespace dateneingabe;

TEST_F(EingabeTest, LadenSchaltetDieEingabeEin) {
    ASSERT_TRUE(lade()) << ::testing::PrintToString(box_texte());
    EXPECT_TRUE(box_texte().empty()) << ::testing::PrintToString(box_texte());
    EXPECT_TRUE(tabelle().dateneingabe_modus);
    EXPECT_FALSE(tabelle().einfuegemodus);
    EXPECT_TRUE(am_feldanfang(0));
    EXPECT_TRUE(plattform::menue_ist_aktiv(rahmen_, IDM_DATEN_BEA));
    EXPECT_FALSE(plattform::menue_ist_aktiv(rahmen_, IDM_RECHNE));
    // A second mask is refused.
    befehl(IDM_EMK_LADEN);
    befehl(IDM_EMK_ANLEGEN);
    EXPECT_EQ(box_texte(), (std::vector<std::string>{
                               "Es ist bereits eine Eingabemaske geladen.\n\nEine zweite Eingabemaske kann nicht "
                               "gleichzeitig geladen werden.",
                               "Es ist bereits eine Eingabemaske geladen.\n\nEine zweite Eingabemaske kann nicht "
                               "gleichzeitig angelegt werden."}));
}

TEST_F(EingabeTest, DatensatzMitLeeremFeldSprungregelUndApostroph) {
    ASSERT_TRUE(lade());
    eingabe();  // V1 empty: its code 9
    EXPECT_TRUE(am_feldanfang(1));
    EXPECT_EQ(feld_text(0), "9");
    zeile_eingeben({"1"});
    tippe("2");
    eingabe();  // V3 = 2: V4 to V6 get 0, the caret lands in V7
    EXPECT_EQ(feld_text(3), "0");
    EXPECT_EQ(feld_text(5), "0");
    EXPECT_TRUE(am_feldanfang(6));
    zeile_eingeben({"45", "Peter's Rad"});  // "Datensatz speichern?" answered Yes
    EXPECT_EQ(box_texte(), (std::vector<std::string>{"Datensatz speichern?"}));
    EXPECT_EQ(daten(), "9 1 2 0 0 0 45 'Peter^s Rad' \r\n");
    // The form is empty again, the caret in the first field.
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(feld_text(k), std::string(k == 7 ? 20 : k == 6 ? 2 : 1, ' '));
    EXPECT_TRUE(am_feldanfang(0));
}

TEST_F(EingabeTest, NullNurMitSprungregelErlaubt) {
    ASSERT_TRUE(lade());
    tippe("0");
    eingabe();
    EXPECT_EQ(box_texte(), (std::vector<std::string>{"Fuer V1 wurde ein nicht erlaubter\nWert eingegeben.\nUG1=1, OG1=5, KW=9"}));
    EXPECT_EQ(feld(), 0);  // the caret stays
    tippe("\b3");
    eingabe();
    tippe("0");  // V2 = 0 is a rule's triggering value: allowed, V3 gets 9
    eingabe();
    EXPECT_EQ(feld_text(2), "9");
    EXPECT_TRUE(am_feldanfang(3));
    kopflos::boxen_leeren();
    tippe("x");
    eingabe();
    EXPECT_EQ(kopflos::letzte_box_text(), "V4 ist als Zahlenvariable definiert.\nEs wurde aber eine Zeichenvariable eingegeben");
    EXPECT_EQ(feld(), 3);
}

TEST_F(EingabeTest, TippenAusserhalbEinesFeldesUndLoeschenImFeld) {
    ASSERT_TRUE(lade());
    tippe("12");  // width 1: the second character only beeps
    EXPECT_EQ(feld_text(0), "1");
    const auto& f = zustand().felder[7];
    setze_cursor(id, f.zeile, f.spalte, sicht::bleibt());
    tippe("abcd");
    setze_cursor(id, f.zeile, f.spalte + 1, sicht::bleibt());  // on the "b"
    kopflos::tippe_taste(hwnd_von(id), plattform::TASTE_ENTF);
    kopflos::pumpe();
    EXPECT_EQ(feld_text(7), "acd" + std::string(17, ' '));
    setze_cursor(id, 0, 3, sicht::bleibt());
    kopflos::boxen_leeren();
    tippe("x");
    EXPECT_EQ(kopflos::letzte_box_text(), "Kein Eingabefeld. Sperre mit F4 aufheben.");
    EXPECT_EQ(zeile_als_text(id, 0), "#EmkPrg");
}

TEST_F(EingabeTest, NachNeuenZeilenWerdenDieFelderNeuGesucht) {
    ASSERT_TRUE(lade());
    const int zeile = zustand().felder[0].zeile;
    fuege_zeilen_ein(id, 1, 2);  // two lines more above the form
    tippe("4");  // lands in the first field where it now stands
    EXPECT_EQ(zustand().felder[0].zeile, zeile + 2);
    EXPECT_EQ(feld_text(0), "4");
    EXPECT_EQ(zeile_als_text(id, zeile).find('4'), std::string::npos);
}

TEST_F(EingabeTest, ImAnsiModusStehenUmlauteImOemCodeInDerDatei) {
    einstellungen().ansi_modus = true;
    ASSERT_TRUE(lade());
    zeile_eingeben({"1", "1", "1", "1", "1", "1", "20"});
    kopflos::tippe_zeichen(hwnd_von(id), 0xE4);  // "ä"
    tippe("rger\r");
    einstellungen().ansi_modus = false;
    EXPECT_EQ(daten(), "1 1 1 1 1 1 20 '\x84rger' \r\n");
}

TEST_F(EingabeTest, AnhaengenScheitertDerDatensatzBleibt) {
    ASSERT_TRUE(lade());
    fs::remove(basis_ / "ZEBO_EMK" / "noten.fre");
    fs::create_directory(basis_ / "ZEBO_EMK" / "noten.fre");  // cannot be appended to
    zeile_eingeben({"1", "1", "1", "1", "1", "1", "20", "x"});
    EXPECT_EQ(kopflos::letzte_box_text(), "Kann Datendatei " + (basis_ / "ZEBO_EMK" / "noten.fre").string() + "\nnicht oeffnen.");
    EXPECT_EQ(feld_text(6), "20");  // nothing typed is lost
}

TEST_F(EingabeTest, F4SchaltetAusUndPrueftBeimEinschaltenNeu) {
    ASSERT_TRUE(lade());
    befehl(IDM_MASKENMODUS_EIN);  // F4: off
    EXPECT_FALSE(tabelle().dateneingabe_modus);
    EXPECT_TRUE(tabelle().einfuegemodus);
    EXPECT_FALSE(plattform::menue_ist_aktiv(rahmen_, IDM_DATEN_BEA));
    // The program is written anew when the mode comes on again.
    fs::remove(basis_ / "ZEBO_EMK" / "noten.zeb");
    befehl(IDM_MASKENMODUS_EIN);
    EXPECT_TRUE(tabelle().dateneingabe_modus);
    EXPECT_EQ(lies(basis_ / "ZEBO_EMK" / "noten.zeb"), mit_crlf(programm_text(maske())));
    // A mask broken while editing keeps the mode off.
    befehl(IDM_MASKENMODUS_EIN);
    for (std::int64_t i = 0; i <= letzte_zeile_von(id); ++i)
        if (zeile_als_text(id, i) == "Eingabemaske.Ende") schreibe_an(id, i, 0, "Eingabemaske.Xnde");
    kopflos::boxen_leeren();
    befehl(IDM_MASKENMODUS_EIN);
    EXPECT_FALSE(tabelle().dateneingabe_modus);
    EXPECT_EQ(box_texte(), (std::vector<std::string>{"Befehlswort EINGABEMASKE.ENDE fehlt.", "Fehler in der Eingabemaske"}));
    // Closing the window forgets the mask.
    close_window(id);
    kopflos::pumpe();
    EXPECT_FALSE(zustand().geladen);
    EXPECT_EQ(tabelle().eingabemasken_slot, -99);
}

TEST_F(EingabeTest, BloeckeImGeschuetztenBereichWerdenAbgelehnt) {
    ASSERT_TRUE(lade());
    befehl(IDM_MASKENMODUS_EIN);  // off: the mask is plain text to edit
    auto markiere = [&](std::int32_t von, std::int32_t bis) {
        setze_cursor(id, von, -1);
        befehl(IDM_BLOCK_ANFANG);
        setze_cursor(id, bis, -1);
        befehl(IDM_BLOCK_ENDE);
    };
    const std::int64_t zeilen = letzte_zeile_von(id);
    markiere(1, 2);
    kopflos::boxen_leeren();
    befehl(IDM_BLOCK_LOESCHEN);
    EXPECT_EQ(box_texte(), (std::vector<std::string>{"In diesem Bereich ist diese Funktion nicht möglich."}));
    EXPECT_EQ(letzte_zeile_von(id), zeilen);
    // A copy of the definitions into the header is refused, below the form it is allowed.
    std::int32_t definition = -1;
    for (std::int32_t i = 0; i <= zeilen; ++i)
        if (zeile_als_text(id, i).rfind("     1 ", 0) == 0) definition = i;
    ASSERT_GT(definition, 0);
    markiere(definition, definition);
    setze_cursor(id, 3, -1);
    kopflos::boxen_leeren();
    befehl(IDM_BLOCK_KOPIEREN);
    EXPECT_EQ(box_texte(), (std::vector<std::string>{"In diesem Bereich ist diese Funktion nicht möglich."}));
    setze_cursor(id, definition, -1);
    befehl(IDM_BLOCK_KOPIEREN);
    EXPECT_EQ(letzte_zeile_von(id), zeilen + 1);
    // In other windows nothing is protected.
    EXPECT_FALSE(teile::ist_geschuetzt(id + 1, 0));
    EXPECT_TRUE(teile::ist_geschuetzt(id, 0));
}

TEST_F(EingabeTest, KeineEingabemaskeWirdAlsTextGeoeffnet) {
    const fs::path p = basis_ / "ZEBO_EMK" / "kaputt.emk";
    std::ofstream(p, std::ios::binary) << "#EmkPrg\r\nVariablenzahl = 2\r\nDatensatzzahl = 5\r\n";
    EXPECT_FALSE(lade_maske_aus(p.string()));
    EXPECT_EQ(box_texte().back(), "Zu ladende Datei ist keine Eingabemaske");
    EXPECT_EQ(tabelle().eingabemasken_slot, -99);
    EXPECT_FALSE(zustand().geladen);
}

}  // namespace
}  // namespace zebo::test
