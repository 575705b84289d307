// zebo --skript: the real program, started from a shell with no display in
// its environment, driven by script files in a fresh copy of the delivered
// base folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/gemeinsam/programm_lauf.h"

namespace zebo::test {
namespace {

namespace fs = std::filesystem;

// True when teil occurs anywhere in text; an empty teil always matches.
bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

// Each test gets its own copy of the base folder, so files written or changed by one test never
// reach another.
class Skript : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the process id and the test name, so two test binaries running at
        // once, or two tests of one binary, never share a folder.
        basis_ = fs::temp_directory_path() /
                 ("zebo_skript_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier, aborted run with the same name may have left, before the fresh
        // copy is made.
        fs::remove_all(basis_);
        fs::copy(fs::path(ZEBO_QUELLEN) / "resources" / "basis", basis_, fs::copy_options::recursive);
        fs::copy_file(ZEBO_ERSATZ_ENGINE, basis_ / "ZEBO_RSC" / "QZEBOG.EXE", fs::copy_options::overwrite_existing);
    }
    void TearDown() override { fs::remove_all(basis_); }

    // Writes the bytes unchanged (binary, so CR LF stays as given) at a path relative to the base
    // folder; the folder the file goes into must exist already.
    void schreibe(const std::string& relativ, const std::string& bytes) const {
        std::ofstream(basis_ / relativ, std::ios::binary) << bytes;
    }
    std::string lies(const std::string& relativ) const { return lies_ganz(basis_ / relativ); }

    // Writes the script and runs zebo --skript on it in the base folder.
    programm_lauf fuehre_aus(const std::string& skript) const {
        // Every call writes the same file probe.zsk, so each run replaces the script of the one
        // before; the temporary stream is closed at the end of the statement, before the program
        // reads the file.
        const fs::path datei = basis_ / "probe.zsk";
        std::ofstream(datei, std::ios::binary) << skript;
        return starte_programm(ZEBO_PROGRAMM, {"--skript", datei.string(), "--basis", basis_.string()});
    }

