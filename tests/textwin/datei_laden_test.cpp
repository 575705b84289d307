// Loading files: line ends, over-long lines, zero bytes, missing files,
// generated programs, mask fields, the character mode and the parts' hook.
#include <random>

#include "zeichensatz/zeichensatz.h"
#include "resources/befehle.h"
#include "resources/ids_datei.h"
#include "dienste/menue_zustand.h"
#include "dienste/teile.h"
#include "tests/textwin/datei_umgebung.h"

namespace zebo::test {
namespace {

using plattform::kopflos::antworte;
using plattform::kopflos::boxen;

class DateiLaden : public DateiUmgebung {};

TEST_F(DateiLaden, ZeilenendenLangeZeilenUndNullbytes) {
    const std::string l120(L, 'a');
    struct Fall {
        const char* name;
        std::string inhalt;
        std::vector<std::string> zeilen;
        bool geteilt;
        bool unvollstaendig;
    };
    const Fall faelle[] = {
        {"leer", "", {""}, false, false},
        {"LF", "eins\nzwei\n", {"eins", "zwei"}, false, false},
        {"CR LF", "eins\r\nzwei\r\n", {"eins", "zwei"}, false, false},
        {"einzelnes CR", "eins\rzwei", {"eins", "zwei"}, false, false},
        {"leere Zeilen", "\r\n\r\nx\r\n", {"", "", "x"}, false, false},
        {"genau L Zeichen", l120 + "\r\nz\r\n", {l120, "z"}, false, false},
        {"genau L am Ende", l120, {l120}, false, false},
        {"300 Zeichen", std::string(300, 'b') + "\r\n",
         {std::string(L, 'b'), "@@@@@", std::string(L, 'b'), "@@@@@", std::string(60, 'b')}, true, true},
        {"zwei Nullbytes", std::string("ab\r\ncd\0\0ef\r\ngh\r\n", 15), {"ab", "cd"}, false, true},
        {"ein Nullbyte", std::string("a\0b\n", 4), {"a b"}, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const long vorher = dialog_zahl(IDD_ZEILEN_ZU_LANG);
        const int id = lade(datei_mit("t.txt", f.inhalt));
        EXPECT_EQ(ergebnis, 1);
        EXPECT_EQ(alle_zeilen(id), f.zeilen);
        EXPECT_EQ(dialog_zahl(IDD_ZEILEN_ZU_LANG) - vorher, f.geteilt ? 1 : 0);
        EXPECT_EQ(laden_unvollstaendig(id), f.unvollstaendig);
        EXPECT_EQ(tabelle().slots[id].geaendert, 0);
        EXPECT_TRUE(tabellen_heil());
    }
}

// The lines of a big load share one block; removing, inserting and providing
// lines still work line by line, and the block goes with its last line.
TEST_F(DateiLaden, ZeilenEinesGrossenLadensTeilenSichEinenBlock) {
    std::string inhalt;
    for (int i = 0; i < 10000; ++i) inhalt += "Zeile " + std::to_string(i) + "\r\n";
    const int id = lade(datei_mit("block.txt", inhalt));
    ASSERT_EQ(ergebnis, 1);
    const auto& vorraete = tabelle().slots[id].vorraete;
    ASSERT_EQ(vorraete.size(), 1u);
    EXPECT_EQ(zeile_von(id, 5001) - zeile_von(id, 5000), L + 1);

    entferne_zeilen(id, 100, 199);
    ASSERT_EQ(fuege_zeilen_ein(id, 50, 20), 1);
    ASSERT_EQ(stelle_zeile_bereit(id, 7000), 1);
    schreibe_an(id, 7000, 0, "neu");
    EXPECT_EQ(text_von(id, 7000), "neu");
    EXPECT_EQ(text_von(id, 70), "Zeile 50");
    EXPECT_EQ(text_von(id, 220), "Zeile 300");
    EXPECT_EQ(letzte_zeile_von(id), 9919);
    EXPECT_TRUE(tabellen_heil());

    entferne_zeilen(id, 0, letzte_zeile_von(id));
    EXPECT_TRUE(vorraete.empty());
    EXPECT_TRUE(tabellen_heil());
}

TEST_F(DateiLaden, CrLfUeberBlockgrenzeUndEinmaligesWachstum) {
    // 1 MiB blocks: the CR is the last byte of the first block, the LF the first of the next.
    std::string inhalt;
    const std::string zeile = std::string(98, 'x') + "\r\n";
    while (inhalt.size() + zeile.size() < (1u << 20)) inhalt += zeile;
    inhalt += std::string((1u << 20) - inhalt.size() - 1, 'y') + "\r\nende\r\n";
    const int id = lade(datei_mit("gross.txt", inhalt));
    const auto zeilen = alle_zeilen(id);
    ASSERT_GE(zeilen.size(), 3u);
    EXPECT_EQ(zeilen.back(), "ende");
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), ""), 0);
    EXPECT_EQ(tabelle().wachstums_faktor, 1);
    EXPECT_GE(tabelle().slots[id].kapazitaet, static_cast<std::int32_t>(zeilen.size()));
    EXPECT_LT(tabelle().slots[id].kapazitaet, static_cast<std::int32_t>(zeilen.size()) + 2 * zeilen_block + 3000);
}

