// Window arrangement: geometry, the reserve for minimised windows, and the
// arrangement stack.
#include "resources/befehle.h"
#include "shell/anordnung.h"
#include "tests/shell/rahmen_umgebung.h"

namespace zebo::test {

using plattform::rechteck;

namespace {

// Builds a rectangle from origin, width and height, as the platform's rectangle holds right and
// bottom edges: r(0, 26, 333, 900) gives {0, 26, 333, 926}.
rechteck r(int x, int y, int b, int h) { return {x, y, x + b, y + h}; }

// The headless platform: caption 20, frame border 4, scroll bars 16.
constexpr int titel = 20, rand_h = 4, scroll = 16;
// Height kept free at the bottom of the text area for minimised windows when an arrangement is
// asked to reserve it: 2 * 4 + 20 = 28.
constexpr int reserve = 2 * rand_h + titel;

}  // namespace

TEST(Anordnung, GeometryOfEachArrangement) {
    anordnungs_masse m;
    // A text area starting 26 below the frame's client top, so expected rectangles can be worked
    // out by hand.
    m.bereich = {0, 26, 1000, 926};  // 1000 x 900
    m.rahmen_hoehe = rand_h;
    m.titel_hoehe = titel;
    m.vscroll_breite = scroll;
    m.hscroll_hoehe = scroll;
    struct fall {
        int art, k;
        bool reserve;
        std::vector<rechteck> erwartet;
    };
    // Each cascade step moves a window down by one frame border plus one caption, 4 + 20 = 24.
    const int stufe = rand_h + titel;
    // Each case gives the command, the window count k, whether to reserve room for minimised
    // windows, and the rectangles in placement order. Cascade starts 3 below the area top (29) and
    // widens by one scroll bar per step, so the last window is 1000 wide; with the reserve, two
    // windows are 872 and 848 high. Side by side with k = 3 uses 1000 / 3 = 333, so the integer
    // division leaves one pixel unused. One under the other with the reserve gives (900 - 28) / 2
    // = 436 each.
    const fall faelle[] = {
        {IDM_UEBERLAPPEND, 3, false,
         {r(0, 29, 1000 - 2 * scroll, 900), r(0, 29 + stufe, 1000 - scroll, 900 - stufe),
          r(0, 29 + 2 * stufe, 1000, 900 - 2 * stufe)}},
        {IDM_UEBERLAPPEND, 2, true, {r(0, 29, 1000 - scroll, 900 - reserve), r(0, 29 + stufe, 1000, 900 - reserve - stufe)}},
        {IDM_TREPPE, 3, false,
         {r(0, 29, 1000 - 2 * scroll, 900), r(0, 29, 1000 - scroll, 900 - scroll), r(0, 29, 1000, 900 - 2 * scroll)}},
        {IDM_NEBENEINANDER, 3, false, {r(0, 26, 333, 900), r(333, 26, 333, 900), r(666, 26, 333, 900)}},
        {IDM_NEBENEINANDER, 2, true, {r(0, 26, 500, 900 - reserve), r(500, 26, 500, 900 - reserve)}},
        {IDM_UNTEREINANDER, 2, true,
         {r(0, 26, 1000, (900 - reserve) / 2), r(0, 26 + (900 - reserve) / 2, 1000, (900 - reserve) / 2)}},
        {IDM_UNTEREINANDER, 3, false, {r(0, 26, 1000, 300), r(0, 326, 1000, 300), r(0, 626, 1000, 300)}},
        {IDM_HOLE_MINIMIERTE, 2, false, {r(0, 26, 1000, 450), r(0, 476, 1000, 450)}},
        {IDM_GANZES_FENSTER, 1, false, {m.bereich}},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.art) + " k=" + std::to_string(f.k));
        EXPECT_EQ(berechne_anordnung(f.art, f.k, f.reserve, m), f.erwartet);
    }
    // With no windows the arrangement yields an empty list rather than dividing by zero.
    EXPECT_TRUE(berechne_anordnung(IDM_UEBERLAPPEND, 0, false, m).empty());
}

TEST_F(RahmenTest, OneUnderTheOtherWithAMinimisedWindowUsesTheReducedHeight) {
    starte();
    const int a = oeffne("A.ZEB");
    const int b = oeffne("B.ZEB");
    const int c = oeffne("C.ZEB");
    // Minimising B leaves A and C to be arranged, while B keeps its place among the minimised
    // windows.
    plattform::zeige_fenster(hwnd_von(b), plattform::ZM_MINIMIERT);
    kopflos::pumpe();
    befehl(IDM_UNTEREINANDER);
    const rechteck bereich = plattform::text_bereich(rahmen_);
    // Two visible windows share the area height less the 28-pixel reserve, as in the geometry
    // table above.
    const int hoehe = (bereich.hoehe() - reserve) / 2;
    EXPECT_EQ(plattform::fenster_rechteck(hwnd_von(a)), r(bereich.links, bereich.oben, bereich.breite(), hoehe));
    EXPECT_EQ(plattform::fenster_rechteck(hwnd_von(c)),
              r(bereich.links, bereich.oben + hoehe, bereich.breite(), hoehe));
    EXPECT_TRUE(plattform::ist_minimiert(hwnd_von(b)));
    // The stack records the arrangement last applied, so it can be repeated when a window closes.
    EXPECT_EQ(anordnungs_stapel(), std::vector<int>{IDM_UNTEREINANDER});
}

