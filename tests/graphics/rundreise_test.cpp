// Writer and reader agree: a graph of every chart type written in each mode
// reads back as the same graph, and the writer's text keeps to the rules
// the reader needs (values, strings, lines within L).
#include <gtest/gtest.h>

#include "graphics/format/grafik_dateien.h"
#include "graphics/format/grafik_schreiber.h"
#include "tests/graphics/beispiel_grafiken.h"
#include "tests/graphics/grafik_hilfen.h"

namespace zebo::grafik::test {

namespace {

// Reads what a mode wrote: modes 0, 2, 3 are found through their start line,
// mode 1 is a bare block.
grafik lies_geschrieben(const std::string& text, schreib_art art) {
    grafik g;
    if (art == schreib_art::einsetzen) {
        EXPECT_EQ(lies_blanken_block(text, g), lese_fehler::keiner);
    } else {
        const lese_ergebnis e = lies_grafik(zeilen_aus(text), 0, {}, g);
        EXPECT_TRUE(e.ok()) << e.meldung;
    }
    return g;
}

grafik rundreise(const grafik& g, schreib_art art, int laenge = 120) {
    // laenge is the line-length limit passed to datei_text; the default of 120 is used unless a
    // test asks for another.
    return lies_geschrieben(datei_text(g, art, laenge), art);
}

}  // namespace

TEST(Rundreise, JederTypInJedemModus) {
    for (int typ : alle_typen) {
        SCOPED_TRACE("Typ " + std::to_string(typ));
        const grafik urbild = beispiel(typ);
        // The first cycle goes through grafik_datei; the checks below compare field by field, so a
        // failure names the field that differs.
        const grafik g = rundreise(urbild, schreib_art::grafik_datei);
        // The first cycle keeps what the graph holds.
        EXPECT_EQ(g.kopf, urbild.kopf);
        EXPECT_EQ(g.werte, urbild.werte);
        EXPECT_EQ(g.werte2, urbild.werte2);
        EXPECT_EQ(g.titel, urbild.titel);
        EXPECT_EQ(g.spalten_namen, urbild.spalten_namen);
        EXPECT_EQ(g.zeilen_namen, urbild.zeilen_namen);
        EXPECT_EQ(g.optionen, urbild.optionen);
        EXPECT_EQ(g.gruppen, urbild.gruppen);
        EXPECT_EQ(g.kurven_parameter, urbild.kurven_parameter);
        EXPECT_EQ(g.system2, urbild.system2);
        EXPECT_EQ(g.punkt_liste1, urbild.punkt_liste1);
        EXPECT_EQ(g.punkt_liste2, urbild.punkt_liste2);
        EXPECT_EQ(g.beschriftung, urbild.beschriftung);
        EXPECT_EQ(g.zusatz_objekte, urbild.zusatz_objekte);
        EXPECT_EQ(g.freie_texte, urbild.freie_texte);
        EXPECT_EQ(g.pfeile, urbild.pfeile);
        EXPECT_EQ(g.auswahl, urbild.auswahl);
        EXPECT_EQ(g.schrift, urbild.schrift);
        // Once a graph has been through one cycle, writing it again in any of these modes must
        // read back exactly equal.
        for (schreib_art art : {schreib_art::grafik_datei, schreib_art::pfad_diagramm, schreib_art::mit_ladungsmatrix})
            EXPECT_EQ(rundreise(g, art), g) << static_cast<int>(art);
        // Into a result window the labels of kind 5 come back not placed.
        grafik erwartet = g;
        // A label record of kind 5 that is placed comes back as an empty record.
        for (auto& b : erwartet.beschriftung)
            if (b[satz_art] == 5 && b[satz_platziert] != 0) b = beschriftungs_satz{};
        EXPECT_EQ(rundreise(g, schreib_art::einsetzen), erwartet);
    }
}

TEST(Rundreise, OptionenZahlUndAnsichtKommenAls96Und1Zurueck) {
    grafik g = beispiel(6);
    // optionen_zahl 3 and ansicht_da 0 are not written as they stand: they come back as 96 and 1.
    g.kopf.optionen_zahl = 3;
    g.kopf.ansicht_da = 0;
    const grafik zurueck = rundreise(g, schreib_art::grafik_datei);
    EXPECT_EQ(zurueck.kopf.optionen_zahl, 96);
    EXPECT_EQ(zurueck.kopf.ansicht_da, 1);
    EXPECT_EQ(g.kopf.optionen_zahl, 3);  // the graph's own fields stay
}

TEST(Rundreise, GrosseUndFehlendeWerteUeberleben) {
    grafik g = beispiel(2);
    // −1e37 is the missing marker, and −5e40 lies beyond it, so both come back missing.
    g.werte[0] = {1e20, -1e37, -5e40};
    // 1e-20 falls below the zero threshold; a 15-digit integer and 2.5e15 must survive exactly.
    g.werte[2] = {1e-20, 123456789012345.0, 2.5e15};
    const grafik zurueck = rundreise(g, schreib_art::grafik_datei);
    EXPECT_EQ(zurueck.werte[0][0], 1e20);
    EXPECT_TRUE(ist_fehlend(zurueck.werte[0][1]));
    EXPECT_TRUE(ist_fehlend(zurueck.werte[0][2]));
    EXPECT_EQ(zurueck.werte[2][0], 0);  // below the zero threshold
    EXPECT_EQ(zurueck.werte[2][1], 123456789012345.0);
    EXPECT_EQ(zurueck.werte[2][2], 2.5e15);
    EXPECT_EQ(zurueck.werte[3], g.werte[3]);  // nothing shifted
}

TEST(Rundreise, ZahlenformatDerWertematrix) {
    const std::pair<double, const char*> faelle[] = {
        {3.14159, "3.1416"}, {2.5, "2.5"},        {100, "100"},          {-7, "-7"},
        {0.000123456, "0.0001235"}, {0.5, "0.5"}, {1e-15, "0"},          {-1e38, "-1e37"},
        {1e20, "1e+20"},     {-0.00001, "-0.00001"}, {0.99999, "1"}, {-2e-14, "0"},
    };
    // Four decimals at most (3.14159 → 3.1416); small values keep four significant digits
    // (0.000123456 → 0.0001235); 0.99999 rounds to 1; tiny values give 0; anything below −1e37
    // becomes −1e37; large values use exponent form.
    for (const auto& [w, text] : faelle) EXPECT_EQ(matrix_zahl(w), text) << w;
}

TEST(Rundreise, TexteDieDerLeserNichtLesenKoennteWerdenLesbarGeschrieben) {
    grafik g = beispiel(7);
    // Double quotes inside a string are written as apostrophes.
    g.titel[0] = "Er sagte \"ja\"";
    // A leading # is written with a space before it, which the reader keeps.
    g.titel[1] = "#3 der Liste";
    // An empty name comes back as one space.
    g.spalten_namen[0] = "";
    g.spalten_namen[1] = std::string(80, 'n');
    // 80 characters starting with # gain the leading space and lose their last z, so " #" plus 78
    // z again has 80 characters.
    g.zeilen_namen[0] = "#" + std::string(79, 'z');
    // A line break inside a text becomes a space.
    g.freie_texte[0].text = "Zeile\neins";
    g.freie_texte[1].text = "\x93zitiert\x94";  // typographic quotes: their OEM best fit is '"'
    g.schrift[2].name = "Sch\x94n";
    const grafik zurueck = rundreise(g, schreib_art::grafik_datei);
    EXPECT_EQ(zurueck.titel[0], "Er sagte 'ja'");
    EXPECT_EQ(zurueck.titel[1], " #3 der Liste");
    EXPECT_EQ(zurueck.spalten_namen[0], " ");
    EXPECT_EQ(zurueck.spalten_namen[1], g.spalten_namen[1]);
    EXPECT_EQ(zurueck.zeilen_namen[0], " #" + std::string(78, 'z'));
    EXPECT_EQ(zurueck.freie_texte[0].text, "Zeile eins");
    EXPECT_EQ(zurueck.freie_texte[1].text, "'zitiert'");
    EXPECT_EQ(zurueck.schrift[2].name, "Sch'n");
    EXPECT_EQ(zurueck.werte, g.werte);  // the fields after them did not shift
    EXPECT_EQ(zurueck.schrift[3], g.schrift[3]);
}

TEST(Rundreise, ZeilenBleibenInnerhalbDerZeilenlaenge) {
    grafik g = beispiel(6);
    // 60 × 60 values of −12345.6789, six-digit negatives and values of 4000000000 make the text
    // long enough to need wrapping.
    g.kopf.zeilen_zahl = 60;
    g.kopf.spalten_zahl = 60;
    g.werte.assign(60, std::vector<double>(60, -12345.6789));
    g.spalten_namen.assign(60, "Spalte");
    g.zeilen_namen.assign(60, "Zeile");
    g.punkt_liste1.assign(3600, -123456);
    g.punkt_liste2.assign(3600, 4000000000u);
    g.beschriftung.assign(static_cast<std::size_t>(groessen_von(g.kopf).beschriftungen), beschriftungs_satz{});
    g.beschriftung[5] = {-100000, 200000, 3, 4, 5, 6, 1, 8, 9, 10, 11, 12};
    g.optionen[option_3d_schrift] = 1;
    g.zusatz_objekte.assign(static_cast<std::size_t>(groessen_von(g.kopf).objekte), objekt_satz{});
    g.zusatz_objekte[1].fill(-999999);
    // With L = 3 nearly every line can hold only one token.
    for (int laenge : {3, 40, 80, 120}) {
        const std::string text = datei_text(g, schreib_art::einsetzen, laenge);
        // Only a single token longer than L (a number, a quoted string) passes it.
        for (const std::string& z : zerlege_in_zeilen(text)) {
            // A line is one quoted string when it starts with a quote and its only other quote is
            // its last character; such a line, like a line without any space, is a single token
            // and may pass L.
            const bool ein_text = z.size() >= 2 && z.front() == '"' && z.find('"', 1) == z.size() - 1;
            if (z.find(' ') != std::string::npos && !ein_text)
                EXPECT_LE(z.size(), static_cast<std::size_t>(laenge)) << z;
        }
        grafik zurueck;
        // Whatever L the wrapping used, the text must read back with the same values and objects.
        ASSERT_EQ(lies_blanken_block(text, zurueck), lese_fehler::keiner);
        EXPECT_EQ(zurueck.werte, g.werte);
        EXPECT_EQ(zurueck.zusatz_objekte, g.zusatz_objekte);
    }
}

TEST(Rundreise, PfeileOhneFreieTexte) {
    grafik g = beispiel(0);
    // Arrows must survive even when the free-text section before them is empty.
    g.freie_texte.clear();
    const grafik zurueck = rundreise(g, schreib_art::grafik_datei);
    EXPECT_EQ(zurueck.pfeile, g.pfeile);
    EXPECT_TRUE(zurueck.freie_texte.empty());
}

TEST(Rundreise, YSpalteWirdNurEinmalGetauscht) {
    for (int typ : {11, 12}) {
        grafik g = beispiel(typ);
        g.kopf.y_spalte = 1;
        const std::string text = datei_text(g, schreib_art::grafik_datei, 120);
        const grafik einmal = lies_geschrieben(text, schreib_art::grafik_datei);
        // The reader swaps the first column with column 1 for type 11 and with column 2 for type
        // 12, then stores the 1-based position in y_spalte.
        const std::size_t ziel = typ == 11 ? 1 : 2;
        for (std::size_t i = 0; i < g.werte.size(); ++i) {
            EXPECT_EQ(einmal.werte[i][ziel], g.werte[i][0]);
            EXPECT_EQ(einmal.werte[i][0], g.werte[i][ziel]);
        }
        EXPECT_EQ(einmal.spalten_namen[ziel], "Var1");
        EXPECT_EQ(einmal.kopf.y_spalte, static_cast<int>(ziel) + 1);
        if (typ == 11) EXPECT_EQ(einmal.werte2, einmal.werte);  // the copy takes part in the swap
        // A second cycle must match the first, so the swap is not repeated on a graph that was
        // already swapped.
        EXPECT_EQ(rundreise(einmal, schreib_art::grafik_datei), einmal);
    }
}

TEST(Rundreise, TransponierteGrafikSchreibtDieSatzzahlIhresKopfes) {
    // Type 2 can be transposed only because vertauscht is set: afterwards the
    // row-name capacity, and with it the number of label records, changes.
    std::string block = "4711 2 0 0 0 5 2 0 1 0 0 0 0 0 1 0 0 1 0\n";
    for (int i = 0; i < 10; ++i) block += std::to_string(i) + " ";
    block += "\n";
    for (int i = 0; i < 10; ++i) block += "0.5 ";  // werte2
    block += "\n";
    for (int i = 0; i < 20; ++i) block += "0 ";    // the per-point lists
    // The label count is worked out from the untransposed header; every record value is 0 except
    // the last, which is 1.
    const grafik_groessen vorher = groessen_von({2, 0, 0, 0, 5, 2, 0, 1});
    for (std::int64_t i = 0; i < vorher.beschriftungen; ++i) block += i == vorher.beschriftungen - 1 ? "1 " : "0 ";
    block += "\n7 7 7 7 7 7 1 7 7 7 7 7\n-1 -1 0 0 0 0 0 \" \" \" \" \" \" \" \"\n";
    grafik g;
    ASSERT_EQ(lies_blanken_block(block, g), lese_fehler::keiner);
    EXPECT_EQ(g.kopf.zeilen_zahl, 2);
    EXPECT_EQ(g.kopf.spalten_zahl, 5);
    // The value 7 is row 3, column 1 of the 5 × 2 matrix, i.e. the 8th number written (3 · 2 + 1 =
    // 7, counting from 0), and after transposing it sits at row 1, column 3.
    EXPECT_EQ(g.werte[1][3], 7);     // was row 3, column 1
    EXPECT_EQ(g.werte2.size(), 2u);  // transposed with the values
    EXPECT_LT(groessen_von(g.kopf).beschriftungen, vorher.beschriftungen);
    const grafik zurueck = rundreise(g, schreib_art::grafik_datei);
    EXPECT_EQ(zurueck.werte, g.werte);
    EXPECT_EQ(zurueck.werte2, g.werte2);
    // The writer takes the label count from the transposed header, so the record count matches
    // what the reader expects.
    EXPECT_EQ(zurueck.beschriftung.size(), static_cast<std::size_t>(groessen_von(zurueck.kopf).beschriftungen));
    EXPECT_EQ(zurueck.schrift, g.schrift);  // everything after the records read in place
}

TEST(Rundreise, Idempotent) {
    // Values with more decimals than the format keeps settle after one cycle.
    grafik g = beispiel(6);
    // 1/3, 2/3 and 0.000123456789 carry more digits than the format keeps.
    g.werte[0] = {1.0 / 3, 2.0 / 3, 0.000123456789};
    // The first cycle rounds the values, so texts written after one and after two cycles must be
    // identical.
    const std::string einmal = datei_text(rundreise(g, schreib_art::einsetzen), schreib_art::einsetzen, 120);
    const std::string zweimal =
        datei_text(lies_geschrieben(einmal, schreib_art::einsetzen), schreib_art::einsetzen, 120);
    EXPECT_EQ(einmal, zweimal);
}

}  // namespace zebo::grafik::test