// The lines a plain reading of the rules gives: CR, LF and CR LF end a line,
// a line splits after L characters when more follow (with a marker line
// between), and a single zero byte shows as a blank.
std::vector<std::string> zeilen_nach_regeln(const std::string& inhalt, std::size_t l) {
    std::vector<std::string> zeilen;
    std::string z;
    bool offen = false, cr = false;
    for (const char c : inhalt) {
        if (cr && c == '\n') {
            cr = false;
            continue;
        }
        cr = c == '\r';
        if (c == '\n' || c == '\r') {
            zeilen.push_back(z);
            z.clear();
            offen = false;
            continue;
        }
        if (z.size() == l) {
            zeilen.push_back(z);
            zeilen.push_back("@@@@@");
            z.clear();
        }
        z += c == '\0' ? ' ' : c;
        offen = true;
    }
    if (offen) zeilen.push_back(z);
    return zeilen;
}

// A text of many megabytes, read ahead in blocks, with every kind of line at
// random places, so that line ends, splits and zero bytes fall on block
// borders too: the lines equal those of the rules.
TEST_F(DateiLaden, GrosseDateiMitAllenZeilenarten) {
    std::mt19937 zufall(4711);
    const char* const enden[] = {"\n", "\r\n", "\r"};
    std::string inhalt;
    while (inhalt.size() < (10u << 20)) {
        const auto art = zufall() % 10;
        std::size_t laenge = art == 0 ? 0 : art == 1 ? L : art == 2 ? L + 1 + zufall() % 300 : zufall() % L;
        std::string z(laenge, static_cast<char>('a' + zufall() % 26));
        if (art == 3 && laenge > 2) z[1 + zufall() % (laenge - 2)] = '\0';
        inhalt += z;
        inhalt += enden[zufall() % 3];
    }
    inhalt += "ohne Ende";
    const int id = lade(datei_mit("gross.txt", inhalt));
    ASSERT_EQ(ergebnis, 1);
    const std::vector<std::string> erwartet = zeilen_nach_regeln(inhalt, L);
    const std::vector<std::string> zeilen = alle_zeilen(id);
    ASSERT_EQ(zeilen.size(), erwartet.size());
    std::size_t abweichend = 0;
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (zeilen[i] != erwartet[i] && abweichend++ < 3) ADD_FAILURE() << "Zeile " << i << ": " << zeilen[i];
    EXPECT_EQ(abweichend, 0u);
    for (std::int64_t i = 0; i <= letzte_zeile_von(id); ++i)
        if (letztpos_von(id, i) != static_cast<std::int32_t>(erwartet[i].size()) - 1) {
            ADD_FAILURE() << "letztpos der Zeile " << i;
            break;
        }
    EXPECT_TRUE(laden_unvollstaendig(id));  // it had lines to split
    EXPECT_TRUE(tabellen_heil());
}

