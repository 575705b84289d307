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
#include "tests/skript/skript_umgebung.h"

namespace zebo::test {
namespace {

namespace fs = std::filesystem;

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

class Skript : public SkriptUmgebung {};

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
    EXPECT_TRUE(enthaelt(l.aus, "BOX ja-nein \"ZEBO\" \"Datei speichern\\n\\n")) << l.aus;
}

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
    EXPECT_EQ(l.aus,
              "BOX ja-nein \"ZEBO\" \"Wollen Sie Zebo verlassen\"\n"
              "BOX ja-nein \"ZEBO\" \"Wollen Sie Zebo verlassen\"\n");
}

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
    ASSERT_EQ(l.status, 0) << l.fehler;
    // The new file starts from the template NONAME.RSC; the typing went in front of it.
    EXPECT_TRUE(enthaelt(l.aus, "\nTEXT \"" + (basis_ / "PROGS" / "neu.txt").string() + "\" 14\nabc-def\nzweite#ZebPrg"))
        << l.aus;
}

TEST_F(Skript, EinstellungenWerdenImDialogGespeichert) {
    const programm_lauf l = fuehre_aus("dialog 460 461=6 462=250 472=5 470=an 479\nbefehl 204\n");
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
    EXPECT_TRUE(enthaelt(l.aus, "BOX ja-nein \"ZEBO\" \"Block ist in anderem Fenster:\\n")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "\" 4\nx\nzwei\ndrei\ny\n")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "\" 4\ne  s\nz  i\ndrei in\n     we\n")) << l.aus;
    EXPECT_EQ(lies("PROGS/a.txt"), "e  s\r\nz  i\r\ndrei in\r\n     we\r\n");
}

TEST_F(Skript, DateneingabeMitAbgelehntemWertUndSprungregel) {
    const std::string vorher = lies("ZEBO_EMK/FRAGEBOG.FRE");
    const programm_lauf l = fuehre_aus(
        "datei ZEBO_EMK/FRAGEBOG.EMK\n"
        "befehl 1108\n"
        "antworte ok            # V2 = 7 liegt nicht in 1..2\n"
        "antworte ja            # Datensatz speichern?\n"
        "antworte ja\n"
        "tippe \"15\\n7\\n\"\n"
        "taste Rueck\n"
        "tippe \"1\\n1\\n2\\n3\\n1\\nSport ist's\\n\"\n"
        "tippe \"18\\n2\\n2\\nAusbildung\\n\"  # V3 = 2: die Noten werden 0\n");
    ASSERT_EQ(l.status, 0) << l.fehler << l.aus;
    EXPECT_EQ(l.aus,
              "BOX ok \"ZEBO\" \"Fuer V2 wurde ein nicht erlaubter\\nWert eingegeben.\\nUG2=1, OG2=2, KW=9\"\n"
              "BOX ja-nein \"ZEBO\" \"Datensatz speichern?\"\n"
              "BOX ja-nein \"ZEBO\" \"Datensatz speichern?\"\n");
    EXPECT_EQ(lies("ZEBO_EMK/FRAGEBOG.FRE"), vorher + "15 1 1 2 3 1 'Sport ist^s' \r\n18 2 2 0 0 0 'Ausbildung' \r\n");
}

TEST_F(Skript, DatenBearbeitenSatzZweiAendernUndSpeichern) {
    const std::string vorher = lies("ZEBO_EMK/FRAGEBOG.FRE");
    const programm_lauf l = fuehre_aus(
        "datei ZEBO_EMK/FRAGEBOG.EMK\n"
        "befehl 1108\n"
        "antworte ok            # Die Datei enthaelt 6 Datensaetze.\n"
        "antworte ok            # Datensatznummer 0 nicht erlaubt.\n"
        "antworte ja            # Datensatz speichern?\n"
        "antworte ja            # Aenderungen auf der Platte abspeichern?\n"
        "dialog 2670 2671=0 2672\n"
        "dialog 2670 2671=2 2672\n"
        "dialog 2670 2674\n"
        "befehl 1109            # Satz 0 wird Satz 1\n"
        "befehl 1109            # der Dialog noch einmal: Satz 2\n"
        "tippe \"18\\n\\n\\n\\n\\n\\n\\n\"\n");
    ASSERT_EQ(l.status, 0) << l.fehler << l.aus;
    // Number 0 showed record 1; the menu item brought the dialog back for record 2, which was changed.
    std::string erwartet = vorher;
    erwartet.replace(erwartet.find("17 1 1 3 2 2"), 2, "18");
    EXPECT_EQ(lies("ZEBO_EMK/FRAGEBOG.FRE"), erwartet);
    EXPECT_EQ(lies("ZEBO_EMK/FRAGEBOG.bak"), vorher);
}

