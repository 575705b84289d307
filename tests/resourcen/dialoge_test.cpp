// Dialog templates: control ids, the fixed texts and a sane geometry.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "resources/resourcen.h"

namespace {

using plattform::steuer_art;
using plattform::steuerelement;

// Linear search that returns the first element with this id, or nullptr if there is none. Callers
// that dereference the result without a check rely on the id being present.
const steuerelement* finde(const plattform::dialog_vorlage& d, int id) {
    for (const auto& e : d.elemente)
        if (e.id == id) return &e;
    return nullptr;
}

// Same search, but by exact text, so leading and trailing spaces and the dot padding must match.
const steuerelement* finde_text(const plattform::dialog_vorlage& d, const std::string& text) {
    for (const auto& e : d.elemente)
        if (e.text == text) return &e;
    return nullptr;
}

// One dialog to check: its id, its expected title and the control ids that must be present.
struct dialog_fall {
    int id;
    std::string titel;
    std::vector<int> steuer_ids;
};

class DialogVorlagen : public ::testing::TestWithParam<dialog_fall> {};

TEST_P(DialogVorlagen, HatTitelSteuerIdsUndPasstInDenRahmen) {
    const auto& fall = GetParam();
    const auto* d = zebo::res::dialog(fall.id);
    // ASSERT ends the case before the null pointer could be dereferenced below.
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->id, fall.id);
    EXPECT_EQ(d->titel, fall.titel);
    for (int id : fall.steuer_ids) EXPECT_NE(finde(*d, id), nullptr) << "Steuerelement " << id;
    std::set<int> gesehen;
    for (const auto& e : d->elemente) {
        // Id -1 may be used by any number of elements. Every other id must occur only once, and
        // set::insert returns false on a repeat.
        if (e.id != -1) {
            EXPECT_TRUE(gesehen.insert(e.id).second) << "doppelt: " << e.id;
        }
        EXPECT_GE(e.x, 0);
        EXPECT_GE(e.y, 0);
        EXPECT_GT(e.b, 0);
        EXPECT_GT(e.h, 0);
        // Every element must lie wholly inside the dialog's frame. For example, x 10 with b 40
        // fits a frame of width 50 exactly, while b 41 would fail.
        EXPECT_LE(e.x + e.b, d->b) << e.id << " " << e.text;
        EXPECT_LE(e.y + e.h, d->h) << e.id << " " << e.text;
    }
}

// Dialogs 709 and 710 share controls 711–719; only 709 adds 720.
INSTANTIATE_TEST_SUITE_P(
    Alle, DialogVorlagen,
    ::testing::Values(dialog_fall{257, "ZEBO", {258, 259, 260, 261}},
                      dialog_fall{1384, "Wie man mit Zebo rechnet", {1385, 1386, 1387}},
                      dialog_fall{435, "Hilfe", {436, 437, 438}},
                      dialog_fall{660, "Hilfe", {661, 662, 663, 664, 665, 666}},
                      dialog_fall{710, "ZEBO", {711, 712, 713, 714, 715, 716, 717, 718, 719}},
                      dialog_fall{709, "Auswahl", {711, 712, 713, 714, 715, 716, 717, 718, 719, 720}}));

TEST(Dialoge, GroessedialogWoertlich) {
    const auto& d = *zebo::res::dialog(257);
    EXPECT_NE(finde_text(d, "Einstellungen fuer den ZEBO-Editor"), nullptr);
    EXPECT_NE(finde_text(d, "Wie viele Fenster . . . . . . . . . . . . . . . ."), nullptr);
    EXPECT_NE(finde_text(d, "Wie lang soll eine Zeile sein . . . . . . ."), nullptr);
    // The surrounding spaces belong to the texts, so " 8 " and "8" are different.
    EXPECT_EQ(finde(d, 258)->text, " 8 ");
    EXPECT_EQ(finde(d, 258)->art, steuer_art::eingabe);
    EXPECT_EQ(finde(d, 259)->text, " 120 ");
    EXPECT_EQ(finde(d, 260)->text, " OK ");
    EXPECT_EQ(finde(d, 260)->art, steuer_art::standardknopf);
    EXPECT_EQ(finde(d, 261)->text, " Hilfe ");
}

TEST(Dialoge, StartdialogWoertlich) {
    const auto& d = *zebo::res::dialog(1384);
    EXPECT_EQ(finde(d, 1385)->text, "Weiter");
    EXPECT_EQ(finde(d, 1385)->art, steuer_art::standardknopf);
    EXPECT_EQ(finde(d, 1386)->text, "Hilfe");
    EXPECT_EQ(finde(d, 1387)->text, "Diese Box nie mehr zeigen");
    EXPECT_EQ(finde(d, 1387)->art, steuer_art::haken);
}

TEST(Dialoge, HilfeListeFasst80SpaltenInFesterSchrift) {
    const auto& d = *zebo::res::dialog(435);
    EXPECT_EQ(d.schrift, "Terminal");
    const auto* liste = finde(d, 436);
    EXPECT_EQ(liste->art, steuer_art::liste);
    // 80 columns × 4 units = 320 units at the least.
    EXPECT_GE(liste->b, 80 * 4);  // a character is four dialog units wide
    EXPECT_EQ(finde(d, 437)->text, " Fertig");
    EXPECT_EQ(finde(d, 438)->text, "Drucken - Speichern");
}

TEST(Dialoge, HilfeWahlBietetDieFuenfHilfenInDerReihenfolge) {
    const auto& d = *zebo::res::dialog(660);
    const char* themen[] = {"Hilfe zum Menü", "Hilfe zum Editor", "Anleitung", "Hilfe zu den Programm-Masken",
                            "Tastenbelegung"};
    // Ids 661 to 665 must carry the five topics in exactly this order; 666 is the cancel button.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(finde(d, 661 + k)->text, themen[k]);
    EXPECT_EQ(finde(d, 666)->text, "Abbrechen");
}

TEST(Dialoge, AuswahlTexteStehenUntereinander) {
    for (int id : {709, 710}) {
        const auto& d = *zebo::res::dialog(id);
        // For k from 711 to 715, y+h < y(k+1)+1 means the bottom of k is no lower than the top of
        // k+1. For example, y 10 with h 8 requires the next y to be at least 18, so the texts
        // neither overlap nor change order.
        for (int k = 711; k < 716; ++k) EXPECT_LT(finde(d, k)->y + finde(d, k)->h, finde(d, k + 1)->y + 1) << k;
        // Control 717 only has to sit lower than 716; overlap between them is not checked.
        EXPECT_GT(finde(d, 717)->y, finde(d, 716)->y);
    }
}

TEST(Dialoge, UnbekannteIdGibtNichts) {
    // Unlike bitmap and menue, dialog signals an unknown id with nullptr.
    EXPECT_EQ(zebo::res::dialog(999), nullptr);
}

}  // namespace