TEST_F(DateiLaden, FehlendeDateiUndOrdner) {
    const std::string fehlt = temp.datei("neu.zeb");
    antworte(plattform::ID_NEIN);
    int id = lade(fehlt);
    EXPECT_EQ(ergebnis, laden_abgelehnt);
    EXPECT_EQ(letzte_box(), "Kann Datei nicht oeffnen:\n\n" + fehlt + "\n\nWollen Sie ein Fenster dieses Namens erzeugen ?");

    antworte(plattform::ID_JA);
    id = lade(fehlt);
    EXPECT_EQ(ergebnis, 1);
    EXPECT_EQ(alle_zeilen(id), (std::vector<std::string>{"#ZebPrg", "", "Neues Programm"}));
    EXPECT_EQ(tabelle().slots[id].dateiname, fehlt);

    // A folder is never offered as a new file.
    const std::size_t vorher = box_zahl();
    lade(temp.datei("PROGS"));
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(box_zahl(), vorher + 1);
    EXPECT_EQ(letzte_box(), "Kann Datei nicht oeffnen:\n\n" + temp.datei("PROGS") + "\n  ");

    lade(fehlt + "x", lade_anlass::ergebnis_teil);
    EXPECT_EQ(letzte_box(), "\nDatei fuer diesen Ergebnis-Ausschnitt existiert nicht mehr");

    std::filesystem::remove(temp.datei("ZEBO_RSC/NONAME.RSC"));
    antworte(plattform::ID_JA);
    lade(fehlt);
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(letzte_box(), "Finde nicht Schablone ..ZEBO_RSC\\NONAME.RSC");
}

TEST_F(DateiLaden, GeneriertesProgrammWirdGefiltert) {
    const std::string stern50 = std::string(49, ' ') + "*";
    const std::string text =
        "#SynPrg\r\n"
        "; Kommentar\r\n"
        "#KrzPrg *\r\n"
        "Was ist ein Kurzprogramm" + stern50.substr(24) + "\r\n"
        "Bedienung" + stern50.substr(9) + "\r\n"
        "x Parameter_fuer y\r\n"
        "vorher\r\n"
        "Speicher fuer x Variable\r\n"
        "davor\r\n"
        "Option: Weitere Vereinbarungen\r\n"
        "Leere alle Eingabefelder\r\n"
        "a \x2D\x24\xF5\x2D b\r\n"
        "wert #. Rest\r\n"
        "feld [] hier\r\n"
        "bleibt\r\n";
    const int id = lade(datei_mit("g.zeb", text));
    // The load tidies too: the four blank lines the filter leaves after the
    // second "#" shrink to two.
    EXPECT_EQ(alle_zeilen(id), (std::vector<std::string>{"#SynPrg", "", "#", "", "#", "", "", "#", "", "",
                                                         "wert ", "feld [ ] hier", "bleibt"}));
}

// A generated program is tidied (a run of blank lines shrinks to two) and
// write-locked when it is loaded, not when it is painted; other kinds keep
// their blank lines and take no lock.
TEST_F(DateiLaden, GeneriertesProgrammWirdBeimLadenAufgeraeumtUndGesperrt) {
    struct fall {
        const char* kopf;
        std::vector<std::string> zeilen;  // after the header
        bool gesperrt;
    };
    const std::string viele_leere = "\r\n\r\n\r\n\r\na\r\n\r\n\r\n\r\nb\r\n\r\n\r\n\r\n";
    const fall faelle[] = {
        {"#SynPrg", {"", "", "a", "", "", "b", "", ""}, true},
        {"#ZebPrg", {"", "", "", "", "a", "", "", "", "b", "", "", ""}, false},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.kopf);
        tabelle().schreibsperre = false;
        maskenmodus_haken(false);
        const int id = lade(datei_mit("g.zeb", f.kopf + std::string("\r\n") + viele_leere));
        std::vector<std::string> soll{f.kopf};
        soll.insert(soll.end(), f.zeilen.begin(), f.zeilen.end());
        EXPECT_EQ(alle_zeilen(id), soll);
        EXPECT_EQ(tabelle().schreibsperre, f.gesperrt);
        EXPECT_EQ(plattform::menue_hat_haken(rahmen, IDM_MASKENMODUS_EIN), f.gesperrt);
        EXPECT_EQ(plattform::menue_hat_haken(rahmen, IDM_MASKENMODUS_AUS), !f.gesperrt);
        EXPECT_EQ(tabelle().slots[id].geaendert, 0);
    }
}

