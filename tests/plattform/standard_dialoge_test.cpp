// The headless file, font and colour dialogs: scripted answers, recorded requests.
#include <gtest/gtest.h>

#include "plattform/kopflos/kopflos.h"
#include "plattform/plattform.h"

using namespace plattform;

// Sets up the headless backend and a scripted answer; the recorded request keeps the fields as the
// caller passed them, before the script filled in name and filter_index.
TEST(StandardDialoge, DateiDialogWirdAufgezeichnetUndVomSkriptBeantwortet) {
    kopflos::installiere();
    kopflos::skript_datei_dialog([](datei_dialog_wahl& w) {
        w.name = "/tmp/a.zeb";
        w.filter_index = 2;
        return true;
    });
    datei_dialog_wahl w;
    w.titel = "Datei laden";
    w.filter = {{"Alle Dateien", "*.*"}, {"ZEBO-Programme", "*.zeb"}};
    EXPECT_TRUE(datei_dialog(0, w));
    EXPECT_EQ(w.name, "/tmp/a.zeb");
    EXPECT_EQ(w.filter_index, 2);
    ASSERT_EQ(kopflos::datei_dialoge().size(), 1u);
    EXPECT_EQ(kopflos::datei_dialoge()[0].titel, "Datei laden");
    EXPECT_EQ(kopflos::datei_dialoge()[0].name, "");  // recorded as asked

    datei_dialog_wahl ohne_skript;  // no script: cancelled
    EXPECT_FALSE(datei_dialog(0, ohne_skript));
}

// With no script the font and colour dialogs report a cancel; once scripted, the values the script
// sets come back to the caller.
TEST(StandardDialoge, SchriftUndFarbeOhneSkriptAbgebrochen) {
    kopflos::installiere();
    schrift_dialog_wahl s;
    farbe f{1, 2, 3};
    EXPECT_FALSE(schrift_dialog(0, s));
    EXPECT_FALSE(farb_dialog(0, f));
    kopflos::skript_schrift_dialog([](schrift_dialog_wahl& w) {
        w.name = "Courier New";
        w.punkte = 12;
        return true;
    });
    kopflos::skript_farb_dialog([](farbe& c) {
        c = farbe{0, 128, 128};
        return true;
    });
    EXPECT_TRUE(schrift_dialog(0, s));
    EXPECT_EQ(s.name, "Courier New");
    EXPECT_EQ(s.punkte, 12);
    EXPECT_TRUE(farb_dialog(0, f));
    EXPECT_EQ(f, (farbe{0, 128, 128}));
}
