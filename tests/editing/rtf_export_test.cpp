// RTF export: the file's form, the characters as a reader sees them, the
// lines a reader is not meant to see, and the command with its dialog,
// questions and failures.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "editing/rtf_export.h"
#include "editing/rtf_text.h"
#include "tests/editing/export_umgebung.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::test {
namespace {

using namespace plattform;
namespace fs = std::filesystem;

// All helpers (oeffne, befehl, waehle_datei, lies_datei, TempOrdner, zeilen_von) come from
// ExportUmgebung.
class RtfExport : public ExportUmgebung {};

// The bytes are escaped and appended to an empty string. ansi selects whether the bytes are read
// as ANSI text or as OEM text, as the cases below show.
std::string rtf_text(std::string_view bytes, bool ansi) {
    std::string s;
    editieren::haenge_rtf_text_an(s, bytes, ansi);
    return s;
}

// Four header lines declare code page 1252 and two fonts with a fallback, then select f0 and open
// a font-size group. Each text line gets its own "\par " prefix, so an empty line becomes "\par ".
// A final "\par }}" closes the size group and the document.
TEST_F(RtfExport, JedeTextzeileBeginntMitParUndDieLetzteIstParMitZweiKlammern) {
    oeffne({"ZEBO-Programm", "  LIES DATEN", "", "ENDE"});
    const std::vector<std::string> z = zeilen_von(editieren::rtf_von_bereich(id, 0, letzte_zeile_von(id)));
    const std::vector<std::string> erwartet{
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl",
        "{\\f0\\fmodern\\fprq1\\fcharset0 Courier New{\\*\\falt DejaVu Sans Mono};}",
        "{\\f1\\fmodern\\fprq1\\fcharset0 MS LineDraw{\\*\\falt DejaVu Sans Mono};}}",
        "\\f0{\\fs18",
        "\\par ZEBO-Programm",
        "\\par   LIES DATEN",
        "\\par ",
        "\\par ENDE",
        "\\par }}",
    };
    EXPECT_EQ(z, erwartet);
}

// Each character as the reader must see what the window shows.
TEST_F(RtfExport, ZeichenWerdenSoGeschriebenDassDerLeserSieWieImFensterZeigt) {
    struct fall {
        std::string bytes;
        bool ansi;
        std::string rtf;
    };
    const std::vector<fall> faelle{
        {"C:\\PROGS\\A.ZEB {x}", false, "C:\\\\PROGS\\\\A.ZEB \\{x\\}"},
        {oem("Größe äöüÄÖÜ"), false, "Gr\\'f6\\'dfe \\'e4\\'f6\\'fc\\'c4\\'d6\\'dc"},
        {utf8_nach_ansi("Größe"), true, "Gr\\'f6\\'dfe"},
        {utf8_nach_ansi("5 €"), true, "5 \\'80"},
        // Box drawing and letters 1252 lacks: \uN with a stand-in, and an
        // empty group before plain text behind it.
        {oem("┌─┐"), false, "\\u9484?\\u9472?\\u9488?{}"},
        {oem("│ab│"), false, "\\u9474?{}ab\\u9474?{}"},
        {oem("ı"), false, "\\u305?{}"},
        {"a\tb", false, "a\\tab b"},
        {std::string("a\0b", 3), false, "a b"},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.rtf);
        EXPECT_EQ(rtf_text(f.bytes, f.ansi), f.rtf);
    }
}