// Loaded while another window is active, a generated program is tidied at
// once; its write lock comes when its window becomes the active one.
TEST_F(DateiLaden, GeneriertesProgrammImHintergrundWirdBeimAktivierenGesperrt) {
    const int id = oeffne_fenster(datei_mit("g.zeb", "#SynPrg\r\n\r\n\r\n\r\nx\r\n"));
    const int davor = fenster_mit(temp.datei("b.txt"), {"b"});
    ASSERT_EQ(tabelle().aktives_fenster, davor);
    std::string name = tabelle().slots[id].dateiname;
    ASSERT_EQ(lade_datei(id, name, "", false), 1);
    EXPECT_EQ(alle_zeilen(id), (std::vector<std::string>{"#SynPrg", "", "", "x"}));
    EXPECT_FALSE(tabelle().schreibsperre);
    plattform::setze_fokus(tabelle().slots[id].fenster_hwnd);
    plattform::kopflos::pumpe();
    ASSERT_EQ(tabelle().aktives_fenster, id);
    EXPECT_TRUE(tabelle().schreibsperre);
    EXPECT_TRUE(plattform::menue_hat_haken(rahmen, IDM_MASKENMODUS_EIN));
}

// The parts hear of every load once, after the text kind is known; a load
// that did not happen is not reported.
TEST_F(DateiLaden, TeileHoerenVonJedemLaden) {
    std::vector<std::pair<int, TextKind>> gemeldet;
    teil probe;
    probe.name = "lade-probe";
    probe.geladen = [&gemeldet](int id) { gemeldet.emplace_back(id, text_art(id)); };
    melde_teil_an(std::move(probe));
    const int programm = lade(datei_mit("g.zeb", "#SynPrg\r\nx\r\n"));
    const int text = lade(datei_mit("t.txt", "x\r\n"));
    antworte(plattform::ID_NEIN);
    lade(temp.datei("fehlt.txt"));
    melde_teil_ab("lade-probe");
    EXPECT_EQ(gemeldet, (std::vector<std::pair<int, TextKind>>{{programm, TextKind::generiertes_programm},
                                                                {text, TextKind::klartext}}));
}

TEST_F(DateiLaden, ErgebnisUndDateneingabeMaske) {
    int id = lade(datei_mit("e.erg", "Kopf\r\nZEBO-Ergebnisdatei\r\nx\r\n"));
    EXPECT_EQ(tabelle().slots[id].lauf_art, 1);

    lade(datei_mit("m.emk", "#Emk\r\nx\r\n"));
    EXPECT_EQ(letzte_box().rfind("Eine Dateneingabemaske muss ueber das Menue ZEBO geladen werden", 0), 0u);
    const std::size_t vorher = box_zahl();
    lade(datei_mit("m2.emk", "#Emk\r\nx\r\n"), lade_anlass::dateneingabe);
    EXPECT_EQ(box_zahl(), vorher);
}

TEST_F(DateiLaden, MaskenfelderHoechstens200) {
    const int id = oeffne_fenster(temp.datei("m.zeb"));
    ASSERT_GE(id, 0);
    tabelle().slots[id].maskenmodus = 1;
    std::string text = "#KrzPrg\r\n";
    for (int i = 0; i < 100; ++i) text += "[a] [bb]\r\n";  // 200 fields
    text += "x [c]\r\nnoch\r\n";
    std::string name = temp.datei("m.zeb");
    schreibe(name, text);
    EXPECT_EQ(lade_datei(id, name, "", false), 1);
    EXPECT_EQ(letzte_box(), "*** Zu viele Masken-Editierfelder");
    EXPECT_EQ(eingabefelder().size(), 200u);
    EXPECT_EQ(letzte_zeile_von(id), 100);  // the line of the 201st field and all after it are gone
    EXPECT_TRUE(laden_unvollstaendig(id));
    EXPECT_TRUE(tabelle().schreibsperre);
    const eingabe_feld& zweites = eingabefelder()[1];
    EXPECT_EQ(zweites.zeile, 1);
    EXPECT_EQ(zweites.erste_spalte, 5);
    EXPECT_EQ(zweites.letzte_spalte, 6);
}

// Bytes of the code pages used below.
const std::string ae_oem = "\x84", ae_ansi = "\xE4";

