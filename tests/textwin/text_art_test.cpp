// Text kinds from the header lines, and the further header tests.
#include "tests/textwin/umgebung.h"

namespace zebo::test {
namespace {

using TextArten = Umgebung;

TEST_F(TextArten, ArtAusDenKopfzeilen) {
    struct Fall {
        std::vector<std::string> zeilen;
        TextKind art;
    };
    const Fall faelle[] = {
        {{"#ZebPrg"}, TextKind::programm},
        {{"XZebP"}, TextKind::programm},  // character 1 is not tested
        {{"#AlgPrg"}, TextKind::algorithmus},
        {{"#KrzPrg *"}, TextKind::kurz_programm},
        {{"#BspPrg"}, TextKind::beispiel_programm},
        {{"#HlpPrg"}, TextKind::hilfe_programm},
        {{"#MskPrg"}, TextKind::programm_maske},
        {{"#SynPrg"}, TextKind::generiertes_programm},
        {{"#EmkX"}, TextKind::dateneingabe_maske},  // characters 2 to 4 only
        {{"Ergebnis", "ZEBO-Ergebnisdatei *"}, TextKind::ergebnis},
        {{"#zebPrg"}, TextKind::klartext},  // letter case counts
        {{"#Zeb"}, TextKind::klartext},     // too short
        {{"", "ZEBO-Ergebnis"}, TextKind::klartext},
        {{}, TextKind::klartext},  // no line at all
    };
    // Each case gets a fresh window that is closed again, so no kind carries over to the next
    // case.
    for (const Fall& f : faelle) {
        const int id = fenster_mit("t.txt", f.zeilen);
        EXPECT_EQ(text_art(id), f.art) << (f.zeilen.empty() ? "" : f.zeilen[0]);
        // ist_art must agree with text_art in every case, including the empty text.
        EXPECT_TRUE(ist_art(id, f.art));
        close_window(id);
    }
}

TEST_F(TextArten, ZeichenJenseitsVonLetztposZaehlenNicht) {
    const int id = fenster_mit("t.txt", {"#ZebPrg"});
    setze_letztpos(id, 0, 3);  // "#Zeb" is text, "Prg" is stale
    // setze_letztpos makes index 3 the line's last position, so only four characters count, and
    // the header is as short as "#Zeb".
    EXPECT_EQ(text_art(id), TextKind::klartext);
}

TEST_F(TextArten, SicherungsmarkeUndErgebnismarke) {
    struct Fall {
        std::vector<std::string> zeilen;
        char sicherung;
        char ergebnis;
        bool syn_mit_marke;
    };
    // Backup marks are read only for the program headers listed here. For #SynPrg the mark shows
    // only through ist_synprg_mit_marke, and the result mark is read from the second line.
    const Fall faelle[] = {
        {{"#ZebPrg *"}, '*', 0, false},
        {{"#KrzPrg +"}, '+', 0, false},
        {{"#MskPrg *"}, '*', 0, false},
        {{"#BspPrg +"}, '+', 0, false},
        {{"#AlgPrg *"}, 0, 0, false},  // no program header in this sense
        {{"#ZebPrg"}, 0, 0, false},
        {{"#SynPrg +"}, 0, 0, true},
        {{"#SynPrg *"}, 0, 0, true},
        {{"#SynPrg"}, 0, 0, false},
        {{"x", "ZEBO-Ergebnisdatei +"}, 0, '+', false},
        {{"x", "ZEBO-Ergebnisdatei"}, 0, 0, false},
    };
    for (const Fall& f : faelle) {
        const int id = fenster_mit("t.txt", f.zeilen);
        SCOPED_TRACE(f.zeilen.back());
        EXPECT_EQ(sicherungs_marke(id), f.sicherung);
        EXPECT_EQ(ergebnis_marke(id), f.ergebnis);
        EXPECT_EQ(ist_synprg_mit_marke(id), f.syn_mit_marke);
        close_window(id);
    }
}

TEST_F(TextArten, ZeileZehnEinesErgebnisses) {
    for (const auto& [kopf, aus_programm] :
         {std::pair{"#MskPrg", true}, {"#KrzPrg", true}, {"#BspPrg", true}, {"#SynPrg", true},
          {"#ZebPrg", false}, {"", false}}) {
        std::vector<std::string> zeilen{"x", "ZEBO-Ergebnisdatei *"};
        zeilen.resize(9);
        zeilen.push_back(kopf);
        const int id = fenster_mit("e.erg", zeilen);
        EXPECT_EQ(ergebnis_aus_programm(id), aus_programm) << kopf;
        close_window(id);
    }
    const int kurz = fenster_mit("kurz.erg", {"x", "ZEBO-Ergebnisdatei"});
    EXPECT_FALSE(ergebnis_aus_programm(kurz));  // no line 10: nothing is read
}

TEST_F(TextArten, HilfetestAuchFuerInaktiveFenster) {
    const int hilfe = fenster_mit("h.hlp", {"#HlpPrg"});
    const int andere = fenster_mit("p.zeb", {"#ZebPrg"});
    // The window opened last becomes the active one, so the help window is checked while it is
    // inactive.
    ASSERT_EQ(tabelle().aktives_fenster, andere);
    EXPECT_TRUE(ist_hilfe_fenster(hilfe));
    EXPECT_FALSE(ist_hilfe_fenster(andere));
}

}  // namespace
}  // namespace zebo::test
