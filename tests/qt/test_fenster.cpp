// The frame, its menu, tool bar and status bar, and text windows in its MDI area.
#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QTest>
#include <QScrollBar>
#include <QStatusBar>

#include "plattform/qt/qt_fenster.h"
#include "tests/qt/qt_umgebung.h"

using namespace plattform;
using qt_test::QtTest;

namespace {

// Builds a command item with no children. The last field is false here, while kleines_menue passes
// true for its separator; popup makes a submenu item with command 0.
menue_eintrag punkt(const std::string& text, int befehl) { return menue_eintrag{text, befehl, {}, false}; }
menue_eintrag popup(const std::string& text, std::vector<menue_eintrag> kinder) {
    return menue_eintrag{text, 0, std::move(kinder), false};
}

// Two popups whose item texts carry a key hint after a tab. "Datei" holds a separator between its
// two commands, giving three actions.
menue_vorlage kleines_menue() {
    menue_vorlage m;
    m.id = 1;
    m.eintraege = {
        popup("Datei", {punkt("Laden\tF2", 50), menue_eintrag{"", 0, {}, true}, punkt("Verlasse ZEBO", 64)}),
        popup("Editieren", {punkt("Einfügemodus\tEinfg", 193), punkt("Überschreibemodus\tEinfg", 194)}),
    };
    return m;
}

}  // namespace

// Items keep the tab and key hint in their text but get no QAction shortcut, so Qt itself binds no
// keys; keys go through the accelerator table instead (see BeschleunigerGehtVorDerTaste).
TEST_F(QtTest, RahmenMenueAusVorlageMitTastenhinweisOhneEchteKuerzel) {
    hwnd r = erzeuge_rahmen();
    setze_menue(r, kleines_menue());
    auto* f = qt().haupt(r);
    ASSERT_NE(f, nullptr);
    const auto popups = f->menuBar()->actions();
    ASSERT_EQ(popups.size(), 2);
    EXPECT_EQ(popups[0]->text(), QString("Datei"));
    EXPECT_EQ(popups[1]->text(), QString::fromUtf8("Editieren"));
    // menues().aktion finds an action by command number, whichever popup holds it.
    QAction* laden = f->menues().aktion(50);
    ASSERT_NE(laden, nullptr);
    EXPECT_EQ(laden->text(), QString("Laden\tF2"));
    EXPECT_TRUE(laden->shortcut().isEmpty());
    EXPECT_EQ(f->menues().aktion(193)->text(), QString::fromUtf8("Einfügemodus\tEinfg"));
    // The separator counts as one of the popup's three actions.
    EXPECT_EQ(popups[0]->menu()->actions().size(), 3);
    EXPECT_TRUE(popups[0]->menu()->actions()[1]->isSeparator());
}

// Enable and check state are looked up by command number. An unknown command (9999) reports not
// enabled instead of failing.
TEST_F(QtTest, MenueAktivierenUndHakenNachBefehl) {
    hwnd r = erzeuge_rahmen();
    setze_menue(r, kleines_menue());
    EXPECT_TRUE(menue_ist_aktiv(r, 50));
    menue_aktivieren(r, 50, false);
    EXPECT_FALSE(menue_ist_aktiv(r, 50));
    EXPECT_FALSE(menue_ist_aktiv(r, 9999));

    // Before any menue_haken the item is not checkable; the check mark then follows each call, and
    // 194 stays unchecked.
    EXPECT_FALSE(qt().haupt(r)->menues().aktion(193)->isCheckable());
    menue_haken(r, 193, true);
    EXPECT_TRUE(menue_hat_haken(r, 193));
    menue_haken(r, 193, false);
    EXPECT_FALSE(menue_hat_haken(r, 193));
    EXPECT_FALSE(menue_hat_haken(r, 194));
}

// Triggering sends N_BEFEHL to the frame, with the command in the low word and Q_MENUE in the high
// word. N_MENUE_AUSWAHL carries the bare command in wp.
TEST_F(QtTest, MenuepunktSendetBefehlUndLaesstHakenDemFenster) {
    hwnd r = erzeuge_rahmen();
    setze_menue(r, kleines_menue());
    menue_haken(r, 193, true);
    QAction* a = qt().haupt(r)->menues().aktion(193);
    a->hover();
    a->trigger();
    auto befehle = von(r, N_BEFEHL);
    ASSERT_EQ(befehle.size(), 1u);
    EXPECT_EQ(lo_wort(befehle[0].wp), 193);
    EXPECT_EQ(hi_wort(befehle[0].wp), Q_MENUE);
    EXPECT_TRUE(menue_hat_haken(r, 193));  // only the window changes check marks
    auto auswahl = von(r, N_MENUE_AUSWAHL);
    ASSERT_FALSE(auswahl.empty());
    EXPECT_EQ(auswahl[0].wp, 193);
}

