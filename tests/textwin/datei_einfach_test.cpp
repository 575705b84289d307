// The simple file load and the writing of lines.
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <unistd.h>


#include "tests/textwin/umgebung.h"

namespace zebo::test {
namespace {

class DateiEinfach : public Umgebung {
protected:
    std::string schreibe_datei(const std::string& inhalt) {
        const std::string pfad = ordner + "/ein.txt";
        std::ofstream(pfad, std::ios::binary) << inhalt;
        return pfad;
    }
    static std::string lies(const std::string& pfad) { return lies_datei(pfad); }
    std::vector<std::string> alle_zeilen(int id) {
        std::vector<std::string> z;
        for (std::int64_t i = 0; i <= letzte_zeile_von(id); ++i) z.push_back(text_von(id, i));
        return z;
    }
    TempOrdner temp;
    std::string ordner = temp.pfad();
};

TEST_F(DateiEinfach, ZeilenendenLangeZeilenUndEnde) {
    const std::string l120(L, 'a');
    const std::string l250 = std::string(L, 'b') + std::string(L, 'c') + "dddddddddd";
    struct Fall {
        const char* name;
        std::string inhalt;
        std::vector<std::string> zeilen;
    };
    // This simple load splits an over-long line into pieces of L with no marker line between them.
    // It reads an empty file as one empty line, stops at two zero bytes in a row and shows a
    // single zero byte as a blank.
    const Fall faelle[] = {
        {"leer", "", {""}},
        {"LF", "eins\nzwei\n", {"eins", "zwei"}},
        {"CR LF", "eins\r\nzwei\r\n", {"eins", "zwei"}},
        {"ohne letztes Zeilenende", "eins\r\nzwei", {"eins", "zwei"}},
        {"leere Zeilen", "\n\nx\n", {"", "", "x"}},
        {"genau L Zeichen", l120 + "\r\nz\r\n", {l120, "z"}},
        {"laenger als L", l250 + "\n", {std::string(L, 'b'), std::string(L, 'c'), "dddddddddd"}},
        {"zwei Nullbytes", std::string("ab\ncd\0\0ef\ngh\n", 13), {"ab", "cd"}},
        {"ein Nullbyte", std::string("a\0b\n", 4), {std::string("a b")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const int id = oeffne_fenster("ein.txt");
        EXPECT_EQ(lade_datei_einfach(id, schreibe_datei(f.inhalt)), 1);
        EXPECT_EQ(alle_zeilen(id), f.zeilen);
        EXPECT_EQ(tabelle().wachstums_faktor, 1);
        tabellen_heil();
        // Each case opens and closes its own window, so cases share no lines.
        close_window(id);
    }
}

TEST_F(DateiEinfach, LangeDateiWaechstInEinemSchritt) {
    std::string inhalt;
    for (int i = 0; i < 7000; ++i) inhalt += "z\n";
    const int id = oeffne_fenster("lang.txt");
    ASSERT_EQ(lade_datei_einfach(id, schreibe_datei(inhalt)), 1);
    EXPECT_EQ(letzte_zeile_von(id), 6999);
    // 7000 lines grow the table in one step to 3000 plus three times 3000, that is 12000 lines.
    EXPECT_EQ(tabelle().slots[id].kapazitaet, 3000 + 3 * 3000);
    tabellen_heil();
}

TEST_F(DateiEinfach, FehlendeDateiMeldet) {
    const int id = oeffne_fenster("x.txt");
    const std::string pfad = ordner + "/gibt_es_nicht.txt";
    EXPECT_EQ(lade_datei_einfach(id, pfad), 0);
    // A missing file returns 0, names the path in the box and leaves the window without lines,
    // last line -1.
    EXPECT_EQ(letzte_box(), "Kann Datei nicht oeffnen:\n\n" + pfad + "\n  ");
    EXPECT_EQ(letzte_zeile_von(id), -1);
}

TEST_F(DateiEinfach, SpeichernOhneEndblanksMitCrLfUndZurueck) {
    const int id = fenster_mit(ordner + "/aus.zeb", {"#ZebPrg   ", "", "  eingerueckt", "ende"});
    setze_letztpos(id, 3, 1);  // "en" is text, "de" is stale and never written
    const std::string pfad = ordner + "/aus.zeb";
    // Saving drops trailing blanks, so #ZebPrg loses its three, and ends every line with CR LF.
    ASSERT_EQ(speichere_fenster(id), 1);
    EXPECT_EQ(lies(pfad), "#ZebPrg\r\n\r\n  eingerueckt\r\nen\r\n");

    ASSERT_EQ(speichere_zeilen(id, 2, 2, ordner + "/teil.txt"), 1);
    EXPECT_EQ(lies(ordner + "/teil.txt"), "  eingerueckt\r\n");

    const int wieder = oeffne_fenster("wieder.zeb");
    ASSERT_EQ(lade_datei_einfach(wieder, pfad), 1);
    EXPECT_EQ(alle_zeilen(wieder), (std::vector<std::string>{"#ZebPrg", "", "  eingerueckt", "en"}));
}

TEST_F(DateiEinfach, UeberschreibenBehaeltRechteUndLaesstKeineTempDatei) {
    const std::string pfad = schreibe_datei("alt\r\n");
    ASSERT_EQ(::chmod(pfad.c_str(), 0640), 0);
    const int id = fenster_mit(pfad, {"neu"});
    ASSERT_EQ(speichere_fenster(id), 1);
    EXPECT_EQ(lies(pfad), "neu\r\n");
    // The rewrite keeps the mode bits 0640, and the folder then holds only the target file, so no
    // temporary file is left.
    struct stat st {};
    ASSERT_EQ(::stat(pfad.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(temp.anzahl(), 1u);
}

TEST_F(DateiEinfach, SchreibfehlerLaesstAlteDateiStehen) {
    const std::string pfad = schreibe_datei("alt\r\n");
    const int id = fenster_mit(pfad, std::vector<std::string>(50, std::string(L, 'x')));
    // A full disk: every write beyond 100 bytes fails.
    struct rlimit alt {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
    // SIGXFSZ is ignored so that writing past the limit fails with an error instead of ending the
    // test process; 50 lines of L characters are far over 100 bytes.
    const auto vorher = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit knapp = alt;
    knapp.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &knapp), 0);
    const int ergebnis = speichere_fenster(id);
    ::setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, vorher);

    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(lies(pfad), "alt\r\n");
    EXPECT_EQ(letzte_box(), "Datei kann nicht gespeichert werden\nVielleicht kein Platz mehr auf Speichermedium");
    EXPECT_EQ(temp.anzahl(), 1u);  // the temporary file is gone
}

}  // namespace
}  // namespace zebo::test
