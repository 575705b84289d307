// Saving: format, default extension, protected folders, a failed write that
// keeps the old file, permission bits, the save mark and the printer.
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "zeichensatz/zeichensatz.h"
#include "resources/befehle.h"
#include "dienste/basis.h"
#include "tests/textwin/datei_umgebung.h"

namespace zebo::test {
namespace {

using plattform::kopflos::antworte;

class DateiSpeichern : public DateiUmgebung {
protected:
    int speichere(int id, std::string& pfad) { return speichere_fenster_datei(id, 0, pfad, 0, letzte_zeile_von(id)); }
};

TEST_F(DateiSpeichern, ZeilenOhneEndblanksMitCrLf) {
    const int id = fenster_mit(temp.datei("a.txt"), {"eins   ", "", "  zwei", "   "});
    std::string pfad = temp.datei("a.txt");
    ASSERT_EQ(speichere(id, pfad), 1);
    EXPECT_EQ(lies_datei(pfad), "eins\r\n\r\n  zwei\r\n\r\n");
    EXPECT_EQ(temp.anzahl(), 3u);  // ZEBO_RSC, PROGS and the file: no temporary file is left
}

// A plain load and save gives the same bytes: a lone zero byte inside a line
// stays a zero byte. Zero bytes side by side never come from a file (two end
// its load); an unwritten gap is saved as blanks, so the next load reads it all.
TEST_F(DateiSpeichern, EinzelneNullbyteBleibtErhalten) {
    using namespace std::string_literals;
    struct fall {
        std::string datei;
        std::string gespeichert;
    };
    const fall faelle[] = {
        {"a\0b\r\n\0x\r\ny\0\r\n"s, "a\0b\r\n\0x\r\ny\0\r\n"s},
        {"\xE4\0\xF6 \r\nz\r\n"s, "\xE4\0\xF6\r\nz\r\n"s},
    };
    for (const fall& f : faelle) {
        const std::string pfad = datei_mit("n.txt", f.datei);
        const int id = lade(pfad);
        ASSERT_GE(id, 0);
        std::string ziel = pfad;
        ASSERT_EQ(speichere(id, ziel), 1);
        EXPECT_EQ(lies_datei(pfad), f.gespeichert);
        tabelle().slots[id].geaendert = 0;
        close_window(id);
    }
    const int id = fenster_mit(temp.datei("luecke.txt"), {"ab"});
    zeile z = zeile_von(id, 0);
    z[2] = z[3] = '\0';
    z[4] = 'c';
    setze_letztpos(id, 0, 4);
    std::string ziel = temp.datei("luecke.txt");
    ASSERT_EQ(speichere(id, ziel), 1);
    EXPECT_EQ(lies_datei(ziel), "ab  c\r\n");
}

TEST_F(DateiSpeichern, StandardErweiterung) {
    std::filesystem::create_directories(temp.datei("v1.2"));
    struct Fall {
        const char* muster;
        std::string name, erwartet;
    };
    const Fall faelle[] = {
        {"*.zeb", "X", "X.zeb"},
        {"*.*", "Y", "Y"},
        {"*.zeb", "v1.2/prog", "v1.2/prog.zeb"},  // a dot in a folder does not count
        {"*.zeb", "Z.txt", "Z.txt"},
        {"*.wmf", "B", "B.wmf"},
    };
    const int id = fenster_mit(temp.datei("a.txt"), {"x"});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        setze_standard_erweiterung(f.muster);
        std::string pfad = temp.datei(f.name);
        ASSERT_EQ(speichere(id, pfad), 1);
        EXPECT_EQ(pfad, temp.datei(f.erwartet));
        EXPECT_TRUE(std::filesystem::exists(temp.datei(f.erwartet)));
    }
    // A name that would grow beyond 255 bytes is refused, never cut.
    setze_standard_erweiterung("*.zeb");
    std::string lang = temp.datei(std::string(255 - temp.pfad().size() - 2, 'n'));
    EXPECT_EQ(speichere(id, lang), 0);
    EXPECT_EQ(letzte_box().rfind("Datei kann nicht geöffnet werden", 0), 0u);
}

TEST_F(DateiSpeichern, GeschuetzterOrdner) {
    std::filesystem::create_directories(temp.datei("Zebo_Msk"));
    const int id = fenster_mit(temp.datei("a.zeb"), {"x"});
    std::string pfad = temp.datei("Zebo_Msk/m.zeb");
    struct Fall {
        int knopf;
        bool sperre;
        int ergebnis;
    };
    for (const Fall f : {Fall{1, false, 0}, Fall{3, false, 0}, Fall{2, true, 0}, Fall{2, false, 1}}) {
        SCOPED_TRACE(f.knopf);
        tabelle().schreibsperre = f.sperre;
        plattform::kopflos::skript_dialog(710, [&](plattform::hwnd dlg) {
            plattform::kopflos::klicke(dlg, IDC_AUSWAHL_KNOPF_1 + f.knopf - 1);
        });
        EXPECT_EQ(speichere(id, pfad), f.ergebnis);
        EXPECT_EQ(std::filesystem::exists(pfad), f.ergebnis == 1);
    }
    tabelle().schreibsperre = false;
    // No question while a replace over files runs.
    suche_ueber_dateien_aktiv = true;
    const auto dialoge = plattform::kopflos::gezeigte_dialoge().size();
    EXPECT_EQ(speichere(id, pfad), 1);
    EXPECT_EQ(plattform::kopflos::gezeigte_dialoge().size(), dialoge);
}

TEST_F(DateiSpeichern, FehlgeschlagenesSchreibenBehaeltAlteDatei) {
    const std::string alt = "alter Inhalt\r\n";
    std::string pfad = datei_mit("alt.zeb", alt);
    ::chmod(pfad.c_str(), 0640);
    std::vector<std::string> viele(200, std::string(100, 'z'));
    const int id = fenster_mit(pfad, viele);

    // The file size limit makes the write fail part way, as a full disk does.
    struct rlimit vorher {};
    ::getrlimit(RLIMIT_FSIZE, &vorher);
    const auto alter_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit grenze = vorher;
    grenze.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &grenze), 0);
    const int ergebnis = speichere(id, pfad);
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, alter_handler);

    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(letzte_box(), "Datei kann nicht gespeichert werden\nVielleicht kein Platz mehr auf Speichermedium");
    EXPECT_EQ(lies_datei(pfad), alt);
    EXPECT_EQ(temp.anzahl(), 3u);  // the temporary file is gone

    // A successful save keeps the permission bits of the old file.
    ASSERT_EQ(speichere(id, pfad), 1);
    struct stat st {};
    ASSERT_EQ(::stat(pfad.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // A missing folder: the open message, nothing written.
    std::string ohne = temp.datei("fehlt/x.zeb");
    EXPECT_EQ(speichere(id, ohne), 0);
    EXPECT_EQ(letzte_box(), "Datei kann nicht geöffnet werden\n\n" + ohne +
                                "\n\nVielleicht nicht vorhandenes Verzeichnis angegeben\nDatei nicht gespeichert");
}

TEST_F(DateiSpeichern, SicherungsMarkeImKopf) {
    // ANSI mode: every program save carries "+"; the header in the window is restored exactly.
    einstellungen().ansi_modus = true;
    int id = fenster_mit(temp.datei("p.zeb"), {"#ZebPrg Umfrage", "x"});
    std::string pfad = temp.datei("p.zeb");
    ASSERT_EQ(speichere(id, pfad), 1);
    EXPECT_EQ(lies_datei(pfad), "#ZebPrg +mfrage\r\nx\r\n");
    EXPECT_EQ(text_von(id, 0), "#ZebPrg Umfrage");

    // OEM mode: only the program file of the run gets "*"; a short header gets blanks, not zero bytes.
    einstellungen().ansi_modus = false;
    id = fenster_mit(temp.datei("q.zeb"), {"#ZebP"});
    std::string anderer = temp.datei("q.zeb");
    ASSERT_EQ(speichere(id, anderer), 1);
    EXPECT_EQ(lies_datei(anderer), "#ZebP\r\n");
    standard_programm_pfad() = temp.datei("PROGS/XXX.ZEB");
    std::string lauf = standard_programm_pfad();
    ASSERT_EQ(speichere(id, lauf), 1);
    EXPECT_EQ(lies_datei(lauf), "#ZebP   *\r\n");
    EXPECT_EQ(text_von(id, 0), "#ZebP");
    EXPECT_EQ(letztpos_von(id, 0), 4);
}

TEST_F(DateiSpeichern, DruckerLpt1) {
    const std::string ausgabe = temp.datei("druck.bin");
    drucker_befehl() = "cat > '" + ausgabe + "'";
    const std::string s(1, static_cast<char>(marker_fuer(false).schattier_zeichen));
    const std::string grafik = std::string(49, ' ') + "*" + s + "1";
    const int id = fenster_mit(temp.datei("a.zeb"), {"eins", s + "- Seite", "zwei", s + "1-", grafik, s + "2-", "drei"});
    setze_standard_erweiterung("*.zeb");

    antworte(plattform::ID_NEIN);  // graph data are not printed
    std::string lpt = "LPT1";
    ASSERT_EQ(speichere(id, lpt), 1);
    EXPECT_EQ(lpt, "LPT1");  // never a default extension
    EXPECT_EQ(lies_datei(ausgabe), "eins\r\n\fzwei\r\ndrei\r\n\f");

    antworte(plattform::ID_ABBRECHEN);
    std::filesystem::remove(ausgabe);
    EXPECT_EQ(speichere(id, lpt), 0);
    EXPECT_FALSE(std::filesystem::exists(ausgabe));

    // A printed program shows its header without the save mark, also in ANSI mode.
    einstellungen().ansi_modus = true;
    const int programm = fenster_mit(temp.datei("p.zeb"), {"#ZebPrg Umfrage", "x"});
    ASSERT_EQ(speichere(programm, lpt), 1);
    EXPECT_EQ(lies_datei(ausgabe), "#ZebPrg Umfrage\r\nx\r\n\f");
}

}  // namespace
}  // namespace zebo::test