TEST_F(QtTest, WerkzeugleisteKnoepfeUndStatusleiste) {
    hwnd r = erzeuge_rahmen();
    // The bar is created with id 1230 and reports 23; setze_leisten_hoehe below changes the height
    // to 26.
    EXPECT_EQ(erzeuge_werkzeugleiste(r, 1230), 23);
    leiste_trenner(r);
    leiste_standardknopf(r, SB_NEU, 227);
    // The rectangle is left, top, right, bottom: {81, 1, 140, 24} becomes a QRect at (81,1) of 59
    // by 23, with right and bottom excluded.
    leiste_textknopf(r, 217, "Rechne", {81, 1, 140, 24});
    leiste_eigenknopf(r, 245, {300, 1, 320, 24});
    setze_leisten_hoehe(r, 26);
    EXPECT_EQ(leisten_hoehe(r), 26);

    auto* knopf = qt().haupt(r)->leiste()->knopf(217);
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->text(), QString("Rechne"));
    EXPECT_EQ(knopf->geometry(), QRect(81, 1, 59, 23));
    // The button is enabled again before the click, since a disabled button would send no command.
    leiste_knopf_aktivieren(r, 217, false);
    EXPECT_FALSE(leiste_knopf_ist_aktiv(r, 217));
    leiste_knopf_aktivieren(r, 217, true);
    // A click sends N_BEFEHL with the button's command and Q_LEISTE in the high word.
    knopf->click();
    auto befehle = von(r, N_BEFEHL);
    ASSERT_EQ(befehle.size(), 1u);
    EXPECT_EQ(lo_wort(befehle[0].wp), 217);
    EXPECT_EQ(hi_wort(befehle[0].wp), Q_LEISTE);

    // The owner-drawn button asks the frame to paint it.
    qt().haupt(r)->leiste()->knopf(245)->repaint();
    auto zeichnen = von(r, N_ZEICHNE_ELEMENT);
    ASSERT_FALSE(zeichnen.empty());

    // The text given at creation reads back unchanged, and statusleiste_text with a second
    // argument replaces it.
    erzeuge_statusleiste(r, 1235, "Info zu Menü-Einträgen");
    EXPECT_EQ(statusleiste_text(r), "Info zu Menü-Einträgen");
    statusleiste_text(r, "Rechne ZEBO-Prog in aktivem Fenster");
    EXPECT_EQ(statusleiste_text(r), "Rechne ZEBO-Prog in aktivem Fenster");
    // The text area lies between tool bar and status bar.
    rechteck t = text_bereich(r);
    // The text area starts right below the tool bar, at its height of 26.
    EXPECT_EQ(t.oben, 26);
    EXPECT_LT(t.unten, client_rechteck(r).unten);
}

// Long work shows its progress in the status bar and the bar goes afterwards;
// a window without a status bar shows one only for that time.
TEST_F(QtTest, FortschrittImStatusbalken) {
    hwnd r = erzeuge_rahmen();
    erzeuge_statusleiste(r, 1235, "Info zu Menü-Einträgen");
    auto balken = [&] { return qt().haupt(r)->findChild<QProgressBar*>(); };
    // A value of 40 shows the bar with 40, and values above 100 are clamped to 100.
    statusleiste_fortschritt(r, 40);
    ASSERT_NE(balken(), nullptr);
    EXPECT_TRUE(balken()->isVisible());
    EXPECT_EQ(balken()->value(), 40);
    statusleiste_fortschritt(r, 140);
    EXPECT_EQ(balken()->value(), 100);
    // A negative value ends the progress: the bar is hidden and the earlier status text shows
    // again.
    statusleiste_fortschritt(r, -1);
    EXPECT_FALSE(balken()->isVisible());
    EXPECT_EQ(statusleiste_text(r), "Info zu Menü-Einträgen");
}