TEST_F(RahmenTest, CascadePutsTheActiveWindowLastAndMovesThePointer) {
    starte();
    const int a = oeffne("A.ZEB");
    const int b = oeffne("B.ZEB");
    const int c = oeffne("C.ZEB");
    // Giving A the focus makes it the active window, which the cascade places last, on top of the
    // others.
    plattform::setze_fokus(hwnd_von(a));
    kopflos::pumpe();
    befehl(IDM_UEBERLAPPEND);
    const rechteck bereich = plattform::text_bereich(rahmen_);
    const int stufe = rand_h + titel;
    // The cascade starts at x = 0 and 3 below the area top, whatever the area's left edge is.
    EXPECT_EQ(plattform::fenster_rechteck(hwnd_von(b)),
              r(0, bereich.oben + 3, bereich.breite() - 2 * scroll, bereich.hoehe()));
    EXPECT_EQ(plattform::fenster_rechteck(hwnd_von(c)),
              r(0, bereich.oben + stufe + 3, bereich.breite() - scroll, bereich.hoehe() - stufe));
    const rechteck aktiv = r(0, bereich.oben + 2 * stufe + 3, bereich.breite(), bereich.hoehe() - 2 * stufe);
    EXPECT_EQ(plattform::fenster_rechteck(hwnd_von(a)), aktiv);
    EXPECT_EQ(tabelle().aktives_fenster, a);
    // The pointer sits on the active window's caption (screen coordinates).
    const rechteck rahmen = plattform::fenster_rechteck(rahmen_);
    // The pointer is read in screen coordinates, so the expected values add the frame's own
    // position and its border and caption offsets to the window's client position.
    const plattform::punkt maus = kopflos::mauszeiger_pos();
    EXPECT_EQ(maus.x, rahmen.links + rand_h + aktiv.links + aktiv.breite() / 2);
    // The y target lies halfway down the active window's caption, below its top border.
    EXPECT_EQ(maus.y, rahmen.oben + titel + rand_h + 20 + aktiv.oben + rand_h + titel / 2);

    // From the tool-bar button the pointer stays where it is.
    plattform::setze_mauszeiger_pos(5, 5);
    // The same cascade from the tool bar (source Q_LEISTE) leaves the pointer alone, and the
    // active window gets the same rectangle again.
    befehl(IDM_KNOPF_UEBERLAPPEND, plattform::Q_LEISTE);
    EXPECT_EQ(kopflos::mauszeiger_pos(), (plattform::punkt{5, 5}));
    EXPECT_EQ(plattform::fenster_rechteck(hwnd_von(a)), aktiv);
}

TEST_F(RahmenTest, SideBySideAndMinimiseAll) {
    starte();
    const int a = oeffne("A.ZEB");
    const int b = oeffne("B.ZEB");
    befehl(IDM_NEBENEINANDER);
    const rechteck bereich = plattform::text_bereich(rahmen_);
    // Two windows side by side each take half the area width.
    const int breite = bereich.breite() / 2;
    EXPECT_EQ(plattform::fenster_rechteck(hwnd_von(a)), r(0, bereich.oben, breite, bereich.hoehe()));
    EXPECT_EQ(plattform::fenster_rechteck(hwnd_von(b)), r(breite, bereich.oben, breite, bereich.hoehe()));
    befehl(IDM_ALLE_MINIMIEREN);
    EXPECT_TRUE(plattform::ist_minimiert(hwnd_von(a)));
    EXPECT_TRUE(plattform::ist_minimiert(hwnd_von(b)));
    // Minimising all windows puts 0 on top of the stack, so a later close re-posts no arrangement.
    EXPECT_EQ(anordnungs_stapel(), std::vector<int>{0});
    befehl(IDM_HOLE_MINIMIERTE);
    EXPECT_FALSE(plattform::ist_minimiert(hwnd_von(a)));
    // Fetching the minimised windows restores them and stacks them in halves, with B in the lower
    // half.
    EXPECT_EQ(plattform::fenster_rechteck(hwnd_von(b)),
              r(0, bereich.oben + bereich.hoehe() / 2, bereich.breite(), bereich.hoehe() / 2));
}