// A result with a graph, its button and data, a page break and a picture:
// the reader gets the text and the hint for the picture only.
TEST_F(RtfExport, InterneZeilenGrafikenUndBilderWerdenAusgelassen) {
    // This builds a graph-button line of 52 blanks with "Grafik  1" at columns 35-43, the marker
    // at column 50 and the digit 1 at column 51.
    const std::string m(1, '\xf6');  // the shading marker (OEM)
    const std::string knopf(1, '\x9d');
    std::string grafik_knopf(52, ' ');
    grafik_knopf.replace(35, 9, "Grafik  1");
    grafik_knopf[50] = m[0];
    grafik_knopf[51] = '1';
    oeffne({
        "Ergebnis",
        grafik_knopf,
        "?1",
        "  (Bild der Grafik)",
        "?2",
        m + "Grafik   1",
        m + "1-",
        "1 2 3",
        m + "2-",
        m + "Seitenumbruch",
        "  " + knopf + "00@ karte.bmp",
        "     (Platz fuer das Bild)",
        "  @2",
        "Ende",
    });
    const std::vector<std::string> z = zeilen_von(editieren::rtf_von_bereich(id, 0, letzte_zeile_von(id)));
    // The four header lines are dropped. The graph button, the "?1"..."?2" picture block, the
    // marker lines with graph data and the page break, and the picture block from the knopf line
    // to "@2" are all missing. The picture block is replaced by six hint lines that name its file.
    const std::vector<std::string> text(z.begin() + 4, z.end());
    const std::vector<std::string> erwartet{
        "\\par Ergebnis",
        "\\par ------->  Hinweis f\\'fcr den Benutzer:",
        "\\par ------->  Grafik \"karte.bmp\" hier in Word-Dokument einf\\'fcgen",
        "\\par ------->  Klicken Sie dazu im Men\\'fc von Word auf \"Einf\\'fcgen/Grafik/Aus Datei...\"",
        "\\par ------->  und laden dann \".../Zebo--/Zebo_Rsc/DiBitmap/karte.bmp\"",
        "\\par ------->  Setzen Sie zuvor den Cursor hinter diesen Hinweis-Text",
        "\\par ------->  Nach dem Einf\\'fcgen l\\'f6schen Sie diesen Hinweis-Text wieder",
        "\\par Ende",
        "\\par }}",
    };
    EXPECT_EQ(text, erwartet);
}

// A name without an extension gets ".rtf" added, and "bericht.doc" is kept as it is. Both exports
// run through the file dialog.
TEST_F(RtfExport, BerichtWirdBerichtRtfUndBerichtDocBleibt) {
    const TempOrdner ordner;
    oeffne({"Zeile 1", "Zeile 2"}, ordner.datei("text.zeb"));
    for (const std::string name : {"bericht", "bericht.doc"}) {
        SCOPED_TRACE(name);
        waehle_datei(ordner.datei(name));
        befehl(IDM_RTF_ALLES);
    }
    EXPECT_TRUE(fs::exists(ordner.datei("bericht.rtf")));
    EXPECT_TRUE(fs::exists(ordner.datei("bericht.doc")));
    EXPECT_FALSE(fs::exists(ordner.datei("bericht")));
    EXPECT_EQ(lies_datei(ordner.datei("bericht.doc")), editieren::rtf_von_bereich(id, 0, 1));
    ASSERT_FALSE(kopflos::datei_dialoge().empty());
    EXPECT_EQ(kopflos::datei_dialoge().back().titel, "Text im rtf-Format speichern");
    ASSERT_FALSE(kopflos::boxen().empty());
    // rfind with position 0 tests only the prefix: an explanation box comes before the file
    // dialog.
    EXPECT_EQ(kopflos::boxen().front().text.rfind("Nachfolgend wird Ihnen die Datei-Auswahlbox präsentiert,\n", 0), 0u);
    // Only the two exported files are in the folder.
    EXPECT_EQ(ordner.anzahl(), 2u);  // no temporary file stays
}

TEST_F(RtfExport, BlockUndTextrechteckExportierenNurIhrenTeil) {
    const TempOrdner ordner;
    oeffne({"aaaa", "bbbbbbbb", "cccccccc", "dddd"}, ordner.datei("t.zeb"));
    markierungen().block = {id, 1, 2};
    waehle_datei(ordner.datei("block"));
    befehl(IDM_RTF_BLOCK);
    EXPECT_EQ(kopflos::datei_dialoge().back().titel, "Textblock im rtf-Format speichern");
    const auto block = zeilen_von(lies_datei(ordner.datei("block.rtf")));
    EXPECT_EQ(std::vector<std::string>(block.begin() + 4, block.end()),
              (std::vector<std::string>{"\\par bbbbbbbb", "\\par cccccccc", "\\par }}"}));
    markierungen().rechteck = {id, 0, 3, 2, 5};
    waehle_datei(ordner.datei("rechteck"));
    befehl(IDM_RTF_RECHTECK_2);
    const auto rechteck = zeilen_von(lies_datei(ordner.datei("rechteck.rtf")));
    EXPECT_EQ(std::vector<std::string>(rechteck.begin() + 4, rechteck.end()),
              (std::vector<std::string>{"\\par aa", "\\par bbbb", "\\par cccc", "\\par dd", "\\par }}"}));
}