TEST_F(Skript, EingabemaskeAnlegenUndDatensatzEingeben) {
    const programm_lauf l = fuehre_aus(
        "antworte ok\ndatei ZEBO_EMK/neu.emk\n"
        "antworte ok\ndatei ZEBO_EMK/neu.fre\n"
        "antworte ok\ndatei ZEBO_EMK/neu.zeb\n"
        "dialog 2610 2611=4 2612=100 2613\n"
        "dialog 2620 2621=1 2622=3 2623=1 2624=5 2625=9 2626=1 2630\n"
        "dialog 2620 2621=4 2622=4 2623=0 2624=0 2625=0 2626=20 2627=an 2630\n"
        "dialog 2640 2641=1 2642=2 2643=2 2644=3 2645=0 2646\n"
        "dialog 2640 2647\n"
        "dialog 2660 2661=5 2662\n"
        "antworte ok            # Die Eingabemaske ist erzeugt ...\n"
        "befehl 1107\n"
        "antworte ja\n"
        "tippe \"2\\nneu\\n\"\n"
        "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler << l.aus;
    EXPECT_EQ(lies("ZEBO_EMK/neu.fre"), "2 0 0 'neu' \r\n");
    EXPECT_TRUE(enthaelt(lies("ZEBO_EMK/neu.emk"), "  V1 [ ]        V2 [ ]        V3 [ ]      \r\n  \xAD   V4 [                    ] ")) << l.aus;
    EXPECT_TRUE(enthaelt(lies("ZEBO_EMK/neu.zeb"), "\r\n V2:3(0=KW)   # KW aus Sprunganweisung #\r\n"));
}

TEST_F(Skript, UnbenutzteAntwortenWerdenGemeldet) {
    const programm_lauf l = fuehre_aus("antworte ja\ndatei abbrechen\ndialog 390 OK\nerwarte \"x\"\n");
    EXPECT_EQ(l.status, 0) << l.fehler;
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
    const auto text = l.aus.find("TEXT \"" + (basis_ / "PROGS" / "DEMO1.ERG").string() + "\" ");
    ASSERT_NE(text, std::string::npos) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus.substr(text), "\nZEBO-Ergebnisdatei *\n"));
    EXPECT_TRUE(enthaelt(l.aus.substr(text), "\n * FEHLER in Zeile 6: Vorfuehrfehler der Ersatz-Engine\n"));
    EXPECT_TRUE(enthaelt(l.aus.substr(text), "\n Ende des Ergebnisses\n"));
}

TEST_F(Skript, GrafikknopfLiestDieGrafikUndMeldetIhreFehler) {
    // A result with two graphs as the engine writes them: the second has a row name too long.
    const std::string m = "\xF6";
    const auto grafik = [&](int n, const std::string& zeilenname) {
        const std::string knopf = std::string(35, ' ') + "Grafik  " + std::to_string(n) + "     *" + m + "1 Grafik zeigen\r\n";
        return knopf + std::string(49, ' ') + "*" + m + "2\r\n" + m + "Grafik  " + std::to_string(n) +
               "             0\r\n" + m + "1" + std::string(74, '-') + "\r\n4711\r\n6 1 1 1 2 1 0 0 0 0 0 0 0 0 0 0 0 0\r\n"
               "\"Umsatz\"\r\n\"Anzahl\"\r\n\"" + zeilenname + "\" 12\r\n\"Nord\" 7\r\n" + m + "2" +
               std::string(74, '-') + "\r\n";
    };
    std::string text = " Ergebnis\r\nZEBO-Ergebnisdatei *\r\n";
    for (int i = 0; i < 12; ++i) text += "Text\r\n";
    text += grafik(1, "S\x81d");
    for (int i = 0; i < 12; ++i) text += "Text\r\n";
    text += grafik(2, std::string(81, 'x'));
    schreibe("PROGS/GRAFIK.ERG", text);
    const programm_lauf l = fuehre_aus(
        "lade PROGS/GRAFIK.ERG\n"
        "antworte ok\n"
        "erwarte \"Grafikdaten gelesen (Zeilen: 2, Spalten: 1)\\nDas Grafik-Fenster ist in dieser Version noch nicht "
        "vorhanden\"\n"
        "klick 15 55\n"
        "antworte ok\n"
        "erwarte \"Fehler in Grafik-Daten\\nZeilenname zu lang\"\n"
        "klick 38 55\n");
    EXPECT_EQ(l.status, 0) << l.aus << l.fehler;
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
    EXPECT_EQ(l.fehler, "");
    EXPECT_TRUE(enthaelt(l.aus, "#ZebPrg   Vorführprogramm für die Ersatz-Engine\n"));
}

