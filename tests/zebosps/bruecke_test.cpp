// zebo's side of the converter: menu items 212 and 213 with a stand-in
// converter (a small script that writes the block as the converter does).
#include "converter/zebo_seite/konverter_bruecke.h"

#include <fstream>

#include "converter/spss_block.h"
#include "plattform/os.h"
#include "resources/befehle.h"
#include "shell/rahmen.h"
#include "tests/shell/rahmen_umgebung.h"

namespace zebo::test {
namespace {

// The block holds the start content until the converter answers: a path ending in ".ZEB" or ".zeb"
// means a program to load, "x0x" at the start means cancelled, and an unchanged start path means
// no answer; import mode instead answers "zebo", "SPSS" or a path.
TEST(Rueckmeldung, WhatTheBlockMeansAfterTheConverter) {
    const std::string start = "/home/u/zebo";
    struct fall {
        int modus;
        std::optional<std::string> inhalt;
        const char* programm;  // nullptr: nothing to load
        const char* meldung;
    };
    const fall faelle[] = {
        {modus_zebosps, "/d/umfrage.ZEB", "/d/umfrage.ZEB", nullptr},
        {modus_zebosps, "/d/umfrage.zeb", "/d/umfrage.zeb", nullptr},
        {modus_zebosps, "x0x", nullptr, text_abgebrochen},
        {modus_zebosps, "x0xirgendwas.ZEB", nullptr, text_abgebrochen},  // only the first three count
        {modus_zebosps, start, nullptr, text_abgebrochen},                // the converter never answered
        {modus_zebosps, "/d/umfrage.txt", nullptr, text_abgebrochen},
        {modus_zebosps, std::nullopt, nullptr, text_abgebrochen},         // a block without NUL
        {modus_import, "zebo", nullptr, text_nichts_getan},
        {modus_import, "SPSS", nullptr, text_exportiert},
        {modus_import, "/d/import.zeb", "/d/import.zeb", nullptr},
        {modus_import, std::nullopt, nullptr, text_nichts_getan},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.inhalt.value_or("<ohne NUL>"));
        // The start content passed in is the start folder for the converter and "zebo" for import,
        // which is how an unchanged block is recognised.
        const rueckmeldung r = werte_block_aus(f.modus, f.inhalt, f.modus == modus_zebosps ? start : "zebo");
        EXPECT_EQ(r.programm.has_value(), f.programm != nullptr);
        if (f.programm) {
            EXPECT_EQ(*r.programm, f.programm);
        }
        // Compares as strings so that a null message and an expected text can be checked with one
        // line.
        EXPECT_EQ(r.meldung == nullptr ? std::string() : r.meldung, f.meldung == nullptr ? std::string() : f.meldung);
    }
}

class BrueckeTest : public RahmenTest {
protected:
    void SetUp() override {
        RahmenTest::SetUp();
        // A block name with the process id keeps test processes that run at the same time apart;
        // TearDown removes the block and restores the usual name.
        zebosps::block_name() = "/ZEBOSPSS-bruecke-" + std::to_string(::getpid());
        fs::create_directories(basis_ / "Zebo_sps");
    }
    void TearDown() override {
        plattform::geteilter_speicher s;
        if (s.oeffne(zebosps::block_name(), zebosps::block_groesse)) s.entferne();
        zebosps::block_name() = "/ZEBOSPSS";
        RahmenTest::TearDown();
    }