TEST_F(RtfExport, OhneBlockOderNameOderMitNeinZumUeberschreibenEntstehtNichts) {
    const TempOrdner ordner;
    oeffne({"Text"}, ordner.datei("t.zeb"));
    // Without a block, the command stops with a message before any file dialog opens.
    befehl(IDM_RTF_BLOCK);
    EXPECT_EQ(kopflos::letzte_box_text(), "Kein Block vorhanden");
    EXPECT_TRUE(kopflos::datei_dialoge().empty());
    // No file was chosen, so the dialog ends without a name and nothing is written.
    befehl(IDM_RTF_ALLES);  // the dialog cancelled
    EXPECT_EQ(ordner.anzahl(), 0u);
    { std::ofstream(ordner.datei("alt.rtf")) << "alt"; }
    waehle_datei(ordner.datei("alt.rtf"));
    // The queued answers go in order: OK for the explanation box, then No to the overwrite
    // question, which keeps the old content.
    kopflos::antworte(ID_OK);
    kopflos::antworte(ID_NEIN);
    befehl(IDM_RTF_ALLES);
    EXPECT_EQ(kopflos::letzte_box_text(), "Datei existiert schon\nSoll sie überschrieben werden");
    EXPECT_EQ(lies_datei(ordner.datei("alt.rtf")), "alt");
    waehle_datei(ordner.datei("alt.rtf"));
    // With no answer queued, the overwrite question takes its default and the file is replaced.
    befehl(IDM_RTF_ALLES);  // Yes by default
    EXPECT_EQ(lies_datei(ordner.datei("alt.rtf")), editieren::rtf_von_bereich(id, 0, 0));
}

TEST_F(RtfExport, NichtVorhandenerOrdnerWirdGemeldet) {
    const TempOrdner ordner;
    oeffne({"Text"}, ordner.datei("t.zeb"));
    waehle_datei(ordner.datei("fehlt/bericht"));
    befehl(IDM_RTF_ALLES);
    // The message shows the path with ".rtf" already added.
    EXPECT_EQ(kopflos::letzte_box_text(), "Datei kann nicht geöffnet werden\n\n" + ordner.datei("fehlt/bericht.rtf") +
                                              "\n\nVielleicht nicht vorhandenes Verzeichnis angegeben"
                                              "\nDatei nicht gespeichert");
    // The missing folder is not created.
    EXPECT_FALSE(fs::exists(ordner.datei("fehlt")));
}

// A file-size limit makes the writes fail as a full disk would: the message,
// no half file, and an old file of that name keeps its text.
TEST_F(RtfExport, SchreibfehlerLaesstKeineHalbeDateiUndDieAlteBleibt) {
    const TempOrdner ordner;
    // 3000 lines of 100 characters make output far larger than the 4096-byte limit, so the writes
    // must fail.
    std::vector<std::string> text(3000, std::string(100, 'x'));
    oeffne(text, ordner.datei("t.zeb"));
    { std::ofstream(ordner.datei("voll.rtf")) << "alter Inhalt"; }
    waehle_datei(ordner.datei("voll.rtf"));
    rlimit alt{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
    // SIGXFSZ would by default end the process when the size limit is passed. Ignoring it makes
    // the write return an error instead.
    const auto alter_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit klein = alt;
    klein.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
    befehl(IDM_RTF_ALLES);
    ::setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, alter_handler);
    EXPECT_EQ(kopflos::letzte_box_text(),
              "Datei kann nicht gespeichert werden\nVielleicht kein Platz mehr auf Speichermedium");
    EXPECT_EQ(lies_datei(ordner.datei("voll.rtf")), "alter Inhalt");
    // The failed write leaves neither a partial file nor a temporary file, and "voll.rtf" keeps
    // its old text.
    EXPECT_EQ(ordner.anzahl(), 1u);  // voll.rtf and no temporary file
}

TEST_F(RtfExport, GrafikenWerdenErfragtUndOhneSieExportiert) {
    const TempOrdner ordner;
    oeffne({"a", "?1", "bild", "?2", "b"}, ordner.datei("t.zeb"));
    waehle_datei(ordner.datei("g"));
    // OK goes to the explanation box and Yes to the graphics question, in the order the boxes
    // appear.
    kopflos::antworte(ID_OK);
    kopflos::antworte(ID_JA);
    befehl(IDM_RTF_ALLES);
    EXPECT_EQ(kopflos::letzte_box_text(), "Der Text enthält Grafiken\nSollen diese auch exportiert werden ?");
    const auto z = zeilen_von(lies_datei(ordner.datei("g.rtf")));
    // The lines from "?1" to "?2" are missing from the file.
    EXPECT_EQ(std::vector<std::string>(z.begin() + 4, z.end()),
              (std::vector<std::string>{"\\par a", "\\par b", "\\par }}"}));
}

}  // namespace
}  // namespace zebo::test