TEST_F(QtTest, TextfensterImMdiBereichMitTitelUndLage) {
    hwnd r = erzeuge_rahmen();
    erzeuge_werkzeugleiste(r, 1230);
    verarbeite_ereignisse();
    const rechteck t = text_bereich(r);
    // The rectangle is in frame client coordinates, 400 by 300 and offset (10,5) from the text
    // area. The sub-window lands at (10,5) in the MDI area, so the MDI origin is the text area's
    // top left.
    const rechteck lage{t.links + 10, t.oben + 5, t.links + 410, t.oben + 305};
    hwnd k = erzeuge_kind(r, "PROG1.ZEB", lage);
    ASSERT_NE(k, 0);
    verarbeite_ereignisse();

    auto* bereich = qt().haupt(r)->bereich();
    ASSERT_EQ(bereich->subWindowList().size(), 1);
    EXPECT_EQ(bereich->subWindowList()[0]->windowTitle(), QString("PROG1.ZEB"));
    EXPECT_EQ(bereich->subWindowList()[0]->geometry().topLeft(), QPoint(10, 5));
    // fenster_rechteck reports the rectangle back in the same frame coordinates it was given in.
    EXPECT_EQ(fenster_rechteck(k), lage);
    // A new child becomes the active child and takes the keyboard focus.
    EXPECT_EQ(aktives_kind(r), k);
    EXPECT_EQ(fokus(), k);

    // Creation comes first, then size; the client is smaller than the window.
    auto f = folge(k);
    ASSERT_FALSE(f.empty());
    EXPECT_EQ(f.front(), N_ERZEUGEN);
    auto groesse = von(k, N_GROESSE);
    ASSERT_FALSE(groesse.empty());
    const rechteck c = client_rechteck(k);
    // The last N_GROESSE packs the client width into the low word of lp and the height into the
    // high word.
    EXPECT_EQ(lo_wort(groesse.back().lp), c.breite());
    EXPECT_EQ(hi_wort(groesse.back().lp), c.hoehe());
    // The client is narrower than the sub-window, whose frame takes the rest.
    EXPECT_LT(c.breite(), lage.breite());

    setze_titel(k, "NEU.ZEB");
    EXPECT_EQ(bereich->subWindowList()[0]->windowTitle(), QString("NEU.ZEB"));
}

TEST_F(QtTest, FokuswechselZwischenTextfensternMeldetBeiden) {
    hwnd r = erzeuge_rahmen();
    hwnd a = erzeuge_kind(r, "A", {0, 30, 300, 230});
    hwnd b = erzeuge_kind(r, "B", {50, 60, 350, 260});
    ASSERT_EQ(fokus(), b);
    // The log is cleared so only the messages of this switch are counted.
    log.clear();
    setze_fokus(a);
    auto verloren = von(b, N_FOKUS_VERLOREN);
    auto erhalten = von(a, N_FOKUS_ERHALTEN);
    ASSERT_EQ(verloren.size(), 1u);
    ASSERT_EQ(erhalten.size(), 1u);
    // Each message's wp names the other window: the window losing focus learns who gains it, and
    // the gaining window learns who lost it.
    EXPECT_EQ(verloren[0].wp, a);
    EXPECT_EQ(erhalten[0].wp, b);
    EXPECT_EQ(aktives_kind(r), a);

    // The user activating B through the MDI area is the same change.
    log.clear();
    // Activating B directly through QMdiArea, without setze_fokus, must send the same focus
    // messages.
    qt().haupt(r)->bereich()->setActiveSubWindow(
        qobject_cast<QMdiSubWindow*>(qt().widget(b)));
    EXPECT_EQ(fokus(), b);
    EXPECT_EQ(von(a, N_FOKUS_VERLOREN).size(), 1u);
}

