// Running the active window and a program file: names, saving, the checks
// before a start, the engine's command line and its failure.
#include <gtest/gtest.h>

#include <memory>

#include "dienste/geteilter_speicher.h"
#include "dienste/menue_zustand.h"
#include "dienste/teile.h"
#include "tests/runs/lauf_umgebung.h"

namespace zebo::test {

using RechneFenster = LaufTest;

// Traced command line: "0" glued to the base folder with no '+', then the program, the result
// (A.zeb gives A.ERG), the frame handle, then 0, 1, 1, which makes seven '+'-separated fields. The
// file on disk has its header "#ZebP Test" rewritten as "#ZebP T *t", with the same ten
// characters.
TEST_F(RechneFenster, SpeichertStartetMitSiebenFeldernUndGibtBefehleFrei) {
    protokoll_engine();
    const int id = oeffne_programm("PROGS/A.zeb", {"#ZebP Test", "rechne"});
    ASSERT_GE(id, 0);
    tabelle().slots[id].geaendert = 1;
    // The shared word starts at 7, so reading back 0 shows the start cleared it.
    setze_zebomem_wort(7);
    bestaetige_namen();
    befehl(IDM_RECHNE);
    const std::string erwartet = "0" + basis_ordner() + "+" + pfad("PROGS/A.zeb") + "+" + pfad("PROGS/A.ERG") + "+" +
                                 std::to_string(rahmen_) + "+0+1+1";
    // aufruf waits up to five seconds for the script's file. The script writes aufruf.txt.neu and
    // then renames it, so a half-written line is never read.
    EXPECT_EQ(aufruf(), erwartet);
    // Saving in place before the start drops the window's change mark from 1 to 0.
    EXPECT_EQ(tabelle().slots[id].geaendert, 0);
    std::int32_t wort = -1;
    ASSERT_TRUE(lies_zebomem_wort(wort));
    EXPECT_EQ(wort, 0);
    // The file on disk carries the save mark; the window does not.
    EXPECT_EQ(lies_zeilen(pfad("PROGS/A.zeb"))[0], "#ZebP T *t");
    // After the start, the commands for loading the result and the last program are enabled, and
    // the run stays in the list of pending runs.
    EXPECT_TRUE(plattform::menue_ist_aktiv(rahmen_, IDM_LADE_ERGEBNIS));
    EXPECT_TRUE(plattform::menue_ist_aktiv(rahmen_, IDM_LETZT_PROG));
    EXPECT_TRUE(lauf_offen());
}

// F9 is an accelerator: it reaches the run command also while the command is
// disabled (a result or help window is active). Then nothing may start.
TEST_F(RechneFenster, F9BeiGesperrtemRechenbefehlStartetNichts) {
    protokoll_engine();
    const int id = oeffne_programm("PROGS/A.zeb", {"#ZebP Test", "rechne"});
    ASSERT_GE(id, 0);
    tabelle().slots[id].lauf_art = 1;  // as a result window: its activation disables the command
    // Disabling the command here does what activating a result window does, without switching
    // windows.
    lauf_befehl_aktivieren(false);
    ASSERT_FALSE(plattform::menue_ist_aktiv(rahmen_, IDM_RECHNE));
    // Comparing the dialog count before and after shows that the command reached no dialog at all.
    const std::size_t dialoge_vorher = kopflos::gezeigte_dialoge().size();
    befehl(IDM_RECHNE);
    EXPECT_EQ(kopflos::gezeigte_dialoge().size(), dialoge_vorher);  // no name dialog, no save, no start
    EXPECT_FALSE(lauf_offen());
}

// Compared with the plain program's ending "+0+1+1", ANSI mode and a "#KrzPrg" header turn fields
// 5 and 6 to 2 and 2, giving "+2+2+1". The command here is IDM_KNOPF_RECHNE, not IDM_RECHNE.
TEST_F(RechneFenster, AnsiModusUndKurzprogrammInDenFeldern5Und6) {
    protokoll_engine();
    einstellungen().ansi_modus = true;
    const int id = oeffne_programm("PROGS/K.zeb", {"#KrzPrg", "kurz"});
    ASSERT_GE(id, 0);
    bestaetige_namen();
    befehl(IDM_KNOPF_RECHNE);
    const std::string zeile = aufruf();
    EXPECT_NE(zeile.find("+2+2+1"), std::string::npos) << zeile;
}

TEST_F(RechneFenster, GleicheNamenHaltenVorDemStart) {
    protokoll_engine();
    ASSERT_GE(oeffne_programm("PROGS/A.zeb", {"#ZebP", "x"}), 0);
    // The result dialog gets the program's own path, so both names are equal.
    bestaetige_namen("", pfad("PROGS/A.zeb"));
    befehl(IDM_RECHNE);
    EXPECT_TRUE(box_gezeigt("Name von Zebo-Prog und Ergebnisdatei\nsind gleich\n\nDas ist unzulaessig - Abbruch"));
    EXPECT_FALSE(lauf_offen());
    // The pause gives a wrongly started script time to write aufruf.txt, so its absence shows that
    // the engine never ran.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(basis_ / "ZEBO_RSC" / "aufruf.txt"));
}

// The command line and the new file use B.zeb, but the window's change mark stays 1, unlike the
// save-in-place case where it drops to 0.
TEST_F(RechneFenster, UnterAnderemNamenGespeichertBleibtDasFensterGeaendert) {
    protokoll_engine();
    const int id = oeffne_programm("PROGS/A.zeb", {"#ZebP", "x"});
    tabelle().slots[id].geaendert = 1;
    bestaetige_namen(pfad("PROGS/B.zeb"));
    befehl(IDM_RECHNE);
    EXPECT_NE(aufruf().find(pfad("PROGS/B.zeb")), std::string::npos);
    EXPECT_TRUE(fs::exists(pfad("PROGS/B.zeb")));
    EXPECT_EQ(tabelle().slots[id].geaendert, 1);
}

// Two refusals with the same box: the program already belongs to a pending run with another result
// file, or its path lies under a folder named "c++". laeufe keeps only the pre-registered run, or
// stays empty.
TEST_F(RechneFenster, DateienEinesLaufendenLaufsOderPlusWerdenAbgelehnt) {
    protokoll_engine();
    struct fall {
        const char* programm;
        bool laufend;
    };
    // lauf_zuruecksetzen clears the pending runs, so each case counts its own.
    for (const fall c : {fall{"PROGS/A.zeb", true}, fall{"PROGS/c++/A.zeb", false}}) {
        lauf_zuruecksetzen();
        kopflos::boxen_leeren();
        const int id = oeffne_programm(c.programm, {"#ZebP", "x"});
        ASSERT_GE(id, 0);
        if (c.laufend) offener_lauf_mit(pfad(c.programm), pfad("PROGS/anders.ERG"));
        bestaetige_namen();
        befehl(IDM_RECHNE);
        EXPECT_TRUE(box_gezeigt("Programm wird nicht gerechnet")) << c.programm;
        EXPECT_EQ(lauf_zustand().laeufe.size(), c.laufend ? 1u : 0u);
    }
}

TEST_F(RechneFenster, GeschuetzterOrdnerFragtErneut) {
    protokoll_engine();
    ASSERT_GE(oeffne_programm("PROGS/A.zeb", {"#ZebP", "x"}), 0);
    // The two scripts answer two showings of the dialog in turn: the first picks a path in
    // ZEBO_MSK, and after the warning the second cancels.
    kopflos::skript_dialog(IDD_PROGRAMM_NAME, [this](plattform::hwnd dlg) {
        kopflos::tippe_text(dlg, IDC_PROGRAMM_PFAD, pfad("ZEBO_MSK/A.zeb"));
        kopflos::klicke(dlg, IDC_PROGRAMM_OK);
    });
    kopflos::skript_dialog(IDD_PROGRAMM_NAME, [](plattform::hwnd dlg) { kopflos::klicke(dlg, IDC_PROGRAMM_ABBRUCH); });
    befehl(IDM_RECHNE);
    EXPECT_TRUE(box_gezeigt(
        "Nicht in Verzeichnis ZEBO_MSK\noder ZEBO_BSP speichern\n\nDie dort vorhandenen Programm-\nMasken oder "
        "-Beispiele koennten\nueberschrieben werden"));
    // The refused path is never written, and the cancel ends the command without a run.
    EXPECT_FALSE(fs::exists(pfad("ZEBO_MSK/A.zeb")));
    EXPECT_FALSE(lauf_offen());
}

TEST_F(RechneFenster, FehlendeEngineMeldetUndLaesstDasProgrammGespeichert) {
    const int id = oeffne_programm("PROGS/A.zeb", {"#ZebP", "x"});
    tabelle().slots[id].geaendert = 1;
    bestaetige_namen();
    befehl(IDM_RECHNE);
    EXPECT_TRUE(box_gezeigt("Fehler beim Starten von\n" + pfad("ZEBO_RSC/QZEBOG.EXE")));
    EXPECT_EQ(tabelle().slots[id].geaendert, 0);
    EXPECT_TRUE(fs::exists(pfad("PROGS/A.zeb")));
    EXPECT_TRUE(lauf_offen());
    // The pending run does not block the next run of the same program.
    protokoll_engine();
    bestaetige_namen();
    befehl(IDM_RECHNE);
    EXPECT_FALSE(aufruf().empty());
}

// For a window in mask mode the suggested name is traced as ZEBO_MSK/M.msk becoming PROGS/M.ZEB,
// with upper-case extension. The text line above the name reads the mask wording.
TEST_F(RechneFenster, MaskenFensterSchlaegtOrdnerDesLetztenProgrammsVor) {
    protokoll_engine();
    const int id = oeffne_programm("ZEBO_MSK/M.msk", {"#MskPrg", "[ ]"});
    ASSERT_GE(id, 0);
    tabelle().slots[id].maskenmodus = 1;
    std::string vorschlag;
    kopflos::skript_dialog(IDD_PROGRAMM_NAME, [&](plattform::hwnd dlg) {
        // Both fields are read inside the script, before cancelling closes the dialog.
        vorschlag = kopflos::letzter_dialog(IDD_PROGRAMM_NAME)->elemente.at(IDC_PROGRAMM_PFAD).text;
        EXPECT_EQ(kopflos::letzter_dialog(IDD_PROGRAMM_NAME)->elemente.at(IDC_PROGRAMM_TEXT).text,
                  "Die Programm-Maske wird mit");
        kopflos::klicke(dlg, IDC_PROGRAMM_ABBRUCH);
    });
    befehl(IDM_RECHNE);
    EXPECT_EQ(vorschlag, pfad("PROGS/M.ZEB"));
}

// The text above the name in dialog 610 and the option boxes of a short
// program, by kind and mode of the window.
TEST_F(RechneFenster, DialogTextUndOptionenNachArtUndModus) {
    struct fall {
        const char* kopf;
        int maskenmodus, bsp_prog;
        const char* text;
        bool optionen;
    };
    // The header alone does not decide. "#ZebP" with maskenmodus 1 gets the mask wording, and
    // bsp_prog 1 gets the example wording. "#KrzPrg" gets the mask wording and calls the options
    // hook in either mode.
    const fall faelle[] = {
        {"#ZebP", 0, 0, "   Das Programm wird mit   ", false},
        {"#ZebP", 1, 0, "Die Programm-Maske wird mit", false},
        {"#MskPrg", 1, 0, "Die Programm-Maske wird mit", false},
        {"#BspPrg", 0, 1, "Das Beispielprogramm wird mit", false},
        {"#KrzPrg", 0, 0, "Die Programm-Maske wird mit", true},
        {"#KrzPrg", 1, 0, "Die Programm-Maske wird mit", true},
    };
    // The hook outlives a failed assertion: it writes into memory it shares.
    auto optionen_fuer_ptr = std::make_shared<int>(-1);
    int& optionen_fuer = *optionen_fuer_ptr;
    // A registered teil whose kurzprogramm_optionen hook records the window id it is called with;
    // per the table, only short programs call it.
    teil masken;
    masken.name = "masken-probe";
    masken.kurzprogramm_optionen = [optionen_fuer_ptr](int id) { *optionen_fuer_ptr = id; };
    melde_teil_an(std::move(masken));
    for (const fall& f : faelle) {
        const int id = oeffne_programm("PROGS/F.zeb", {f.kopf, "x"});
        ASSERT_GE(id, 0) << f.kopf;
        tabelle().slots[id].maskenmodus = f.maskenmodus;
        tabelle().slots[id].bsp_prog = f.bsp_prog;
        // Reset on each pass, so -1 means the hook was not called for this window.
        optionen_fuer = -1;
        std::string text;
        kopflos::skript_dialog(IDD_PROGRAMM_NAME, [&](plattform::hwnd dlg) {
            text = kopflos::letzter_dialog(IDD_PROGRAMM_NAME)->elemente.at(IDC_PROGRAMM_TEXT).text;
            kopflos::klicke(dlg, IDC_PROGRAMM_ABBRUCH);
        });
        befehl(IDM_RECHNE);
        EXPECT_EQ(text, f.text) << f.kopf << " " << f.maskenmodus;
        EXPECT_EQ(optionen_fuer, f.optionen ? id : -1) << f.kopf << " " << f.maskenmodus;
        // Each case reopens PROGS/F.zeb, so the window is closed with its change mark cleared
        // before the file is written again.
        tabelle().slots[id].geaendert = 0;
        close_window(id);
    }
    // Unregisters the probe so its hook does not reach later tests.
    melde_teil_ab("masken-probe");
}

using RechneDatei = LaufTest;

// Opening from disk suggests P.ERG for P.zeb and starts without saving, so the file's header stays
// "#ZebP" with no save mark.
TEST_F(RechneDatei, GewaehlteDateiWirdOhneSpeichernGerechnet) {
    protokoll_engine();
    schreibe_zeilen(basis_ / "PROGS/P.zeb", {"#ZebP", "x"});
    kopflos::skript_datei_dialog([this](plattform::datei_dialog_wahl& w) {
        EXPECT_EQ(w.titel, "ZEBO-Benutzerprog laden und rechnen");
        w.name = pfad("PROGS/P.zeb");
        return true;
    });
    bestaetige_namen();
    befehl(IDM_PROG_PLATTE_RECHNEN);
    EXPECT_NE(aufruf().find("+" + pfad("PROGS/P.zeb") + "+" + pfad("PROGS/P.ERG") + "+"), std::string::npos);
    EXPECT_EQ(lies_zeilen(pfad("PROGS/P.zeb"))[0], "#ZebP");
}

using Kalkulator = LaufTest;

TEST_F(Kalkulator, ModusErstMitDemFenster) {
    // Answering No to the question about the missing mask leaves neither calculator mode nor the
    // write lock set.
    kopflos::antworte(plattform::ID_NEIN);  // Kalkulat.Msk is missing: no window
    befehl(IDM_KALKULATOR);
    EXPECT_FALSE(lauf_zustand().kalkulator);
    EXPECT_FALSE(tabelle().schreibsperre);
    schreibe_zeilen(basis_ / "ZEBO_MSK/Kalkulat.Msk", {"#MskPrg Kalkulator", "[ 1+1 ]"});
    befehl(IDM_KALKULATOR);
    ASSERT_TRUE(lauf_zustand().kalkulator);
    const int id = lauf_zustand().kalkulator_fenster;
    // Once Kalkulat.Msk exists, the command opens a window with lauf_art 99. A second command is
    // refused with a message, and closing the window turns the mode off.
    EXPECT_EQ(tabelle().slots[id].lauf_art, 99);
    kopflos::boxen_leeren();
    befehl(IDM_KALKULATOR);
    EXPECT_EQ(kopflos::letzte_box_text(), "Es ist schon ein Kalkulator-Fenster vorhanden\nVerwenden Sie dieses");
    close_window(id);
    EXPECT_FALSE(lauf_zustand().kalkulator);
}

}  // namespace zebo::test
