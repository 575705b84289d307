// Search and replace over files on disk: a folder run (pattern letter case
// ignored, a file its load altered is never saved without a question, the
// files compared byte for byte), the extension question, "Bleiben", a failed
// save that keeps the file open, and the path adjustment.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dienste/basis.h"
#include "dienste/teile.h"
#include "editing/pfad_anpassung.h"
#include "editing/suche_vorpruefung.h"
#include "tests/editing/such_umgebung.h"

namespace zebo::test {
namespace {

using namespace plattform;
namespace fs = std::filesystem;

class SucheDateien : public SuchUmgebung {
protected:
    void SetUp() override {
        SuchUmgebung::SetUp();
        oeffne({"Suchliste"}, "start.txt");
    }
    static void waehle(const std::string& pfad, int filter) {
        kopflos::skript_datei_dialog([=](datei_dialog_wahl& w) {
            w.name = pfad;
            w.filter_index = filter;
            return true;
        });
    }
    static void datei_ende(int dialog, int knopf, std::function<void()> vorher = {}) {
        kopflos::skript_dialog(dialog, [=](hwnd d) {
            if (vorher) vorher();
            kopflos::klicke(d, knopf);
        });
    }
    static void schreibe(const std::string& pfad, const std::string& bytes) {
        fs::create_directories(fs::path(pfad).parent_path());
        std::ofstream(pfad, std::ios::binary) << bytes;
    }
    static bool ist_box(const std::string& text) {
        for (const auto& b : kopflos::boxen())
            if (b.text == text) return true;
        return false;
    }
    static int fenster_von(const std::string& pfad) {
        for (int k = 0; k < static_cast<int>(tabelle().slots.size()); ++k)
            if (tabelle().slots[k].benutzt && tabelle().slots[k].dateiname == pfad) return k;
        return -1;
    }
    TempOrdner temp;
};

constexpr int filter_zeb = 2;  // "Zebo.Prog (*.zeb)"
constexpr int filter_alle = 1;

// Three programs, one of them with a line longer than L (its load splits it):
// the two others are replaced and saved without a question, the long one is
// offered in dialog 485 and, with "Weiter", left on disk as it was.
TEST_F(SucheDateien, ErsetzenImVerzeichnisByteFuerByte) {
    const std::string lang = "alt " + std::string(130, 'x');
    const std::string a = temp.datei("a.zeb"), b = temp.datei("B.ZEB"), c = temp.datei("c.zeb"),
                      d = temp.datei("d.txt");
    schreibe(a, "x alt y\r\nalt\r\n");
    schreibe(b, "alt\r\n");
    schreibe(c, lang + "\r\nalt\r\n");
    schreibe(d, "alt\r\n");
    such_dialog("alt", {IDC_SUCHE_OHNE_RUECKFRAGE}, "neu");
    waehle(a, filter_zeb);
    datei_ende(IDD_ERSETZEN_BEENDET, IDC_DATEI_WEITER);
    befehl(IDM_ERSETZEN_VERZEICHNIS);
    EXPECT_EQ(lies_datei(a), "x neu y\r\nneu\r\n");
    EXPECT_EQ(lies_datei(b), "neu\r\n");
    EXPECT_EQ(lies_datei(c), lang + "\r\nalt\r\n");
    EXPECT_EQ(lies_datei(d), "alt\r\n");
    ASSERT_NE(kopflos::letzter_dialog(IDD_ERSETZEN_BEENDET), nullptr);
    EXPECT_EQ(kopflos::letzter_dialog(IDD_ERSETZEN_BEENDET)->elemente.at(IDC_DATEI_TEXT).text,
              "Datei wurde beim Laden veraendert: nicht ohne Ihre Wahl gespeichert");
    EXPECT_EQ(kopflos::boxen().front().text.substr(0, 36), "Wenn Sie diese Box weggeklickt haben");
    EXPECT_EQ(letzte_box(), "FERTIG\nAlle Dateien des Verzeichnisses wurden durchsucht");
    EXPECT_EQ(tabelle().offene_fenster, 1);  // only the window the run started from
    EXPECT_FALSE(suche_ueber_dateien_aktiv);
    EXPECT_EQ(zustand().wo, editieren::such_ort::fenster);
}

TEST_F(SucheDateien, AlleDateienFragtNachErweiterungUndBleibenHaeltAn) {
    schreibe(temp.datei("a.txt"), "nichts\r\n");
    schreibe(temp.datei("b.TXT"), "eins\r\nhier ziel\r\n");
    schreibe(temp.datei("c.txt"), "ziel\r\n");
    such_dialog("ziel");
    waehle(temp.datei("a.txt"), filter_alle);
    kopflos::skript_dialog(IDD_ERWEITERUNG, [](hwnd d) {
        kopflos::tippe_text(d, IDC_ERWEITERUNG_FELD, "*.txt");
        kopflos::klicke(d, IDC_ERWEITERUNG_OK);
    });
    datei_ende(IDD_SUCHE_BEENDET, IDC_DATEI_BLEIBEN);
    befehl(IDM_SUCHEN_VERZEICHNIS);
    const int b = fenster_von(temp.datei("b.TXT"));
    ASSERT_GE(b, 0);
    EXPECT_EQ(fenster_von(temp.datei("a.txt")), -1);  // no match: closed without a question
    EXPECT_EQ(fenster_von(temp.datei("c.txt")), -1);  // the run ended before it
    EXPECT_EQ(tabelle().aktives_fenster, b);
    EXPECT_EQ(akt().crs_zeile, 1);
    EXPECT_EQ(akt().crs_spalte, 8);
    EXPECT_FALSE(ist_box("FERTIG\nAlle Dateien des Verzeichnisses wurden durchsucht"));
}

// Without a window the frame opens the search list; when the run ends while
// the list is the active window, it goes again.
TEST_F(SucheDateien, SuchlisteGehtAmEndeWieder) {
    close_window(id);
    setze_basis_ordner(temp.pfad());
    schreibe(temp.datei("ZEBO_RSC/SUCHE.RSC"), "Suchliste\r\n");
    const int liste = oeffne_datei_fenster(basis_pfad("ZEBO_RSC/Suche.rsc"));
    ASSERT_GE(liste, 0);
    zeige(liste);
    schreibe(temp.datei("a.zeb"), "nichts\r\n");
    such_dialog("ziel");
    waehle(temp.datei("a.zeb"), filter_zeb);
    befehl(IDM_SUCHEN_VERZEICHNIS);
    EXPECT_EQ(letzte_box(), "FERTIG\nAlle Dateien des Verzeichnisses wurden durchsucht");
    EXPECT_EQ(tabelle().offene_fenster, 0);
}

TEST_F(SucheDateien, ErweiterungAbbruchEndetDenLauf) {
    schreibe(temp.datei("a.txt"), "ziel\r\n");
    such_dialog("ziel");
    waehle(temp.datei("a.txt"), filter_alle);
    datei_ende(IDD_ERWEITERUNG, IDC_ERWEITERUNG_ABBRUCH);
    befehl(IDM_SUCHEN_VERZEICHNIS);
    EXPECT_EQ(fenster_von(temp.datei("a.txt")), -1);
    EXPECT_FALSE(suche_ueber_dateien_aktiv);
}

// A save that fails keeps the file open with its replacements and ends the
// run there; the file on disk is untouched.
TEST_F(SucheDateien, FehlgeschlagenesSpeichernBleibtInDerDatei) {
    const std::string ordner = temp.datei("sub"), datei = temp.datei("sub/p.zeb");
    schreibe(datei, "alt\r\n");
    such_dialog("alt", {IDC_SUCHE_OHNE_RUECKFRAGE}, "neu");
    waehle(datei, filter_zeb);
    datei_ende(IDD_ERSETZEN_BEENDET, IDC_DATEI_SPEICHERN, [=] { fs::rename(ordner, ordner + "-weg"); });
    befehl(IDM_ERSETZEN_DATEI);
    fs::rename(ordner + "-weg", ordner);
    const int offen = fenster_von(datei);
    ASSERT_GE(offen, 0);
    EXPECT_EQ(text_von(offen, 0), "neu");
    EXPECT_EQ(tabelle().slots[offen].geaendert, 1);
    EXPECT_EQ(letzte_box().rfind("Datei kann nicht geöffnet werden", 0), 0u);
    EXPECT_EQ(lies_datei(datei), "alt\r\n");
    EXPECT_EQ(kopflos::datei_dialoge().size(), 1u);  // no next file was asked for
    EXPECT_FALSE(suche_ueber_dateien_aktiv);
}

TEST_F(SucheDateien, EinzelneDateiMitBakUndNochEiner) {
    const std::string p = temp.datei("p.zeb"), q = temp.datei("q.zeb");
    schreibe(p, "alt\r\n");
    schreibe(q, "nichts\r\n");
    such_dialog("alt", {IDC_SUCHE_OHNE_RUECKFRAGE}, "neu");
    waehle(p, filter_zeb);
    datei_ende(IDD_ERSETZEN_BEENDET, IDC_DATEI_BAK);
    waehle(q, filter_zeb);
    datei_ende(IDD_ERSETZEN_BEENDET, IDC_DATEI_WEITER);
    befehl(IDM_ERSETZEN_DATEI);
    EXPECT_EQ(lies_datei(p), "neu\r\n");
    EXPECT_EQ(lies_datei(temp.datei("p.BAK")), "alt\r\n");
    EXPECT_EQ(lies_datei(q), "nichts\r\n");
    EXPECT_EQ(kopflos::datei_dialoge().size(), 3u);  // the third was cancelled: the run ends
    EXPECT_EQ(tabelle().offene_fenster, 1);
}

TEST(SuchVorgaben, ZeilenDerSuchliste) {
    editieren::SuchZustand z;
    editieren::lies_such_vorgaben({"Text fuer den Leser", "Joker fuer einzelnes Zeichen . . : #",
                                   "Joker fuer Zeichenkette . . . . : ~", "Trennzeichen . . . . . . . . . : !",
                                   "klein / gross  . . . . . . . . : nicht unterscheiden",
                                   "Was ersetzen . . . . . . . . . : Wort bzw. Variable",
                                   "Rueckfrage . . . . . . . . . . : mit Rueckfrage"},
                                  z);
    EXPECT_EQ(z.muster.joker_einzel, '#');
    EXPECT_EQ(z.muster.joker_kette, '~');
    EXPECT_EQ(z.muster.trennzeichen, '!');
    EXPECT_TRUE(z.muster.klein_gross);
    EXPECT_FALSE(z.muster.zeichenfolge);
    EXPECT_FALSE(z.ohne_rueckfrage);
}

class PfadAnpassung : public SuchUmgebung {
protected:
    void SetUp() override {
        SuchUmgebung::SetUp();
        setze_basis_ordner(temp.pfad());
        fs::create_directories(temp.datei("ZEBO_RSC"));
        fs::copy_file(std::string(ZEBO_QUELLEN) + "/resources/basis/ZEBO_RSC/Suche.rsc", temp.datei("ZEBO_RSC/Suche.rsc"));
    }
    static void schreibe(const std::string& pfad, const std::string& bytes) {
        fs::create_directories(fs::path(pfad).parent_path());
        std::ofstream(pfad, std::ios::binary) << bytes;
    }
    TempOrdner temp;
};

TEST_F(PfadAnpassung, SetztDenBasisordnerInJedeGruppe) {
    const std::string basis = temp.pfad();
    const std::string algo = "ALGORITHMEN_IN_C/ALGORITH_KONSOLE/EINGABE_DATEIEN/";
    schreibe(temp.datei("ZEBO_MSK/AA.msk"), "/opt/alt*zebo\r\n");
    schreibe(temp.datei("ZEBO_MSK/umfrage.MSK"), "#MskPrg\r\nLIES /opt/alt*zebo/TESTDAT/u.dat\r\n");
    schreibe(temp.datei("ZEBO_MSK/AA.ink"), basis + "\r\n");  // already right
    schreibe(temp.datei("ZEBO_MSK/k.ink"), "/opt/alt*zebo/x\r\n");
    schreibe(temp.datei("ZEBO_BSP/aa.ZEB"), "/opt/alt*zebo\r\n");
    schreibe(temp.datei("ZEBO_BSP/b.zeb"), "#BspPrg\r\nLIES /opt/alt*zebo/TESTDAT/b.dat\r\n");
    // Only letter case differs: another folder on this system, so it is adjusted.
    std::string anders = basis;
    anders[1] = static_cast<char>(anders[1] - 'a' + 'A');
    schreibe(temp.datei(algo + "AA.zeb"), anders + "\r\n");
    schreibe(temp.datei(algo + "e.zeb"), "LIES " + anders + "/TESTDAT/e.dat\r\n");
    teile::rahmen_befehl(IDM_PFADE_ANPASSEN);
    EXPECT_EQ(lies_datei(temp.datei("ZEBO_MSK/AA.msk")), basis + "\r\n");
    EXPECT_EQ(lies_datei(temp.datei("ZEBO_MSK/umfrage.MSK")), "#MskPrg\r\nLIES " + basis + "/TESTDAT/u.dat\r\n");
    EXPECT_EQ(lies_datei(temp.datei("ZEBO_MSK/k.ink")), "/opt/alt*zebo/x\r\n");
    EXPECT_EQ(lies_datei(temp.datei("ZEBO_BSP/b.zeb")), "#BspPrg\r\nLIES " + basis + "/TESTDAT/b.dat\r\n");
    EXPECT_EQ(lies_datei(temp.datei(algo + "e.zeb")), "LIES " + basis + "/TESTDAT/e.dat\r\n");
    const auto& b = kopflos::boxen();
    ASSERT_GE(b.size(), 3u);
    EXPECT_EQ(b.front().text.substr(0, 58), "Die einzelnen Dateien werden eine nach der anderen geladen");
    EXPECT_EQ(b[1].text, "Files im naechsten Verzeichnis (3) anpassen\nKlicken Sie OK");
    EXPECT_EQ(letzte_box(), "FERTIG\nPfadname der Zebo-Programme auf Zebo-Verzeichnis\n" + basis + "\nangepasst");
    EXPECT_EQ(tabelle().offene_fenster, 0);

    // A second time nothing needs to change.
    kopflos::boxen_leeren();
    teile::rahmen_befehl(IDM_PFADE_ANPASSEN);
    EXPECT_EQ(letzte_box(), "Eine Anpassung der Pfade zu den Kurz-, Masken-\nund Beispielprogrammen ist nicht "
                            "notwendig\n\nDie Pfade sind korrekt");
}

// A base folder of more than the dialog's 79 characters is put in whole, and a
// base folder whose characters the code page cannot hold changes no file.
TEST_F(PfadAnpassung, LangerBasisordnerUndNichtDarstellbareZeichen) {
    const std::string lang = temp.datei(std::string(60, 'v'));  // over 79 characters, the line still fits into L
    fs::create_directories(lang + "/ZEBO_RSC");
    fs::copy_file(temp.datei("ZEBO_RSC/Suche.rsc"), lang + "/ZEBO_RSC/Suche.rsc");
    schreibe(lang + "/ZEBO_BSP/AA.zeb", "/opt/zebo/basis\r\n");
    schreibe(lang + "/ZEBO_BSP/b.zeb", "LIES /opt/zebo/basis/TESTDAT/b.dat\r\n");
    ASSERT_GT(lang.size(), 79u);
    setze_basis_ordner(lang);
    teile::rahmen_befehl(IDM_PFADE_ANPASSEN);
    EXPECT_EQ(lies_datei(lang + "/ZEBO_BSP/b.zeb"), "LIES " + lang + "/TESTDAT/b.dat\r\n");

    const std::string fremd = temp.datei("\xE4\xB8\xAD");  // a CJK character
    schreibe(fremd + "/ZEBO_BSP/AA.zeb", "/opt/zebo/basis\r\n");
    setze_basis_ordner(fremd);
    kopflos::boxen_leeren();
    teile::rahmen_befehl(IDM_PFADE_ANPASSEN);
    EXPECT_EQ(box_zahl(), 1u);
    EXPECT_NE(letzte_box().find("Keine Datei wurde verändert"), std::string::npos);
    EXPECT_EQ(lies_datei(fremd + "/ZEBO_BSP/AA.zeb"), "/opt/zebo/basis\r\n");
}

TEST_F(PfadAnpassung, NurOhneFenster) {
    oeffne({"x"});
    teile::rahmen_befehl(IDM_PFADE_ANPASSEN);
    EXPECT_EQ(letzte_box(), "Löschen Sie zuerst alle Fenster");
    EXPECT_EQ(box_zahl(), 1u);
}

}  // namespace
}  // namespace zebo::test