TEST_F(Skript, ZweiterAufrufUebergibtSeineDateiDerLaufendenWerkbank) {
    // The running workbench waits for a window that only the hand-over opens.
    const fs::path datei = basis_ / "warten.zsk";
    std::ofstream(datei) << "warte-auf-fenster DEMO2.ZEB 60\nzeige\nantworte ja\nende\n";
    hintergrund_lauf erste = starte_im_hintergrund(ZEBO_PROGRAMM, {"--skript", datei.string(), "--basis", basis_.string()});
    for (int i = 0; i < 600 && !fs::exists(basis_ / ".zebo-rahmen"); ++i) ::usleep(50000);
    ASSERT_TRUE(fs::exists(basis_ / ".zebo-rahmen"));

    // The second call has no display: it must end after the hand-over, before
    // it would need one, and with a path relative to its own folder.
    const fs::path alt = fs::current_path();
    fs::current_path(basis_ / "PROGS");
    const programm_lauf zweite = starte_programm(ZEBO_PROGRAMM, {"DEMO2.ZEB"}, {"ZEBO_BASIS=" + basis_.string()});
    fs::current_path(alt);
    EXPECT_EQ(zweite.status, 0) << zweite.fehler;

    const programm_lauf l = warte_auf(erste);
    EXPECT_EQ(l.status, 0) << l.fehler;
    EXPECT_TRUE(enthaelt(l.aus, "TEXT \"" + (basis_ / "PROGS" / "DEMO2.ZEB").string())) << l.aus;
    EXPECT_FALSE(fs::exists(basis_ / ".zebo-rahmen"));  // taken back at the end
    for (const auto& e : fs::directory_iterator(basis_))
        EXPECT_NE(e.path().filename().string().rfind(".zebo-oeffnen-", 0), 0u) << e.path();
}

TEST_F(Skript, OhneLaufendeWerkbankStartetDerAufrufSelbst) {
    // A note of a frame whose process has ended is no running workbench: the
    // call starts its own (here it fails for want of a display, after the hand-over was refused).
    std::ofstream(basis_ / ".zebo-rahmen") << "4294967297 999999999\n";
    const programm_lauf l = starte_programm(ZEBO_PROGRAMM, {"PROGS/DEMO2.ZEB"}, {"ZEBO_BASIS=" + basis_.string()});
    EXPECT_NE(l.status, 0);
    for (const auto& e : fs::directory_iterator(basis_))
        EXPECT_NE(e.path().filename().string().rfind(".zebo-oeffnen-", 0), 0u) << e.path();
}

TEST_F(Skript, DruckenInPdfMitZweiKopienUndRtfExport) {
    schreibe("PROGS/bericht.txt", "Gr\x94\xe1" "e \xb3 Wert\r\nC:\\PROGS {x}\r\n");
    const programm_lauf l = fuehre_aus(
        "lade PROGS/bericht.txt\n"
        "drucke PROGS/bericht.pdf 2 einzeln\n"
        "antworte 1\n"            // the font hint: OK
        "schrift \"Courier New\" 10\n"
        "antworte ja\n"           // the font is right
        "befehl 191\n"
        "antworte ok\n"           // the note before the file dialog
        "datei PROGS/bericht\n"
        "befehl 71\n");
    ASSERT_EQ(l.status, 0) << l.fehler << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "BOX ja-nein \"ZEBO\" \"gewählter Zeichensatz=Courier New\\nZeichenhöhe=10")) << l.aus;
    EXPECT_TRUE(enthaelt(l.aus, "/PROGS/bericht.pdf\" 2 Seiten\nSEITE 1\nGröße │ Wert\nC:\\PROGS {x}\nSEITE 2\nGröße")) << l.aus;
    const std::string rtf = lies("PROGS/bericht.rtf");
    EXPECT_TRUE(enthaelt(rtf, "\\par Gr\\'f6\\'dfe \\u9474?{} Wert\n\\par C:\\\\PROGS \\{x\\}\n\\par }}")) << rtf;
}

TEST_F(Skript, DruckOhneAntwortFuerDenDruckdialogBrichtAb) {
    schreibe("PROGS/a.txt", "Text\r\n");
    const programm_lauf l = fuehre_aus("lade PROGS/a.txt\nbefehl 191\n");
    EXPECT_EQ(l.status, 1);
    EXPECT_TRUE(enthaelt(l.fehler, "keine Antwort fuer den Druckdialog")) << l.fehler;
}

}  // namespace
}  // namespace zebo::test