    // A stand-in for the converter: waits a little, then writes `antwort`
    // (or nothing) into the block, as zebosps does at its exit.
    void stand_in(const std::string& name, const std::optional<std::string>& antwort) {
        const fs::path datei = basis_ / "Zebo_sps" / name;
        std::string skript = "#!/bin/sh\nsleep 0.2\n";
        if (antwort)
            skript += "printf '%s\\000' '" + *antwort + "' | dd of=/dev/shm" +
                      plattform::speicher_name(zebosps::block_name()) + " conv=notrunc status=none\n";
        std::ofstream(datei, std::ios::binary) << skript;
        // owner_all makes the script executable, so the bridge can start it as a program.
        fs::permissions(datei, fs::perms::owner_all);
    }
    // Counts the "Weiter" boxes shown while waiting for the converter.
    int weiter_boxen() const {
        int n = 0;
        for (const auto& b : kopflos::boxen()) n += b.text == text_weiter;
        return n;
    }
};

// The block names "umfrage.ZEB" while the file on disk is "umfrage.zeb", and the window opens
// under the ".zeb" name with the run menu item and the toolbar button enabled.
TEST_F(BrueckeTest, TheConvertedProgramOpensReadyToRun) {
    schreibe_zeilen(basis_ / "PROGS" / "umfrage.zeb", {"#ZebPrg", "VEREINBARE", "  Variable = 4;"});
    // The converter writes ".ZEB"; on disk the name ends in ".zeb".
    stand_in("Zebosps.exe", (basis_ / "PROGS" / "umfrage.ZEB").string());
    starte();
    kopflos::boxen_leeren();
    befehl(IDM_SPSS_EXCEL_NACH_ZEBO);
    // "Weiter" comes again while the converter still runs with the start content in the block.
    EXPECT_GE(weiter_boxen(), 1);
    EXPECT_EQ(kopflos::boxen().back().text, text_rechnen_sie);
    EXPECT_EQ(kopflos::boxen().back().titel, "ZEBO");
    ASSERT_EQ(tabelle().offene_fenster, 1);
    EXPECT_EQ(tabelle().slots[0].dateiname, (basis_ / "PROGS" / "umfrage.zeb").string());
    EXPECT_TRUE(plattform::menue_ist_aktiv(rahmen_, IDM_RECHNE));
    EXPECT_TRUE(plattform::leiste_knopf_ist_aktiv(rahmen_, IDM_KNOPF_RECHNE));
}

// The script ends without writing, so the block keeps the start path and the result counts as
// cancelled, with no window opened.
TEST_F(BrueckeTest, AConverterThatEndsWithoutAnswerCountsAsCancelled) {
    stand_in("Zebosps.exe", std::nullopt);
    starte();
    kopflos::boxen_leeren();
    befehl(IDM_SPSS_EXCEL_NACH_ZEBO);
    EXPECT_GE(weiter_boxen(), 1);
    EXPECT_EQ(kopflos::letzte_box_text(), text_abgebrochen);
    EXPECT_EQ(tabelle().offene_fenster, 0);
}

// Import answering "SPSS" gives the export text; with Import.exe removed the frame owns the box
// saying it is missing; no Zebosps.exe exists here, so item 212 shows only its missing-program
// box.
TEST_F(BrueckeTest, ImportAnswersAndMissingPrograms) {
    stand_in("Import.exe", std::string("SPSS"));
    starte();
    kopflos::boxen_leeren();
    befehl(IDM_SPSS_IMPORT_EXPORT);
    EXPECT_EQ(kopflos::letzte_box_text(), text_exportiert);

    fs::remove(basis_ / "Zebo_sps" / "Import.exe");
    kopflos::boxen_leeren();
    befehl(IDM_SPSS_IMPORT_EXPORT);
    ASSERT_GE(kopflos::boxen().size(), 1u);
    EXPECT_EQ(kopflos::boxen()[0].text, text_import_fehlt);
    EXPECT_EQ(kopflos::boxen()[0].besitzer, rahmen_);

    kopflos::boxen_leeren();
    befehl(IDM_SPSS_EXCEL_NACH_ZEBO);
    EXPECT_EQ(box_texte(), std::vector<std::string>{text_zebosps_fehlt});
    EXPECT_EQ(tabelle().offene_fenster, 0);
}

}  // namespace
}  // namespace zebo::test
