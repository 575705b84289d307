// The recording device: the later drawing calls (arcs, hatching, alignment,
// pages) as readable lines, and the size of the device it stands for.
#include <gtest/gtest.h>

#include "plattform/kopflos/aufzeichner.h"
#include "plattform/kopflos/kopflos.h"
#include "plattform/plattform.h"

using namespace plattform;

TEST(Aufzeichner, BoegenSchraffurAusrichtungUndSeitenAlsZeilen) {
    auto zeilen = std::make_shared<std::vector<std::string>>();
    // The recorder appends one line per call to the shared vector, which the test reads
    // afterwards.
    kopflos::Aufzeichner g(zeilen);
    g.bogen(10, 20, 110, 70, {110, 45}, {60, 20});
    g.torte(0, 0, 50, 50, {50, 25}, {50, 25});
    g.setze_schraffur(farbe{255, 0, 0}, schraffur_art::diagonal_kreuz);
    g.setze_schraffur(farbe{0, 0, 255}, schraffur_art::diagonal_fallend);
    g.setze_text_ausrichtung(text_waagrecht::mitte, text_senkrecht::grundlinie);
    g.text_aus(100, 50, "Übersicht");
    g.seite_anfang();
    g.seite_ende();
    // Each line is the call name, then numbers separated by spaces, points as x,y, colours as
    // r,g,b, enum values by name, and text unchanged.
    EXPECT_EQ(*zeilen, (std::vector<std::string>{
                           "bogen 10 20 110 70 110,45 60,20",
                           "torte 0 0 50 50 50,25 50,25",
                           "setze_schraffur 255,0,0 diagonal_kreuz",
                           "setze_schraffur 0,0,255 diagonal_fallend",
                           "setze_text_ausrichtung mitte grundlinie",
                           "text_aus 100 50 Übersicht",
                           "seite_anfang",
                           "seite_ende",
                       }));
}

// A graphics window's device reports the size of its client area and kind bildschirm. mess_geraet
// reports the screen size from the system metrics.
TEST(Aufzeichner, FensterGeraetHatDieGroesseDesClientbereichs) {
    kopflos::installiere();
    fenster_klasse k;
    k.name = "Grafik";
    k.art = fenster_art::eigenstaendig;
    k.prozedur = standard_prozedur;
    registriere_klasse(k);
    hwnd h = erzeuge_fenster("Grafik", "Grafik", WS_TITEL | WS_RAHMEN, {100, 100, 500, 400}, 0);
    const rechteck c = client_rechteck(h);
    ASSERT_GT(c.breite(), 0);
    const geraete_masse m = hole_geraet(h)->abmessungen();
    // The device size is compared with the client rectangle, not with the window rectangle given
    // to erzeuge_fenster.
    EXPECT_EQ(m.breite, c.breite());
    EXPECT_EQ(m.hoehe, c.hoehe());
    EXPECT_EQ(m.art, geraete_art::bildschirm);
    const geraete_masse s = mess_geraet()->abmessungen();
    EXPECT_EQ(s.breite, system_metrik(M_BILDSCHIRM_BREITE));
    EXPECT_EQ(s.hoehe, system_metrik(M_BILDSCHIRM_HOEHE));
}