// A window that was maximised (before it was minimised, or still is) is
// restored to its normal size first, so that the stacking shows every window.
TEST_F(RahmenTest, FetchMinimisedRestoresMaximisedWindowsBeforeStacking) {
    starte();
    const int a = oeffne("A.ZEB");
    const int b = oeffne("B.ZEB");
    const int c = oeffne("C.ZEB");
    // B is maximised before it is minimised, so fetching must undo both states; C is only
    // minimised.
    plattform::zeige_fenster(hwnd_von(a), plattform::ZM_MAXIMIERT);
    plattform::zeige_fenster(hwnd_von(b), plattform::ZM_MAXIMIERT);
    plattform::zeige_fenster(hwnd_von(b), plattform::ZM_MINIMIERT);
    plattform::zeige_fenster(hwnd_von(c), plattform::ZM_MINIMIERT);
    kopflos::pumpe();
    befehl(IDM_HOLE_MINIMIERTE);
    const rechteck bereich = plattform::text_bereich(rahmen_);
    // Three stacked windows each get a third of the area height, placed in the order A, B, C by
    // the row index k.
    const int hoehe = bereich.hoehe() / 3;
    int k = 0;
    for (int id : {a, b, c}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(plattform::ist_minimiert(hwnd_von(id)));
        EXPECT_FALSE(plattform::ist_maximiert(hwnd_von(id)));
        EXPECT_EQ(plattform::fenster_rechteck(hwnd_von(id)),
                  r(bereich.links, bereich.oben + k * hoehe, bereich.breite(), hoehe));
        ++k;
    }
}

TEST_F(RahmenTest, FetchMinimisedWithoutAnySaysSo) {
    starte();
    oeffne("A.ZEB");
    // Clearing the box record first means the check below sees only the box this command shows.
    kopflos::boxen_leeren();
    befehl(IDM_HOLE_MINIMIERTE);
    EXPECT_EQ(kopflos::letzte_box_text(), "keine minimierten Fenster vorhanden");
}

TEST_F(RahmenTest, StackRepostsTheArrangementWhenAWindowCloses) {
    starte();
    const int a = oeffne("A.ZEB");
    const int b = oeffne("B.ZEB");
    befehl(IDM_NEBENEINANDER);
    EXPECT_EQ(anordnungs_stapel(), std::vector<int>{IDM_NEBENEINANDER});
    const plattform::rechteck links = plattform::fenster_rechteck(hwnd_von(a));

    // A window opened after the arrangement pushes 0; its closing pops it and
    // re-posts the side-by-side arrangement now on top.
    anordnung_push(0);
    EXPECT_EQ(anordnung_oben(), 0);
    // Moving A away lets the re-posted side-by-side arrangement be seen putting it back.
    plattform::bewege_fenster(hwnd_von(a), {10, 50, 200, 300});
    // Closing pops the 0 and posts the arrangement now on top; the post only takes effect once the
    // message loop is pumped.
    anordnung_nach_schliessen();
    EXPECT_EQ(anordnungs_stapel(), std::vector<int>{IDM_NEBENEINANDER});
    kopflos::pumpe();
    EXPECT_EQ(plattform::fenster_rechteck(hwnd_von(a)), links);

    // A third window really opened: 0 pushed, then the cascade that opening
    // posts leaves 172; closing it re-posts the cascade for the two others.
    const int c = oeffne_fenster((basis_ / "PROGS" / "C.ZEB").string());
    // Right after opening, the window's 0 sits above the earlier arrangement, and the cascade is
    // still queued.
    EXPECT_EQ(anordnungs_stapel(), (std::vector<int>{IDM_NEBENEINANDER, 0}));
    kopflos::pumpe();
    // Once pumped, the cascade leaves a stack holding only its own entry.
    EXPECT_EQ(anordnungs_stapel(), std::vector<int>{IDM_UEBERLAPPEND});
    close_window(c);
    // Both remaining windows are moved off their places, so the re-posted cascade must be what
    // restores them.
    plattform::bewege_fenster(hwnd_von(a), {10, 50, 200, 300});
    plattform::bewege_fenster(hwnd_von(b), {10, 50, 200, 300});
    kopflos::pumpe();
    const rechteck bereich = plattform::text_bereich(rahmen_);
    // The active window goes last in a cascade, so the first one is the other window: full height
    // and one scroll bar narrower.
    const int erster = tabelle().aktives_fenster == a ? b : a;
    EXPECT_EQ(plattform::fenster_rechteck(hwnd_von(erster)),
              r(0, bereich.oben + 3, bereich.breite() - scroll, bereich.hoehe()));

    // The whole text area sets the entry on top to 0.
    befehl(IDM_GANZES_FENSTER);
    EXPECT_EQ(anordnung_oben(), 0);
    // The active window then fills exactly the text area.
    EXPECT_EQ(plattform::fenster_rechteck(hwnd_von(tabelle().aktives_fenster)), bereich);
}

TEST_F(RahmenTest, MinimisedFrameTakesTheWindowsAlong) {
    starte();
    const int a = oeffne("A.ZEB");
    // Minimising the frame must minimise and hide its child windows; restoring it must show them
    // again.
    plattform::zeige_fenster(rahmen_, plattform::ZM_MINIMIERT);
    kopflos::pumpe();
    EXPECT_TRUE(plattform::ist_minimiert(hwnd_von(a)));
    EXPECT_FALSE(plattform::ist_sichtbar(hwnd_von(a)));
    plattform::zeige_fenster(rahmen_, plattform::ZM_WIEDERHERSTELLEN);
    kopflos::pumpe();
    EXPECT_TRUE(plattform::ist_sichtbar(hwnd_von(a)));
}

}  // namespace zebo::test