namespace zebo::test {
namespace {

// The look at a file's bytes skips a file only when its loaded text could not
// hold a match: the save marks of the header and the "@@@@@" lines of split
// lines are text the bytes do not show.
TEST(Vorpruefung, UeberspringtNurWasGeladenKeinenFundHaette) {
    struct fall {
        const char* wort;
        std::string bytes;
        bool klein_gross;
        bool ohne_fund;
    };
    const std::vector<fall> faelle{
        {"QUARTIL", "LIES DATEN\r\n", false, true},
        {"QUARTIL", "x quartil\r\n", false, true},
        {"QUARTIL", "x quartil\r\n", true, false},
        {"Q?ART*IL", "QUA\r\n", false, true},           // no "ART" anywhere
        {"Q?ART*IL", "xxART\r\n", false, false},
        {"a|QUARTIL", "bbb\r\n", false, true},
        {"a|QUARTIL", "bab\r\n", false, false},
        {"??", "x\r\n", false, false},                   // no run without jokers: load and see
        {"g   A", "#ZebPrg  *ABC\r\nx\r\n", false, false},  // the mark becomes a blank on loading
        {"@@@", "kurz\r\n", false, false},               // a marker line could hold it
        {"DATEN", "#ZebPrg  +ABC\r\n", false, false},    // saved in ANSI: converted on loading
    };
    TempOrdner temp;
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.wort + (" in " + f.bytes));
        std::ofstream(temp.datei("p.zeb"), std::ios::binary) << f.bytes;
        such_muster m;
        m.wort = f.wort;
        m.klein_gross = f.klein_gross;
        ASSERT_EQ(bereite_vor(m), suchwort_fehler::keiner);
        editieren::vorpruefung v(m);
        EXPECT_EQ(v.ohne_fund(temp.datei("p.zeb")), f.ohne_fund);
    }
    such_muster m;
    m.wort = "x";
    bereite_vor(m);
    EXPECT_FALSE(editieren::vorpruefung(m).ohne_fund(temp.datei("fehlt.zeb")));  // the load reports it
}

}  // namespace
}  // namespace zebo::test