// Closing the active text window gives the focus back to the one that was
// active before it (a help window opened from a result returns to the result).
TEST_F(QtTest, NachDemSchliessenKommtDasZuletztAktiveFenster) {
    hwnd r = erzeuge_rahmen();
    hwnd programm = erzeuge_kind(r, "P", {0, 30, 300, 230});
    hwnd ergebnis = erzeuge_kind(r, "E", {50, 60, 350, 260});
    // Focus goes to P and then E, making E the most recently active window before the help windows
    // open.
    setze_fokus(programm);
    setze_fokus(ergebnis);
    // The help display opens the help file, closes it, and opens the help piece.
    hwnd zwischen = erzeuge_kind(r, "H1", {100, 90, 400, 290});
    zerstoere_fenster(zwischen);
    for (int i = 0; i < 5; ++i) verarbeite_ereignisse();
    hwnd hilfe = erzeuge_kind(r, "H2", {100, 90, 400, 290});
    ASSERT_EQ(fokus(), hilfe);
    zerstoere_fenster(hilfe);
    for (int i = 0; i < 5; ++i) verarbeite_ereignisse();
    // After H2 closes, the focus returns to E. It skips H1, which was destroyed, and does not go
    // to P, which was active earlier.
    EXPECT_EQ(fokus(), ergebnis);
}

// A click on the frame's menu bar, tool bar or status bar must leave the
// keyboard with the text window: after a menu command the user types on.
TEST_F(QtTest, KlickAufRahmenleistenLaesstDenFokusImTextfenster) {
    hwnd r = erzeuge_rahmen();
    setze_menue(r, kleines_menue());
    erzeuge_werkzeugleiste(r, 1230);
    erzeuge_statusleiste(r, 1235, "Info zu Menü-Einträgen");
    hwnd k = erzeuge_kind(r, "A", {0, 30, 300, 230});
    verarbeite_ereignisse();
    auto* f = qt().haupt(r);
    // At the start, the child's client widget holds the frame's focus.
    ASSERT_EQ(f->focusWidget(), qt().client(k));

    QWidget* leisten[] = {f->menuBar(), f->leiste(), f->findChild<QStatusBar*>()};
    for (QWidget* w : leisten) {
        // Each bar is clicked two pixels in from its right edge at half its height.
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(w->width() - 2, w->height() / 2));
        // The class name in the message tells which bar took the focus.
        EXPECT_EQ(f->focusWidget(), qt().client(k)) << w->metaObject()->className();
    }
    EXPECT_EQ(fokus(), k);
}

TEST_F(QtTest, SchliessknopfFragtDieProzedur) {
    hwnd r = erzeuge_rahmen();
    hwnd k = erzeuge_kind(r, "A", {0, 30, 300, 230});
    qt().widget(k)->close();  // the test procedure destroys on N_SCHLIESSEN
    EXPECT_EQ(von(k, N_SCHLIESSEN).size(), 1u);
    // The handle is invalid at once, but the sub-window leaves the MDI list only after raeume_auf.
    EXPECT_FALSE(ist_fenster(k));
    qt().raeume_auf();
    EXPECT_TRUE(qt().haupt(r)->bereich()->subWindowList().isEmpty());

    // Closing the frame also asks its procedure first, with one N_SCHLIESSEN.
    qt().widget(r)->close();
    EXPECT_EQ(von(r, N_SCHLIESSEN).size(), 1u);
}