    fs::path basis_;
};

TEST_F(Skript, LadenTippenSpeichernGibtDieErwartetenBytes) {
    schreibe("PROGS/notiz.txt", "erste Zeile\r\nzweite Zeile\r\n");
    const programm_lauf l = fuehre_aus(
        "# eine Zeile einfuegen und speichern\n"
        "lade PROGS/notiz.txt\n"
        "cursor 2 1\n"
        "tippe \"Grün \\\"neu\\\"\\n\"\n"
        "taste Ende\n"
        "tippe \"!\"\n"
        "antworte ja\n"
        "taste F3\n");
    ASSERT_EQ(l.status, 0) << l.fehler;
    // The umlaut is written in code page 850 (0x81), lines end in CR LF.
    EXPECT_EQ(lies("PROGS/notiz.txt"), "erste Zeile\r\nGr\x81n \"neu\"\r\nzweite Zeile!\r\n");
    // The save question must have been shown, proving the queued answer was used for it.
    EXPECT_TRUE(enthaelt(l.aus, "BOX ja-nein \"ZEBO\" \"Datei speichern\\n\\n")) << l.aus;
}

// "nein" answers the first quit question, so the workbench stays and the second "ende" asks again;
// "ja" then ends it.
TEST_F(Skript, FrageWirdErwartetUndBeantwortet) {
    const programm_lauf l = fuehre_aus(
        "antworte nein\n"
        "erwarte \"ZEBO\" \"Wollen Sie Zebo verlassen\"\n"
        "ende\n"
        "antworte ja\n"
        "erwarte \"Wollen Sie Zebo verlassen\"\n"
        "ende\n"
        "zeige\n");  // not reached: the workbench has ended
    EXPECT_EQ(l.status, 0) << l.fehler;
    // Exactly the two boxes and nothing else: the output of the unreached "zeige" would break the
    // equality.
    EXPECT_EQ(l.aus,
              "BOX ja-nein \"ZEBO\" \"Wollen Sie Zebo verlassen\"\n"
              "BOX ja-nein \"ZEBO\" \"Wollen Sie Zebo verlassen\"\n");
}

// Each "dialog" line is a queued answer for the dialog of that number: the listed fields are set
// and the named button pressed when the following command opens it.
TEST_F(Skript, DialogWirdNachSeinerNummerBeantwortet) {
    const programm_lauf l = fuehre_aus(
        "lade PROGS/DEMO1.ZEB\n"
        "dialog 390 392=5 OK\n"
        "befehl 150\n"
        "tippe \">\"\n"
        "dialog 390 392=99 Abbruch\n"
        "befehl 150\n"
        "tippe \"<\"\n"
        "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler;
    // Both characters stand in front of DEMO-WARNUNG, the second right after the first, so the
    // cancelled second dialog left the cursor where the first run put it.
    EXPECT_TRUE(enthaelt(l.aus, "\n><DEMO-WARNUNG  (eine Warnung)\n")) << l.aus;
}

TEST_F(Skript, NeueDateiFensterwechselUndKlickSetzenDenCursor) {
    const programm_lauf l = fuehre_aus(
        "antworte ja\n"
        "neu PROGS/neu.txt\n"
        "tippe \"abcdef\\nzweite\"\n"
        "lade PROGS/DEMO1.ZEB\n"
        "fenster neu.txt\n"
        "klick 1 4\n"
        "tippe \"-\"\n"
        "zeige\n");
    // The click on row 1, column 4 puts the cursor between "abc" and "def" of the new file, after
    // switching back to it by name.
    ASSERT_EQ(l.status, 0) << l.fehler;
    // The new file starts from the template NONAME.RSC; the typing went in front of it.
    EXPECT_TRUE(enthaelt(l.aus, "\nTEXT \"" + (basis_ / "PROGS" / "neu.txt").string() + "\" 14\nabc-def\nzweite#ZebPrg"))
        << l.aus;
}

TEST_F(Skript, EinstellungenWerdenImDialogGespeichert) {
    const programm_lauf l = fuehre_aus("dialog 460 461=6 462=250 472=5 470=an 479\nbefehl 204\n");
    // The queued dialog answer fills the settings before the command opens them; the check reads
    // the line written to ZEBO.INI2 inside the copied base folder.
    ASSERT_EQ(l.status, 0) << l.fehler;
    EXPECT_TRUE(enthaelt(lies("ZEBO_RSC/ZEBO.INI2"), "ZEBO4711=6 250 0 0 0 1 0 5 3 0 0 0 0 9 400 Terminal"))
        << lies("ZEBO_RSC/ZEBO.INI2");
}

TEST_F(Skript, SprungmarkeUndHilfefensterNebeneinander) {
    const programm_lauf l = fuehre_aus(
        "lade PROGS/DEMO1.ZEB\n"
        "cursor 5 1\n"
        "antworte ja\n"
        "erwarte \"Marke an Cursorzeile setzen ?\"\n"
        "befehl 371\n"  // set mark 1
        "befehl 149\n"  // to the last line
        "befehl 351\n"  // jump to mark 1
        "tippe \">>\"\n"
        "befehl 33\n"   // the menu help opens in a window of its own
        "zeige\n"
        "fenster DEMO1.ZEB\n"
        "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler;
    EXPECT_TRUE(enthaelt(l.aus, "TEXT \"" + (basis_ / "PROGS" / "ZeboHilfe.hlp").string() + "\"")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "\nÜBERSICHT: DIE MENÜS VON ZEBO\n"));
    EXPECT_TRUE(enthaelt(l.aus, "\n>>DEMO-WARNUNG  (eine Warnung)\n")) << l.aus;
}

TEST_F(Skript, BlockInEinAnderesFensterUndRechteckVerschieben) {
    schreibe("PROGS/a.txt", "eins\r\nzwei\r\ndrei\r\n");
    schreibe("PROGS/b.txt", "x\r\ny\r\n");
    const programm_lauf l = fuehre_aus(
        "lade PROGS/a.txt\n"
        "klick 2 1 strg\n"  // block start and end with Ctrl-clicks
        "klick 3 1 strg\n"
        "lade PROGS/b.txt\n"
        "cursor 1 1\n"
        "antworte ja\n"
        "taste Strg+K\n"    // copy behind line 1 of b.txt
        "zeige\n"
        "fenster a.txt\n"
        "klick 1 2 strg+alt\n"  // rectangle corners
        "klick 2 3 strg+alt\n"
        "cursor 3 6\n"
        "befehl 120\n"      // move it to line 3, column 6
        "antworte ja\n"
        "taste F3\n"
        "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler;
    // The copy into b.txt asks first because the block was marked in a.txt; the queued "ja"
    // answers it.
    EXPECT_TRUE(enthaelt(l.aus, "BOX ja-nein \"ZEBO\" \"Block ist in anderem Fenster:\\n")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "\" 4\nx\nzwei\ndrei\ny\n")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "\" 4\ne  s\nz  i\ndrei in\n     we\n")) << l.aus;
    EXPECT_EQ(lies("PROGS/a.txt"), "e  s\r\nz  i\r\ndrei in\r\n     we\r\n");
}

TEST_F(Skript, UnbenutzteAntwortenWerdenGemeldet) {
    const programm_lauf l = fuehre_aus("antworte ja\ndatei abbrechen\ndialog 390 OK\nerwarte \"x\"\n");
    EXPECT_EQ(l.status, 0) << l.fehler;
    // No command uses the answers, yet the status stays 0; the report lists the dialog answer
    // before the file answer, unlike the script, so the expected text follows the program's order
    // and not the script's.
    EXPECT_EQ(l.aus,
              "UNBENUTZT antworte ja\nUNBENUTZT dialog 390\nUNBENUTZT datei abbrechen\nUNBENUTZT erwarte \"x\"\n");
}

TEST_F(Skript, WasOhneAntwortKommtOderAndersAussiehtBrichtMitStatusEinsAb) {
    struct fall {
        const char* skript;
        const char* meldung;
    };
    const fall faelle[] = {
        {"lade PROGS/DEMO1.ZEB\nende\n",
         "Abbruch in Zeile 2: keine Antwort fuer die Box \"Wollen Sie Zebo verlassen\""},
        {"lade PROGS/DEMO1.ZEB\nbefehl 150\n", "Abbruch in Zeile 2: keine Antwort fuer Dialog 390"},
        {"befehl 50\n", "Abbruch in Zeile 1: keine Antwort fuer den Dateidialog"},
        {"antworte ok\nende\n", "Abbruch in Zeile 2: die Antwort ok passt nicht zur Box \"Wollen Sie Zebo verlassen\""},
        {"antworte ja\nerwarte \"Auf Wiedersehen\"\nende\n",
         "Abbruch in Zeile 3: erwartet \"Auf Wiedersehen\", gezeigt \"ZEBO\" \"Wollen Sie Zebo verlassen\""},
        {"zeige\n", "Abbruch in Zeile 1: kein aktives Fenster"},
        {"fenster GIBTESNICHT.ZEB\n", "Abbruch in Zeile 1: kein Fenster GIBTESNICHT.ZEB"},
    };
    // Every case is a run of its own, but all cases share the one base folder of this test; each
    // message names the script line where the run stopped.
    for (const fall& f : faelle) {
        const programm_lauf l = fuehre_aus(f.skript);
        EXPECT_EQ(l.status, 1) << f.skript;
        EXPECT_TRUE(enthaelt(l.fehler, f.meldung)) << f.skript << "\n" << l.fehler;
    }
}

TEST_F(Skript, SkriptfehlerEndenMitStatusZweiUndDerZeile) {
    struct fall {
        const char* skript;
        const char* meldung;
    };
    const fall faelle[] = {
        {"# Kommentar\n\nhupf\n", "Skriptfehler in Zeile 3: unbekannte Anweisung: hupf"},
        {"taste Hyper+Q\n", "Skriptfehler in Zeile 1: unbekannte Taste: Hyper+Q"},
        {"tippe \"offen\n", "Skriptfehler in Zeile 1: Anfuehrungszeichen nicht geschlossen"},
        {"tippe \"a\\tb\"\n", "Skriptfehler in Zeile 1: unbekannte Escape-Folge \\t"},
        {"cursor 0 1\n", "Skriptfehler in Zeile 1: Zahl ausserhalb"},
        {"cursor 1\n", "Skriptfehler in Zeile 1: cursor braucht 2 Argumente"},
        {"klick 1 1 dreifach\n", "Skriptfehler in Zeile 1: unbekannte Klickart: dreifach"},
        {"dialog 390 392 OK\n", "Skriptfehler in Zeile 1: FELD=WERT erwartet: 392"},
    };
    for (const fall& f : faelle) {
        const programm_lauf l = fuehre_aus(f.skript);
        EXPECT_EQ(l.status, 2) << f.skript;
        EXPECT_TRUE(enthaelt(l.fehler, f.meldung)) << f.skript << "\n" << l.fehler;
    }
    // Without a script file the program prints its usage and ends with status 2, the same status
    // as a faulty script.
    const programm_lauf ohne = starte_programm(ZEBO_PROGRAMM, {"--skript"});
    EXPECT_EQ(ohne.status, 2);
    EXPECT_TRUE(enthaelt(ohne.fehler, "Aufruf: zebo --skript DATEI [--basis ORDNER]"));
}

TEST_F(Skript, LaufDurchDieErsatzEngineZeigtDasErgebnisfenster) {
    const programm_lauf l = fuehre_aus(
        "lade PROGS/DEMO1.ZEB\n"
        "dialog 610 OK\n"
        "dialog 585 OK\n"
        "antworte ok\n"
        "taste F9\n"
        "warte-auf-lauf 30\n"
        "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler;
    EXPECT_TRUE(enthaelt(l.aus, "BOX ok \"ZEBO\" \"Es sind Fehler aufgetreten\\n")) << l.aus;
    // The later checks look only from the title line of DEMO1.ERG on, so text elsewhere in the
    // output cannot satisfy them.
    const auto text = l.aus.find("TEXT \"" + (basis_ / "PROGS" / "DEMO1.ERG").string() + "\" ");
    ASSERT_NE(text, std::string::npos) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus.substr(text), "\nZEBO-Ergebnisdatei *\n"));
    EXPECT_TRUE(enthaelt(l.aus.substr(text), "\n * FEHLER in Zeile 6: Vorfuehrfehler der Ersatz-Engine\n"));
    EXPECT_TRUE(enthaelt(l.aus.substr(text), "\n Ende des Ergebnisses\n"));
}