TEST_F(DateiLaden, ZeichenmodusOem) {
    // A "+" program was written in ANSI bytes: converted to OEM, mark gone.
    int id = lade(datei_mit("p.zeb", "#ZebPrg +\r\nK" + ae_ansi + "se\r\n"));
    EXPECT_EQ(alle_zeilen(id), (std::vector<std::string>{"#ZebPrg  ", "K" + ae_oem + "se"}));
    // "*" means OEM bytes: nothing converted.
    id = lade(datei_mit("q.zeb", "#ZebPrg *\r\nK" + ae_oem + "se\r\n"));
    EXPECT_EQ(text_von(id, 1), "K" + ae_oem + "se");
    EXPECT_EQ(sicherungs_marke(id), 0);
    // A one-line text is left as read.
    id = lade(datei_mit("r.zeb", "#ZebPrg +"));
    EXPECT_EQ(text_von(id, 0), "#ZebPrg +");
}

TEST_F(DateiLaden, ZeichenmodusAnsi) {
    einstellungen().ansi_modus = true;
    int id = lade(datei_mit("p.zeb", "#ZebPrg +\r\nK" + ae_ansi + "se\r\n"));
    EXPECT_EQ(text_von(id, 1), "K" + ae_ansi + "se");
    EXPECT_EQ(sicherungs_marke(id), 0);

    id = lade(datei_mit("q.zeb", "#ZebPrg *\r\nK" + ae_oem + "se\r\n"));
    EXPECT_EQ(text_von(id, 1), "K" + ae_ansi + "se");
    EXPECT_EQ(sicherungs_marke(id), 0);

    // A "+" result is repaired (an ANSI 228 inside is taken as the OEM byte) and converted; its mark goes.
    id = lade(datei_mit("e.erg", "Kopf\r\nZEBO-Ergebnisdatei +\r\n" + ae_ansi + ae_oem + "\xC4\xC4\r\n"));
    EXPECT_EQ(text_von(id, 2), ae_ansi + ae_ansi + std::string(2, static_cast<char>(oem_nach_ansi_zeichen(0xC4))));
    EXPECT_EQ(ergebnis_marke(id), 0);
    // A result without a mark is left as read.
    id = lade(datei_mit("f.erg", "Kopf\r\nZEBO-Ergebnisdatei\r\n" + ae_oem + "\r\n"));
    EXPECT_EQ(text_von(id, 2), ae_oem);

    // The ZEBO help text is left as read.
    id = lade(datei_mit("PROGS/ZeboHilfe.hlp", "#HlpPrg\r\n" + ae_oem + "\r\n"));
    EXPECT_EQ(text_von(id, 1), ae_oem);

    // A plain text asks; Yes keeps it, No converts it.
    antworte(plattform::ID_JA);
    id = lade(datei_mit("t1.txt", "a\r\n" + ae_ansi + "\r\n"));
    EXPECT_EQ(letzte_box(), "Befindet sich der zu ladende Text im ANSI_Modus\nUND\nwurde er nicht in Zebo erzeugt ?");
    EXPECT_EQ(text_von(id, 1), ae_ansi);
    antworte(plattform::ID_NEIN);
    id = lade(datei_mit("t2.txt", "a\r\n" + ae_oem + "\r\n"));
    EXPECT_EQ(text_von(id, 1), ae_ansi);
}

TEST_F(DateiLaden, RundreiseCp850) {
    // Umlauts, box characters, trailing blanks and a 300-character line.
    const std::string lang = std::string(150, 'x') + "\x84\x94\x81\xE1" + std::string(146, 'y');
    const std::string original = "#ZebPrg\r\nGr\x94\xE1" "e \xC9\xCD\xCD\xBB   \r\n\r\n" + lang + "\r\n\xB3 Ende \xB3  \r\n";
    const std::string pfad = datei_mit("rund.zeb", original);
    const int id = lade(pfad);
    EXPECT_EQ(dialog_zahl(IDD_ZEILEN_ZU_LANG), 1);
    EXPECT_EQ(text_von(id, 3), lang.substr(0, L));
    EXPECT_EQ(text_von(id, 4), "@@@@@");
    std::string ziel = pfad;
    ASSERT_EQ(speichere_fenster_datei(id, 0, ziel, 0, letzte_zeile_von(id)), 1);
    const std::string erwartet = "#ZebPrg\r\nGr\x94\xE1" "e \xC9\xCD\xCD\xBB\r\n\r\n" + lang.substr(0, 120) + "\r\n@@@@@\r\n" +
                                 lang.substr(120, 120) + "\r\n@@@@@\r\n" + lang.substr(240) + "\r\n\xB3 Ende \xB3\r\n";
    EXPECT_EQ(lies_datei(pfad), erwartet);
}

}  // namespace
}  // namespace zebo::test
