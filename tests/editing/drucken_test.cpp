// Printing on the headless printer (an A4 page at 300 dpi whose cells follow
// the font): the questions and dialogs, the page layout, copies with and
// without collating, the abort dialog, and the jobs that must not start.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "dienste/basis.h"
#include "tests/editing/export_umgebung.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::test {
namespace {

using namespace plattform;

// 9 points at 300 dpi: lines of 37 pixels, 3508 / 37 - 4 = 90 lines a page.
constexpr int zeilen_hoehe = 37, zeilen_je_seite = 90, linker_rand = 248;

class Drucken : public ExportUmgebung {
protected:
    static void druck_antworten(int kopien = 1, bool sortiert = true, int punkte = 9) {
        kopflos::skript_druck_dialog([=](druck_wahl& w) {
            w.kopien = kopien;
            w.sortiert = sortiert;
            return true;
        });
        kopflos::skript_schrift_dialog([=](schrift_dialog_wahl& s) {
            s.punkte = punkte;
            return true;
        });
    }
    static std::vector<kopflos::druckauftrag> auftraege() { return kopflos::druckauftraege(); }
    // The texts printed, one entry a line, in order.
    static std::vector<std::string> texte(const kopflos::druckauftrag& a) {
        std::vector<std::string> t;
        for (const std::string& z : a.zeilen)
            if (z.rfind("text_aus ", 0) == 0) t.push_back(z.substr(z.find(' ', z.find(' ', 9) + 1) + 1));
        return t;
    }
    // The first text of every page.
    static std::vector<std::string> seiten_anfaenge(const kopflos::druckauftrag& a) {
        std::vector<std::string> t;
        bool neu = false;
        for (const std::string& z : a.zeilen) {
            if (z == "seite_anfang") neu = true;
            if (neu && z.rfind("text_aus ", 0) == 0) {
                t.push_back(z.substr(z.find(' ', z.find(' ', 9) + 1) + 1));
                neu = false;
            }
        }
        return t;
    }
};

TEST_F(Drucken, SeiteHatRandVierLeereZeilenUndTextDesFensters) {
    oeffne({oem("Größe │ Anzahl"), "", "  ENDE"});
    druck_antworten();
    befehl(IDM_DRUCKE_ALLES);
    ASSERT_EQ(auftraege().size(), 1u);
    const kopflos::druckauftrag a = auftraege()[0];
    EXPECT_EQ(a.seiten, 1);
    EXPECT_FALSE(a.verworfen);
    EXPECT_EQ(a.wahl.kopien, 1);
    const std::vector<std::string> text_zeilen{
        "text_aus " + std::to_string(linker_rand) + " " + std::to_string(4 * zeilen_hoehe) + " Größe │ Anzahl",
        "text_aus " + std::to_string(linker_rand) + " " + std::to_string(6 * zeilen_hoehe) + "   ENDE"};
    std::vector<std::string> gedruckt;
    for (const std::string& z : a.zeilen)
        if (z.rfind("text_aus", 0) == 0) gedruckt.push_back(z);
    EXPECT_EQ(gedruckt, text_zeilen);
    const auto seite = std::find(a.zeilen.begin(), a.zeilen.end(), "seite_anfang");
    ASSERT_LT(seite + 2, a.zeilen.end());
    EXPECT_EQ(seite[1], "setze_schrift MS LineDraw 37 0 400 0");
    EXPECT_EQ(seite[2], "setze_textfarbe 0,0,0");
    // The dialog without page choice, the hint, the confirmation.
    ASSERT_EQ(kopflos::druck_dialoge().size(), 1u);
    EXPECT_FALSE(kopflos::druck_dialoge()[0].seiten_waehlbar);
    EXPECT_EQ(kopflos::letzter_dialog(IDD_AUSWAHL3)->elemente.at(717).text, "OK");
    EXPECT_EQ(kopflos::letzte_box_text(), "gewählter Zeichensatz=MS LineDraw\nZeichenhöhe=9\n\nAlles richtig ?");
    EXPECT_EQ(kopflos::druck_abbruch().geoeffnet, 1);
    EXPECT_EQ(kopflos::druck_abbruch().titel, "Zebo-Druck");
    EXPECT_EQ(kopflos::druck_abbruch().besitzer, rahmen);
    EXPECT_FALSE(kopflos::druck_abbruch().offen);
}

// The printer gets the characters the window shows, whatever the mode; in
// ANSI mode the font hint is a plain box and "Courier New" is offered.
TEST_F(Drucken, ZeichenWieImFensterInBeidenModi) {
    struct fall {
        bool ansi;
        std::string bytes;
    };
    for (const fall& f : {fall{false, "Gr\x94\xe1" "e \xb3"}, fall{true, "Gr\xf6\xdf" "e \xa6"}}) {
        SCOPED_TRACE(f.ansi);
        einstellungen().ansi_modus = f.ansi;
        oeffne({f.bytes}, f.ansi ? "ansi.zeb" : "oem.zeb");
        std::string vorgeschlagen;
        kopflos::skript_druck_dialog([](druck_wahl&) { return true; });
        kopflos::skript_schrift_dialog([&](schrift_dialog_wahl& s) {
            vorgeschlagen = s.name;
            return true;
        });
        kopflos::boxen_leeren();
        befehl(IDM_DRUCKE_ALLES);
        ASSERT_FALSE(auftraege().empty());
        EXPECT_EQ(texte(auftraege().back()), std::vector<std::string>{f.ansi ? "Größe ¦" : "Größe │"});
        EXPECT_EQ(vorgeschlagen, f.ansi ? "Courier New" : "MS LineDraw");
        if (f.ansi) {
            ASSERT_FALSE(kopflos::boxen().empty());
            EXPECT_EQ(kopflos::boxen().front().text,
                      "Verwenden Sie nach Möglichkeit zum Ausdrucken\ndie Schrift \"Courier New\"\nmit einer "
                      "Shrifthöhe von ca. 8 bis 12\n\nSie können auch Farben verwenden");
        }
    }
}

TEST_F(Drucken, LeererBereichDrucktNichts) {
    oeffne({"", "   ", ""});
    druck_antworten();
    befehl(IDM_DRUCKE_ALLES);
    markierungen().block = {id, 0, 2};
    befehl(IDM_DRUCKE_BLOCK);
    EXPECT_TRUE(kopflos::druck_dialoge().empty());
    EXPECT_TRUE(auftraege().empty());
    EXPECT_TRUE(kopflos::boxen().empty());
}

TEST_F(Drucken, BlockUeberAllesDrucktWieDruckeAllesNurMitAnderenFragen) {
    std::vector<std::string> text = nummerierte_zeilen(120);
    text[50] = "?1";
    text[53] = "?2";
    oeffne(text);
    druck_antworten();
    befehl(IDM_DRUCKE_ALLES);
    const std::string frage_alles = kopflos::boxen().front().text;
    kopflos::boxen_leeren();
    markierungen().block = {id, 0, letzte_zeile_von(id)};
    druck_antworten();
    befehl(IDM_DRUCKE_BLOCK_2);
    ASSERT_EQ(auftraege().size(), 2u);
    EXPECT_EQ(auftraege()[0].zeilen, auftraege()[1].zeilen);
    EXPECT_EQ(frage_alles, "Die Datei enthält Grafiken (Metafiles)\n\nSollen diese Grafiken auch ausgedruckt werden ?");
    EXPECT_EQ(kopflos::boxen().front().text,
              "Der auszudruckende Block enthält Grafiken (Metafiles)\n\nSollen diese Grafiken auch ausgedruckt werden ?");
    // The graph's lines are not printed (graphs on paper come later).
    const std::vector<std::string> t = texte(auftraege()[0]);
    EXPECT_EQ(t.size(), 116u);
    EXPECT_EQ(std::count(t.begin(), t.end(), "?1"), 0);
    EXPECT_EQ(auftraege()[0].seiten, 2);
}

// A 24-bit BMP of breite x hoehe pixels, all of one grey.
std::string bmp_datei(int breite, int hoehe) {
    const int zeile = (breite * 3 + 3) / 4 * 4;
    const auto wort = [](std::string& s, std::uint32_t w, int bytes) {
        for (int k = 0; k < bytes; ++k) s.push_back(static_cast<char>((w >> (8 * k)) & 0xFF));
    };
    std::string b = "BM";
    wort(b, static_cast<std::uint32_t>(54 + zeile * hoehe), 4);
    wort(b, 0, 4);
    wort(b, 54, 4);
    wort(b, 40, 4);
    wort(b, static_cast<std::uint32_t>(breite), 4);
    wort(b, static_cast<std::uint32_t>(hoehe), 4);
    wort(b, 1, 2);
    wort(b, 24, 2);
    for (int k = 0; k < 6; ++k) wort(b, 0, 4);
    b += std::string(static_cast<std::size_t>(zeile * hoehe), '\x80');
    return b;
}

// A picture of a mask or result: the marker at column 40 with "@" and the
// file name, the text left of it on its lines, and "@2" ending its lines.
std::vector<std::string> text_mit_bild(const std::string& name, int zeilen_davor) {
    std::vector<std::string> t;
    for (int k = 0; k < zeilen_davor; ++k) t.push_back("Zeile " + std::to_string(k));
    const auto links = [](const std::string& text) { return text + std::string(40 - text.size(), ' '); };
    t.push_back(links("  links eins") + "\x9d" "00@ " + name);
    t.push_back("  links zwei");
    t.push_back("  links drei");
    t.push_back(links("") + "@2");
    t.push_back("Nachher");
    return t;
}

// Pictures on paper: at their column and line, as large against the printed
// lines (37 pixels) as against the window's (16 pixels); left out on "No" or
// when their file is missing, while the text left of them is printed in every
// case; moved to the next page whole when their lines do not fit on the rest
// of a page.
TEST_F(Drucken, BilderMitDemTextLinksDavon) {
    const std::string basis_vorher = basis_ordner();
    const TempOrdner basis;
    std::filesystem::create_directories(basis.datei("Zebo_Rsc/DiBitmap"));
    std::ofstream(basis.datei("Zebo_Rsc/DiBitmap/Bild.bmp"), std::ios::binary) << bmp_datei(32, 48);
    setze_basis_ordner(basis.pfad());
    const auto bilder = [](const kopflos::druckauftrag& a) {
        std::vector<std::string> b;
        for (const std::string& z : a.zeilen)
            if (z.rfind("zeichne_bild", 0) == 0) b.push_back(z);
        return b;
    };
    const int x = linker_rand + 40 * (zeilen_hoehe / 2);  // column 40 in the printer font's cells
    const int breite = 32 * zeilen_hoehe / 16, hoehe = 48 * zeilen_hoehe / 16;
    const std::vector<std::string> text_zeilen{"Zeile 0", "  links eins", "  links zwei", "  links drei", "Nachher"};
    struct fall {
        const char* name;
        std::string bild;
        int antwort, davor;
        std::vector<std::string> texte;
        std::vector<std::string> bilder;
        int seiten;
        std::string meldung;
    };
    const std::vector<fall> faelle{
        {"gedruckt", "Bild.bmp", ID_JA, 1, text_zeilen,
         {"zeichne_bild_gestreckt " + std::to_string(x) + " " + std::to_string(5 * zeilen_hoehe) + " " +
          std::to_string(x + breite) + " " + std::to_string(5 * zeilen_hoehe + hoehe) + " 32x48"},
         1, ""},
        {"nein", "Bild.bmp", ID_NEIN, 1, text_zeilen, {}, 1, ""},
        {"fehlt", "Fehlt.bmp", ID_JA, 1, text_zeilen, {}, 1, "Finde nicht das zu zeichnende Bitmap"},
        {"naechste Seite", "Bild.bmp", ID_JA, zeilen_je_seite - 2, {}, {"zeichne_bild_gestreckt " + std::to_string(x) + " " +
          std::to_string(4 * zeilen_hoehe) + " " + std::to_string(x + breite) + " " +
          std::to_string(4 * zeilen_hoehe + hoehe) + " 32x48"}, 2, ""},
    };
    for (std::size_t k = 0; k < faelle.size(); ++k) {
        const fall& f = faelle[k];
        SCOPED_TRACE(f.name);
        oeffne(text_mit_bild(f.bild, f.davor), std::string(f.name) + ".zeb");
        kopflos::boxen_leeren();
        kopflos::antworte(f.antwort);
        druck_antworten();
        befehl(IDM_DRUCKE_ALLES);
        ASSERT_EQ(auftraege().size(), k + 1);
        const kopflos::druckauftrag a = auftraege()[k];
        EXPECT_EQ(box_texte().front(), "Die Datei enthält Bilder (Bitmaps)\n\nSollen diese auch ausgedruckt werden ?");
        if (!f.texte.empty()) {
            EXPECT_EQ(texte(a), f.texte);
        }
        EXPECT_EQ(bilder(a), f.bilder);
        EXPECT_EQ(a.seiten, f.seiten);
        const std::vector<std::string> b = box_texte();
        EXPECT_EQ(std::count(b.begin(), b.end(), "Finde nicht das zu zeichnende Bitmap"), f.meldung.empty() ? 0 : 1);
    }
    // On the second page the picture's lines come first, after its first line's text.
    const std::vector<std::string> anfaenge = seiten_anfaenge(auftraege().back());
    EXPECT_EQ(anfaenge, (std::vector<std::string>{"Zeile 0", "  links eins"}));
    setze_basis_ordner(basis_vorher);
}

TEST_F(Drucken, ZweiKopienSortiertUndSeitenweise) {
    oeffne(nummerierte_zeilen(2 * zeilen_je_seite + 20));
    struct fall {
        bool sortiert;
        std::vector<std::string> anfaenge;
    };
    const std::vector<fall> faelle{
        {true, {"Zeile 0", "Zeile 90", "Zeile 180", "Zeile 0", "Zeile 90", "Zeile 180"}},
        {false, {"Zeile 0", "Zeile 0", "Zeile 90", "Zeile 90", "Zeile 180", "Zeile 180"}},
    };
    for (std::size_t k = 0; k < faelle.size(); ++k) {
        SCOPED_TRACE(faelle[k].sortiert);
        druck_antworten(2, faelle[k].sortiert);
        befehl(IDM_DRUCKE_ALLES);
        ASSERT_EQ(auftraege().size(), k + 1);
        const kopflos::druckauftrag a = auftraege()[k];
        EXPECT_EQ(a.wahl.kopien, 1);  // the copies are made here
        EXPECT_EQ(a.seiten, 6);
        EXPECT_EQ(seiten_anfaenge(a), faelle[k].anfaenge);
        EXPECT_EQ(texte(a).size(), 2u * (2 * zeilen_je_seite + 20));
    }
}

TEST_F(Drucken, SchriftZuGrossFuerEineZeileBeendetDenAuftrag) {
    oeffne({"Text"});
    druck_antworten(1, true, 1000);
    befehl(IDM_DRUCKE_ALLES);
    ASSERT_EQ(auftraege().size(), 1u);
    EXPECT_TRUE(auftraege()[0].verworfen);
    EXPECT_EQ(auftraege()[0].seiten, 0);
    EXPECT_EQ(kopflos::druck_abbruch().geoeffnet, 0);
    EXPECT_EQ(kopflos::letzte_box_text(),
              "Die gewählte Schrift ist zu gross für eine Seite des Druckers\nAuf eine Seite passt keine einzige "
              "Zeile\n\nDrucken abgebrochen");
}

TEST_F(Drucken, AbbruchKnopfVerwirftDenAuftrag) {
    oeffne(nummerierte_zeilen(500));
    druck_antworten();
    kopflos::druecke_druck_abbruch_nach(5);
    befehl(IDM_DRUCKE_ALLES);
    ASSERT_EQ(auftraege().size(), 1u);
    EXPECT_TRUE(auftraege()[0].verworfen);
    EXPECT_LE(texte(auftraege()[0]).size(), 5u);
    EXPECT_EQ(kopflos::druck_abbruch().abfragen, 5);
    EXPECT_FALSE(kopflos::druck_abbruch().offen);
}

TEST_F(Drucken, AbbrechenInFrageOderDialogOderNeinZurBestaetigungDrucktNichts) {
    oeffne({"a", "?1", "?2", "b"});
    kopflos::antworte(ID_ABBRECHEN);  // the graph question
    befehl(IDM_DRUCKE_ALLES);
    EXPECT_TRUE(kopflos::druck_dialoge().empty());
    befehl(IDM_DRUCKE_ALLES);  // the print dialog cancelled (no script)
    EXPECT_EQ(kopflos::druck_dialoge().size(), 1u);
    kopflos::skript_druck_dialog([](druck_wahl&) { return true; });
    befehl(IDM_DRUCKE_ALLES);  // the font dialog cancelled (no script)
    druck_antworten();
    kopflos::antworte(ID_NEIN);  // the graph question: without them
    kopflos::antworte(ID_NEIN);  // the confirmation
    befehl(IDM_DRUCKE_ALLES);
    EXPECT_TRUE(auftraege().empty());
    markierungen().block = {};
    befehl(IDM_DRUCKE_BLOCK);
    EXPECT_EQ(kopflos::letzte_box_text(), "Kein Block vorhanden");
    EXPECT_TRUE(auftraege().empty());
}

}  // namespace
}  // namespace zebo::test