TEST_F(Skript, LaeuftOhneBildschirmUndOhneQtPlattform) {
    // With a Qt platform that needs a display, and Qt told to report every
    // plugin it loads: the script mode must load none and still run.
    const fs::path datei = basis_ / "leer.zsk";
    std::ofstream(datei) << "lade PROGS/DEMO1.ZEB\nzeige\n";
    const programm_lauf l =
        starte_programm(ZEBO_PROGRAMM, {"--skript", datei.string(), "--basis", basis_.string()},
                        {"QT_QPA_PLATFORM=xcb", "QT_DEBUG_PLUGINS=1"});
    EXPECT_EQ(l.status, 0) << l.fehler;
    // An empty error stream is the proof that no plugin was loaded, since every load would have
    // been reported there.
    EXPECT_EQ(l.fehler, "");
    EXPECT_TRUE(enthaelt(l.aus, "#ZebPrg   Vorführprogramm für die Ersatz-Engine\n"));
}

TEST_F(Skript, ZweiterAufrufUebergibtSeineDateiDerLaufendenWerkbank) {
    // The running workbench waits for a window that only the hand-over opens.
    const fs::path datei = basis_ / "warten.zsk";
    // The first workbench waits for the window of DEMO2.ZEB, shows it, and then quits with the
    // queued "ja".
    std::ofstream(datei) << "warte-auf-fenster DEMO2.ZEB 60\nzeige\nantworte ja\nende\n";
    hintergrund_lauf erste = starte_im_hintergrund(ZEBO_PROGRAMM, {"--skript", datei.string(), "--basis", basis_.string()});
    // Waits up to 600 × 50 ms, that is 30 seconds, for the note the running workbench writes into
    // the base folder; without it the second call would not find a workbench to hand over to.
    for (int i = 0; i < 600 && !fs::exists(basis_ / ".zebo-rahmen"); ++i) ::usleep(50000);
    ASSERT_TRUE(fs::exists(basis_ / ".zebo-rahmen"));

    // The second call has no display: it must end after the hand-over, before
    // it would need one, and with a path relative to its own folder.
    const fs::path alt = fs::current_path();
    // The second call is given a path relative to PROGS, so the working directory is changed for
    // that call only and set back right after it.
    fs::current_path(basis_ / "PROGS");
    // This call names the base folder through ZEBO_BASIS instead of --basis.
    const programm_lauf zweite = starte_programm(ZEBO_PROGRAMM, {"DEMO2.ZEB"}, {"ZEBO_BASIS=" + basis_.string()});
    fs::current_path(alt);
    EXPECT_EQ(zweite.status, 0) << zweite.fehler;

    const programm_lauf l = warte_auf(erste);
    EXPECT_EQ(l.status, 0) << l.fehler;
    EXPECT_TRUE(enthaelt(l.aus, "TEXT \"" + (basis_ / "PROGS" / "DEMO2.ZEB").string())) << l.aus;
    EXPECT_FALSE(fs::exists(basis_ / ".zebo-rahmen"));  // taken back at the end
    // rfind with position 0 tests for the prefix: no ".zebo-oeffnen-" file may be left in the base
    // folder after the hand-over.
    for (const auto& e : fs::directory_iterator(basis_))
        EXPECT_NE(e.path().filename().string().rfind(".zebo-oeffnen-", 0), 0u) << e.path();
}

TEST_F(Skript, OhneLaufendeWerkbankStartetDerAufrufSelbst) {
    // A note of a frame whose process has ended is no running workbench: the
    // call starts its own (here it fails for want of a display, after the hand-over was refused).
    std::ofstream(basis_ / ".zebo-rahmen") << "4294967297 999999999\n";
    const programm_lauf l = starte_programm(ZEBO_PROGRAMM, {"PROGS/DEMO2.ZEB"}, {"ZEBO_BASIS=" + basis_.string()});
    // Only a nonzero status is required, because the self-started workbench fails without a
    // display.
    EXPECT_NE(l.status, 0);
    // The refused hand-over must not leave a ".zebo-oeffnen-" file behind either.
    for (const auto& e : fs::directory_iterator(basis_))
        EXPECT_NE(e.path().filename().string().rfind(".zebo-oeffnen-", 0), 0u) << e.path();
}

}  // namespace
}  // namespace zebo::test