TEST_F(QtTest, GeraetZeichnetInDasHintergrundbild) {
    hwnd r = erzeuge_rahmen();
    hwnd k = erzeuge_kind(r, "A", {0, 30, 300, 230});
    verarbeite_ereignisse();
    {
        // The device lives only in this block, so it is released before the buffer is read.
        auto g = hole_geraet(k);
        g->fuelle_rechteck(10, 10, 20, 20, farbe{255, 0, 0});
        g->setze_schrift(schrift_wahl{});
        g->setze_textfarbe(farbe{0, 0, 255});
        g->setze_text_hintergrund(farbe{255, 255, 255}, true);
        g->text_aus(40, 40, "ZEBO");
    }
    // The drawing goes into the client's buffer image, which is read directly here.
    const QImage& bild = qt().client(k)->stelle().puffer().bild();
    EXPECT_EQ(QColor(bild.pixel(15, 15)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(bild.pixel(20, 20)), QColor(Qt::white));  // right and bottom edge excluded
    bool blau = false;
    // Any blue pixel in a 40 by 16 box from the text's reference point counts; the exact glyph
    // pixels are not checked.
    for (int y = 40; y < 56; ++y)
        for (int x = 40; x < 80; ++x) blau |= QColor(bild.pixel(x, y)).blue() > 128 && QColor(bild.pixel(x, y)).red() < 128;
    EXPECT_TRUE(blau);

    // An invalid window asks its procedure to paint.
    log.clear();
    // Invalidating and then updating paints once; the second aktualisiere finds the window valid
    // and sends nothing.
    invalidiere(k);
    aktualisiere(k);
    EXPECT_EQ(von(k, N_ZEICHNEN).size(), 1u);
    aktualisiere(k);
    EXPECT_EQ(von(k, N_ZEICHNEN).size(), 1u);  // valid now: no second paint

    // Scrolling moves the pixels up; the uncovered strip is white.
    scrolle_fenster(k, 0, -5, rechteck{});
    // The red square covered rows 10 to 19. Moved up by 5 it covers 5 to 14, so row 15 now shows
    // the former white row 20, and the uncovered bottom rows are white.
    EXPECT_EQ(QColor(bild.pixel(15, 5)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(bild.pixel(15, 14)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(bild.pixel(15, 15)), QColor(Qt::white));
    EXPECT_EQ(QColor(bild.pixel(15, bild.height() - 1)), QColor(Qt::white));
}

// Drawing into the frame's device must show through the MDI area, since the grabbed viewport is
// green at its middle.
TEST_F(QtTest, RahmenZeichnetHinterDemMdiBereich) {
    hwnd r = erzeuge_rahmen();
    {
        auto g = hole_geraet(r);
        g->fuelle_rechteck(0, 0, 900, 700, farbe{0, 128, 0});
    }
    verarbeite_ereignisse();
    auto* bereich = qt().haupt(r)->bereich();
    QImage gezeigt = bereich->viewport()->grab().toImage();
    ASSERT_FALSE(gezeigt.isNull());
    EXPECT_EQ(QColor(gezeigt.pixel(gezeigt.width() / 2, gezeigt.height() / 2)), QColor(0, 128, 0));
}

TEST_F(QtTest, TastenImTextfensterWerdenTasteUndZeichen) {
    hwnd r = erzeuge_rahmen();
    hwnd k = erzeuge_kind(r, "A", {0, 30, 300, 230});
    auto* client = qt().client(k);
    log.clear();
    // Each press gives N_TASTE_RUNTER with the virtual key and then N_ZEICHEN when it has a
    // character. Tab arrives as TASTE_TAB and 9, Ctrl+Y as 'Y' and 25, Alt+G only as
    // N_SYSTASTE_RUNTER, and the release as N_TASTE_HOCH.
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(client, &a);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
    QApplication::sendEvent(client, &tab);
    QKeyEvent strg_y(QEvent::KeyPress, Qt::Key_Y, Qt::ControlModifier, "\x19");
    QApplication::sendEvent(client, &strg_y);
    QKeyEvent alt_g(QEvent::KeyPress, Qt::Key_G, Qt::AltModifier, "g");
    QApplication::sendEvent(client, &alt_g);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(client, &los);

    std::vector<std::pair<unsigned, wparam>> erwartet = {
        {N_TASTE_RUNTER, 'A'},   {N_ZEICHEN, 'a'},      {N_TASTE_RUNTER, TASTE_TAB}, {N_ZEICHEN, 9},
        {N_TASTE_RUNTER, 'Y'},   {N_ZEICHEN, 25},       {N_SYSTASTE_RUNTER, 'G'},    {N_TASTE_HOCH, 'A'},
    };
    std::vector<std::pair<unsigned, wparam>> bekommen;
    // Only the messages to k are kept, in arrival order, and the whole sequence must match
    // exactly.
    for (const auto& e : log)
        if (e.h == k) bekommen.emplace_back(e.msg, e.wp);
    EXPECT_EQ(bekommen, erwartet);
}

TEST_F(QtTest, BeschleunigerGehtVorDerTaste) {
    hwnd r = erzeuge_rahmen();
    hwnd k = erzeuge_kind(r, "A", {0, 30, 300, 230});
    // Table 11 maps F9 (TASTE_F1 + 8) to command 20, and code 25 with MOD_STRG to command 140.
    beschleuniger_tabelle t{11, {{TASTE_F1 + 8, 0, 20, false}, {25, MOD_STRG, 140, true}}};
    setze_beschleuniger(&t, r);
    log.clear();
    QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
    QApplication::sendEvent(qt().client(k), &f9);
    QKeyEvent strg_y(QEvent::KeyPress, Qt::Key_Y, Qt::ControlModifier, "\x19");
    QApplication::sendEvent(qt().client(k), &strg_y);
    // Both keys become commands of the frame, not of the child, with Q_BESCHLEUNIGER in the high
    // word.
    auto befehle = von(r, N_BEFEHL);
    ASSERT_EQ(befehle.size(), 2u);
    EXPECT_EQ(lo_wort(befehle[0].wp), 20);
    EXPECT_EQ(hi_wort(befehle[0].wp), Q_BESCHLEUNIGER);
    EXPECT_EQ(lo_wort(befehle[1].wp), 140);
    // The accelerator removes Ctrl+Y's character and F9's key press entirely, which leaves a
    // single N_TASTE_RUNTER.
    EXPECT_TRUE(von(k, N_ZEICHEN).empty());
    EXPECT_EQ(von(k, N_TASTE_RUNTER).size(), 1u);  // Ctrl+Y's key itself still arrives
    // The table is cleared because t is local and would dangle after this test.
    setze_beschleuniger(nullptr, 0);
}

TEST_F(QtTest, RollbalkenMeldetDerProzedurUndBleibtStehen) {
    hwnd r = erzeuge_rahmen();
    hwnd k = erzeuge_kind(r, "A", {0, 30, 300, 230});
    setze_scroll_bereich(k, ACHSE_V, 0, 100);
    setze_scroll_pos(k, ACHSE_V, 40);
    EXPECT_EQ(scroll_pos(k, ACHSE_V), 40);
    auto* kind = qobject_cast<QMdiSubWindow*>(qt().widget(k));
    QScrollBar* senkrecht = nullptr;
    // The vertical bar is picked out by its orientation and the maximum of 100 set above.
    for (auto* b : kind->findChildren<QScrollBar*>())
        if (b->orientation() == Qt::Vertical && b->maximum() == 100) senkrecht = b;
    ASSERT_NE(senkrecht, nullptr);
    log.clear();
    // A single step down reaches the procedure as SB_ZEILE_RUNTER, and a page up as SB_SEITE_HOCH.
    senkrecht->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    auto v = von(k, N_VSCROLL);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].wp, SB_ZEILE_RUNTER);
    EXPECT_EQ(scroll_pos(k, ACHSE_V), 40);  // the window moves it, not the click
    senkrecht->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(von(k, N_VSCROLL).back().wp, SB_SEITE_HOCH);
}

TEST_F(QtTest, CaretIstEinBlockUeberDemClient) {
    hwnd r = erzeuge_rahmen();
    hwnd k = erzeuge_kind(r, "A", {0, 30, 300, 230});
    erzeuge_caret(k, 8, 16);
    setze_caret_pos(k, 12, 32);
    // A created caret stays hidden until zeige_caret.
    EXPECT_FALSE(qt().client(k)->caret_sichtbar());
    zeige_caret(k, true);
    EXPECT_TRUE(qt().client(k)->caret_sichtbar());
    // The rectangle joins the position from setze_caret_pos with the size from erzeuge_caret.
    EXPECT_EQ(qt().client(k)->caret_rechteck(), QRect(12, 32, 8, 16));
    // One caret in the program: a second window's caret ends the first.
    hwnd b = erzeuge_kind(r, "B", {0, 30, 300, 230});
    erzeuge_caret(b, 8, 16);
    EXPECT_FALSE(qt().client(k)->caret_sichtbar());
    // Destroying B's caret leaves no caret visible in either window.
    zerstoere_caret(b);
    EXPECT_FALSE(qt().client(b)->caret_sichtbar());
}

TEST_F(QtTest, GroesseUndZustandDesRahmens) {
    hwnd r = erzeuge_rahmen();
    log.clear();
    // Maximizing sends N_GROESSE with G_MAXIMIERT in wp and the client width in the low word of
    // lp; minimizing sends G_MINIMIERT.
    zeige_fenster(r, ZM_MAXIMIERT);
    verarbeite_ereignisse();
    EXPECT_TRUE(ist_maximiert(r));
    auto g = von(r, N_GROESSE);
    ASSERT_FALSE(g.empty());
    EXPECT_EQ(g.back().wp, G_MAXIMIERT);
    EXPECT_EQ(lo_wort(g.back().lp), client_rechteck(r).breite());
    zeige_fenster(r, ZM_MINIMIERT);
    verarbeite_ereignisse();
    EXPECT_EQ(von(r, N_GROESSE).back().wp, G_MINIMIERT);
}
