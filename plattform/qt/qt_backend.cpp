/*
 * Maps the core's window handles onto Qt widgets. A table keyed by hwnd holds either a top-level
 * haupt_fenster or an MDI kind_fenster, together with the window's kind and, for text windows, its
 * frame. Creation builds the widget by kind, but the window is shown and its first N_GROESSE is
 * sent only after the procedure has answered N_ERZEUGEN. The backend tracks focus itself: a
 * recency list, plus the fokus_wechsel_ flag that tells its own native activations from the
 * user's. Destroyed widgets are queued and deleted at the loop's next wait, and a zero timer lets
 * posted messages run inside Qt's nested loops.
 */
#include "plattform/qt/qt_backend.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include "plattform/kern/kern.h"
#include "plattform/qt/qt_boxen.h"
#include "plattform/qt/qt_dialog.h"
#include "plattform/qt/qt_eingabe.h"
#include "plattform/qt/qt_fenster.h"
#include "plattform/qt/qt_geraet.h"

namespace plattform::qt {
namespace {

QRect qt_rechteck(rechteck r) { return QRect(r.links, r.oben, r.breite(), r.hoehe()); }
rechteck als_rechteck(QRect r) { return rechteck{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
QString qs(const std::string& s) { return QString::fromUtf8(s.c_str()); }

bool standard_lage(rechteck r) { return r.links == STANDARD_POS; }
bool standard_groesse(rechteck r) {
    return r.rechts == STANDARD_POS || r.links == STANDARD_POS || r.breite() <= 0 || r.hoehe() <= 0;
}

}  // namespace

// verbinder_ is the context object of every signal connection made here, so resetting it cuts all
// of them off at once.
QtBackend::QtBackend() : verbinder_(std::make_unique<QObject>()) {}

QtBackend::~QtBackend() {
    verbinder_.reset();  // no more signals into the backend
    zeitgeber_.clear();
    beobachter_.clear();
    for (auto& [h, e] : fenster_) {
        if (e.haupt) e.haupt->trenne();
        if (e.kind) e.kind->trenne();
    }
    // Parentless top-level windows are deleted first, so that their child widgets go with them;
    // the next pass deletes what the entries still hold.
    for (auto& [h, e] : fenster_)
        if (e.haupt && !e.haupt->parentWidget()) delete e.haupt.data();  // frames take their children along
    for (auto& [h, e] : fenster_) {
        if (e.haupt) delete e.haupt.data();
        if (e.kind) delete e.kind.data();
    }
    // Also deletes the widgets still queued by fenster_zerstoeren.
    raeume_auf();
    // Pops the override cursor pushed by warte_cursor, if it is still on.
    if (warte_cursor_an_) QApplication::restoreOverrideCursor();
}

// ------------------------------------------------------------------ lookup
QtBackend::eintrag* QtBackend::finde(hwnd h) {
    auto it = fenster_.find(h);
    return it == fenster_.end() ? nullptr : &it->second;
}
const QtBackend::eintrag* QtBackend::finde(hwnd h) const {
    auto it = fenster_.find(h);
    return it == fenster_.end() ? nullptr : &it->second;
}

// A text window's widget is its MDI sub-window; any other window's widget is its top-level
// haupt_fenster.
QWidget* QtBackend::widget(hwnd h) const {
    const eintrag* e = finde(h);
    if (!e) return nullptr;
    if (e->kind) return e->kind;
    return e->haupt;
}

flaeche* QtBackend::client(hwnd h) const {
    fenster_inhalt* i = inhalt(h);
    return i ? i->client() : nullptr;
}

haupt_fenster* QtBackend::haupt(hwnd h) const {
    const eintrag* e = finde(h);
    return e ? e->haupt.data() : nullptr;
}

vorlagen_dialog* QtBackend::dialog(hwnd dlg) const {
    auto it = dialoge_.find(dlg);
    return it == dialoge_.end() ? nullptr : it->second;
}

fenster_inhalt* QtBackend::inhalt(hwnd h) const {
    const eintrag* e = finde(h);
    if (!e) return nullptr;
    if (e->kind) return e->kind->inhalt();
    return e->haupt ? e->haupt->inhalt() : nullptr;
}

// The place a window paints to: the client surface when the window has one, otherwise the
// top-level window's own.
zeichen_stelle* QtBackend::stelle(hwnd h) {
    if (flaeche* c = client(h)) return &c->stelle();
    if (haupt_fenster* f = haupt(h)) return &f->stelle();
    return nullptr;
}

// The frame of a window: itself, or the frame its owners lead to.
hwnd QtBackend::rahmen_von(hwnd h) const {
    // Walks up the owners. A frame is its own frame, a text window names its frame directly, and
    // any other window defers to its owner. For example, graphics window 7, owned by text window 5
    // of frame 2, gives 2. The walk stops after 64 steps, so a loop of owners ends with 0.
    for (int tiefe = 0; h != 0 && tiefe < 64; ++tiefe) {
        const eintrag* e = finde(h);
        if (e && e->art == fenster_art::rahmen) return h;
        if (e && e->art == fenster_art::text_kind) return e->rahmen;
        h = besitzer(h);
    }
    return 0;
}

QWidget* QtBackend::eltern_fuer(hwnd besitzer) const {
    QWidget* w = widget(besitzer);
    // An owner without a widget falls back to its frame's widget. window() lifts a sub-window up
    // to its top-level widget, so boxes and dialogs are parented to a top-level widget.
    if (!w) w = widget(rahmen_von(besitzer));
    return w ? w->window() : nullptr;
}

// Text windows are placed in frame client coordinates; the MDI area starts here.
QPoint QtBackend::mdi_ursprung(hwnd rahmen) {
    haupt_fenster* f = haupt(rahmen);
    // Without a frame or an MDI area, the offset is zero.
    if (!f || !f->bereich()) return {};
    return f->bereich()->geometry().topLeft();
}

// ------------------------------------------------------------------ creation
bool QtBackend::fenster_erzeugen(fenster_daten& rec) {
    eintrag e;
    e.art = rec.art;
    bool ok = false;
    switch (rec.art) {
        case fenster_art::rahmen: ok = baue_rahmen(rec, e); break;
        case fenster_art::text_kind: ok = baue_kind(rec, e); break;
        case fenster_art::eigenstaendig: ok = baue_eigenstaendig(rec, e); break;
    }
    if (!ok) return false;
    // The entry is in the table before the wrapped procedure can see N_ERZEUGEN, so lookups made
    // during creation find the window.
    fenster_[rec.handle] = e;
    // Shown only after N_ERZEUGEN, so that the first N_GROESSE follows creation.
    if (rec.prozedur) {
        auto innen = rec.prozedur;
        // The wrapper runs nach_erzeugen after each N_ERZEUGEN answer other than -1. All other
        // messages pass through unchanged.
        rec.prozedur = [this, innen, stil = rec.stil](hwnd h, unsigned msg, wparam wp, lparam lp) {
            lresult r = innen(h, msg, wp, lp);
            if (msg == N_ERZEUGEN && r != -1) nach_erzeugen(h, stil);
            return r;
        };
    } else {
        // Without a procedure there is no N_ERZEUGEN to wait for, so the window is finished at
        // once.
        nach_erzeugen(rec.handle, rec.stil);
    }
    return true;
}

void QtBackend::nach_erzeugen(hwnd h, unsigned stil) {
    QWidget* w = widget(h);
    if (!w) return;
    if (stil & WS_SICHTBAR) {
        w->show();
        // A new visible text window becomes the active one, and N_FOKUS_VERLOREN and
        // N_FOKUS_ERHALTEN are sent as for any focus change.
        if (finde(h)->art == fenster_art::text_kind) setze_fokus(h);
    }
    // Sent for hidden windows as well, so every procedure learns its client size once.
    melde_groesse(h);
}

// The class's icon; a window of a class without one shows its frame's, and
// the first frame's icon becomes the program's (dialogs and boxes show it),
// so that no window shows the toolkit's logo.
QIcon QtBackend::symbol_fuer(const fenster_daten& rec) {
    QIcon symbol = symbol_aus_bitmap(rec.icon);
    if (symbol.isNull())
        if (QWidget* rahmen = widget(rahmen_von(rec.besitzer))) symbol = rahmen->windowIcon();
    // Only the first non-null icon becomes the application icon; later icons leave it unchanged.
    if (!symbol.isNull() && !programm_symbol_gesetzt_) {
        QApplication::setWindowIcon(symbol);
        programm_symbol_gesetzt_ = true;
    }
    return symbol;
}

bool QtBackend::baue_rahmen(fenster_daten& rec, eintrag& e) {
    const hwnd h = rec.handle;
    auto* f = new haupt_fenster(h, true, rec.stil, rec.klassen_stil, nullptr);
    f->setWindowTitle(qs(rec.titel));
    f->setWindowIcon(symbol_fuer(rec));
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r = s->availableGeometry();
        // The default lies 40 pixels in from the available area's corner, at three quarters of its
        // size; an area of 1920×1040 gives 1440×780. Without a primary screen, the geometry is
        // left as Qt chooses.
        f->setGeometry(standard_lage(rec.lage) ? QRect(r.topLeft() + QPoint(40, 40), r.size() * 3 / 4)
                                               : qt_rechteck(rec.lage));
    }
    f->bei_groesse = [this, h] { melde_groesse(h); };
    f->bei_aktivierung = [h](bool an) { sende(h, N_AKTIVIERT, an ? 1 : 0); };
    // MDI activation goes through verbinder_, so it stops as soon as the backend starts tearing
    // down.
    QObject::connect(f->bereich(), &QMdiArea::subWindowActivated, verbinder_.get(),
                     [this](QMdiSubWindow* sub) { kind_aktiviert(sub); });
    e.haupt = f;
    return true;
}

bool QtBackend::baue_kind(fenster_daten& rec, eintrag& e) {
    const hwnd rahmen = rahmen_von(rec.besitzer);
    haupt_fenster* f = haupt(rahmen);
    // A text window needs a frame with an MDI area among its owners; otherwise creation fails and
    // returns false to the core.
    if (!f || !f->bereich()) return false;
    const hwnd h = rec.handle;
    auto* k = new kind_fenster(h, rec.stil, rec.klassen_stil);
    k->setWindowTitle(qs(rec.titel));
    k->setWindowIcon(symbol_fuer(rec));
    f->bereich()->addSubWindow(k);
    k->hide();  // until its procedure has seen N_ERZEUGEN
    if (standard_groesse(rec.lage)) {
        const QSize flaeche = f->bereich()->size();
        // n counts the sub-windows already there, so default windows cascade in steps of 24
        // pixels. The third sits at (48,48), at two thirds of the area's size.
        const int n = static_cast<int>(f->bereich()->subWindowList().size()) - 1;
        k->setGeometry(QRect(QPoint(n * 24, n * 24), flaeche * 2 / 3));
    } else {
        // Given positions are in frame client coordinates; subtracting the MDI area's origin makes
        // them relative to the area.
        k->setGeometry(qt_rechteck(rec.lage).translated(-mdi_ursprung(rahmen)));
    }
    k->bei_groesse = [this, h] { melde_groesse(h); };
    e.kind = k;
    e.rahmen = rahmen;
    return true;
}

bool QtBackend::baue_eigenstaendig(fenster_daten& rec, eintrag& e) {
    const hwnd h = rec.handle;
    // A graphics window is a top-level haupt_fenster whose Qt parent is its owner's top-level
    // widget, found through eltern_fuer.
    auto* f = new haupt_fenster(h, false, rec.stil, rec.klassen_stil, eltern_fuer(rec.besitzer));
    f->setWindowTitle(qs(rec.titel));
    f->setWindowIcon(symbol_fuer(rec));
    // Without a usable rectangle, the window keeps the position Qt chooses and gets 640×480.
    if (!standard_groesse(rec.lage)) f->setGeometry(qt_rechteck(rec.lage));
    else f->resize(640, 480);
    f->bei_groesse = [this, h] { melde_groesse(h); };
    f->bei_aktivierung = [this, h](bool an) {
        sende(h, N_AKTIVIERT, an ? 1 : 0);
        // An activation by the user also moves the core's focus here. This does not happen during
        // the backend's own activations, nor when the answer to N_AKTIVIERT has closed the window.
        if (an && ist_fenster(h) && fokus() != h && !fokus_wechsel_) setze_fokus(h);
    };
    e.haupt = f;
    return true;
}

// N_GROESSE once for every change of state or client size.
void QtBackend::melde_groesse(hwnd h) {
    eintrag* e = finde(h);
    QWidget* w = widget(h);
    if (!e || !w || !ist_fenster(h)) return;
    int art = G_WIEDERHERGESTELLT;
    if (w->isMinimized()) art = G_MINIMIERT;
    else if (w->isMaximized()) art = G_MAXIMIERT;
    const rechteck c = art == G_MINIMIERT ? rechteck{} : client_rechteck(h);
    // Compared with the last state and size reported, so several Qt resize events for one change
    // give a single N_GROESSE. A minimized window reports 0×0.
    if (art == e->gemeldet_art && c.breite() == e->gemeldet_b && c.hoehe() == e->gemeldet_h) return;
    e->gemeldet_art = art;
    e->gemeldet_b = c.breite();
    e->gemeldet_h = c.hoehe();
    // The width goes in the low half of lp and the height in the high half: 300×200 gives (200 <<
    // 32) | 300.
    sende(h, N_GROESSE, art, mache_lparam(c.breite(), c.hoehe()));
}

void QtBackend::fenster_zerstoeren(hwnd h) {
    eintrag* e = finde(h);
    if (!e) return;
    // The caret owner and the timers that name h are dropped first, so nothing fires or draws for
    // a handle that no longer exists.
    if (caret_besitzer_ == h) caret_besitzer_ = 0;
    for (auto it = zeitgeber_.begin(); it != zeitgeber_.end();)
        it = it->first.first == h ? zeitgeber_.erase(it) : std::next(it);
    const hwnd rahmen = e->rahmen;
    fokus_wechsel_ = true;  // Qt activating another window now is not the user's doing
    if (e->haupt) {
        e->haupt->trenne();
        e->haupt->hide();
        // The widget is hidden and detached now, but it is deleted only by raeume_auf at the next
        // warte, outside the current call chain.
        zu_loeschen_.emplace_back(e->haupt.data());
    }
    if (e->kind) {
        e->kind->trenne();
        e->kind->hide();
        // The sub-window leaves the MDI area at once, so it no longer counts in subWindowList or
        // as the current sub-window.
        if (haupt_fenster* f = haupt(rahmen)) f->bereich()->removeSubWindow(e->kind);
        zu_loeschen_.emplace_back(e->kind.data());
    }
    fokus_wechsel_ = false;
    fenster_.erase(h);
    // Removed from fokus_folge_ too, so gleiche_fokus_ab cannot pick the handle.
    std::erase(fokus_folge_, h);
    // e.rahmen is set only for text windows, so only their closing schedules the focus repair.
    if (rahmen != 0) {
        // Whatever Qt activated instead becomes the focus once the Parts are done.
        QTimer::singleShot(0, verbinder_.get(), [this, rahmen] { gleiche_fokus_ab(rahmen); });
    }
}

void QtBackend::raeume_auf() {
    // The list is taken out before deleting, so the loop walks a list that nothing else adds to;
    // null entries are skipped.
    auto liste = std::move(zu_loeschen_);
    zu_loeschen_.clear();
    for (auto& w : liste)
        if (w) delete w.data();
}

// --------------------------------------------------------------- activation
void QtBackend::aktiviere_nativ(hwnd h) {
    eintrag* e = finde(h);
    if (!e) return;
    // fokus_wechsel_ marks these activations as the backend's own, so kind_aktiviert and
    // bei_aktivierung do not turn them into a second setze_fokus.
    fokus_wechsel_ = true;
    if (e->kind) {
        if (haupt_fenster* f = haupt(e->rahmen)) f->bereich()->setActiveSubWindow(e->kind);
        // Keyboard focus goes to the client surface, not to the sub-window's frame.
        e->kind->inhalt()->client()->setFocus();
    } else if (e->haupt) {
        e->haupt->raise();
        e->haupt->activateWindow();
        if (e->haupt->inhalt())
            e->haupt->inhalt()->client()->setFocus();
        else
            e->haupt->setFocus();
    }
    fokus_wechsel_ = false;
}

void QtBackend::setze_fokus(hwnd h) {
    if (!finde(h)) return;
    const hwnd alt = fokus();
    // Order of calls: the old window first hears N_FOKUS_VERLOREN with the new handle. Native
    // activation follows. Then the new window gets N_FOKUS_ERHALTEN with the old handle, or 0 if
    // the old window was closed in between.
    if (alt != h && alt != 0) sende(alt, N_FOKUS_VERLOREN, h);
    if (!ist_fenster(h)) return;  // the old window's answer may have closed it
    aktiviere_nativ(h);
    // fokus_folge_ holds each handle at most once, with the most recent one last.
    std::erase(fokus_folge_, h);
    fokus_folge_.push_back(h);
    if (alt != h) sende(h, N_FOKUS_ERHALTEN, ist_fenster(alt) ? alt : 0);
}

// The user activated a text window (click, keyboard, MDI menu).
void QtBackend::kind_aktiviert(QWidget* sub) {
    auto* k = qobject_cast<kind_fenster*>(sub);
    // Ignores activations the backend caused itself, anything that is not a kind_fenster, and
    // sub-windows whose handle is 0.
    if (fokus_wechsel_ || !k || k->handle() == 0) return;
    if (fokus() != k->handle()) setze_fokus(k->handle());
}

// After a text window closed, the window that was active before it gets the
// focus (as the classic platform activates the next window in Z-order), not
// whatever Qt's MDI area picked.
void QtBackend::gleiche_fokus_ab(hwnd rahmen) {
    haupt_fenster* f = haupt(rahmen);
    // Runs only while nothing holds the focus; if the Parts have set a focus in the meantime, it
    // stays.
    if (!f || !f->bereich() || fokus() != 0) return;
    // Walks from the most recent to the least recent and takes the first visible, live text window
    // of the same frame.
    for (auto it = fokus_folge_.rbegin(); it != fokus_folge_.rend(); ++it) {
        const eintrag* e = finde(*it);
        if (e && e->kind && e->rahmen == rahmen && !e->kind->isHidden() && ist_fenster(*it)) {
            setze_fokus(*it);
            return;
        }
    }
}

hwnd QtBackend::aktives_kind(hwnd rahmen) {
    haupt_fenster* f = haupt(rahmen);
    if (!f || !f->bereich()) return 0;
    auto* k = qobject_cast<kind_fenster*>(f->bereich()->currentSubWindow());
    // A hidden current sub-window, such as one still waiting for N_ERZEUGEN, counts as none.
    return k && !k->isHidden() ? k->handle() : 0;
}

// ------------------------------------------------------------ window state
void QtBackend::setze_titel(hwnd h, const std::string& t) {
    if (QWidget* w = widget(h)) w->setWindowTitle(qs(t));
}

void QtBackend::zeige(hwnd h, zeige_modus m) {
    QWidget* w = widget(h);
    if (!w) return;
    switch (m) {
        case ZM_VERSTECKEN: w->hide(); break;
        case ZM_NORMAL:
        case ZM_WIEDERHERSTELLEN: w->showNormal(); break;
        case ZM_MINIMIERT: w->showMinimized(); break;
        case ZM_MAXIMIERT: w->showMaximized(); break;
    }
    // A top-level window that is shown takes the keyboard, as on the classic
    // platform: else the user's first Alt and letter would go nowhere.
    if (m != ZM_VERSTECKEN && m != ZM_MINIMIERT && w->isWindow()) {
        w->raise();
        w->activateWindow();
    }
    // Every mode change is reported; melde_groesse drops the report when state and size are
    // unchanged.
    melde_groesse(h);
}

bool QtBackend::ist_minimiert(hwnd h) {
    QWidget* w = widget(h);
    return w && w->isMinimized();
}
bool QtBackend::ist_maximiert(hwnd h) {
    QWidget* w = widget(h);
    return w && w->isMaximized();
}
bool QtBackend::ist_sichtbar(hwnd h) {
    QWidget* w = widget(h);
    return w && !w->isHidden();
}

void QtBackend::bewege(hwnd h, rechteck r) {
    eintrag* e = finde(h);
    if (!e) return;
    // Text windows take frame client coordinates, which are moved into MDI-area coordinates;
    // top-level windows take screen coordinates.
    if (e->kind)
        e->kind->setGeometry(qt_rechteck(r).translated(-mdi_ursprung(e->rahmen)));
    else if (e->haupt)
        e->haupt->setGeometry(qt_rechteck(r));
}

rechteck QtBackend::fenster_rechteck(hwnd h) {
    eintrag* e = finde(h);
    if (!e) return {};
    if (e->kind) return als_rechteck(e->kind->geometry().translated(mdi_ursprung(e->rahmen)));
    // frameGeometry is used here, so the rectangle includes title bar and border.
    if (e->haupt) return als_rechteck(e->haupt->frameGeometry());
    return {};
}

rechteck QtBackend::client_rechteck(hwnd h) {
    if (flaeche* c = client(h)) return rechteck{0, 0, c->width(), c->height()};
    // A window without a client surface measures its central widget.
    if (haupt_fenster* f = haupt(h)) return rechteck{0, 0, f->mitte()->width(), f->mitte()->height()};
    return {};
}

rechteck QtBackend::text_bereich(hwnd rahmen) {
    haupt_fenster* f = haupt(rahmen);
    // Without an MDI area, the whole client area counts as the text area.
    if (!f || !f->bereich()) return client_rechteck(rahmen);
    return als_rechteck(f->bereich()->geometry());
}

// ------------------------------------------------------------------ drawing
void QtBackend::invalidiere(hwnd h) {
    if (zeichen_stelle* s = stelle(h)) s->invalidiere();
}

void QtBackend::aktualisiere(hwnd h) {
    if (zeichen_stelle* s = stelle(h)) s->zeichne_falls_ungueltig();
    // update has Qt repaint the widget, so whatever was painted into the place reaches the screen.
    if (QWidget* w = widget(h)) w->update();
}

void QtBackend::scrolle(hwnd h, int dx, int dy, rechteck bereich) {
    zeichen_stelle* s = stelle(h);
    if (!s) return;
    // Only the pixels inside bereich move in the backing buffer; zeige shows them without
    // invalidating, so no N_ZEICHNEN follows.
    s->puffer().scrolle(dx, dy, qt_rechteck(bereich));
    s->zeige();  // the caller paints the uncovered strip itself
}

std::unique_ptr<Geraet> QtBackend::hole_geraet(hwnd h) {
    if (zeichen_stelle* s = stelle(h)) return s->geraet();
    // An unknown window gets a measuring device rather than nullptr.
    return mess_geraet();
}

std::unique_ptr<Geraet> QtBackend::mess_geraet() {
    static QImage leer(1, 1, QImage::Format_RGB32);  // measuring only: drawing here goes nowhere
    return std::make_unique<QtGeraet>(&leer);
}

// ------------------------------------------------------------------- menus
void QtBackend::setze_menue(hwnd rahmen, const menue_vorlage& m) {
    haupt_fenster* f = haupt(rahmen);
    if (!f) return;
    f->menuBar()->setNativeMenuBar(false);  // the frame's geometry must not depend on the desktop
    f->menues().baue(f->menuBar(), m);
}
void QtBackend::menue_aktivieren(hwnd r, int befehl, bool an) {
    if (haupt_fenster* f = haupt(r)) f->menues().aktivieren(befehl, an);
}
void QtBackend::menue_haken(hwnd r, int befehl, bool an) {
    if (haupt_fenster* f = haupt(r)) f->menues().haken(befehl, an);
}
bool QtBackend::menue_ist_aktiv(hwnd r, int befehl) {
    haupt_fenster* f = haupt(r);
    return f && f->menues().ist_aktiv(befehl);
}
bool QtBackend::menue_hat_haken(hwnd r, int befehl) {
    haupt_fenster* f = haupt(r);
    return f && f->menues().hat_haken(befehl);
}

// ---------------------------------------------------------------- tool bar
werkzeug_leiste* QtBackend::leiste_von(hwnd h, int leiste) const {
    haupt_fenster* f = haupt(h);
    if (!f) return nullptr;
    // ERSTE_LEISTE selects the window's first tool bar; any other value selects the bar with that
    // id.
    return leiste == ERSTE_LEISTE ? f->leiste() : f->leiste(leiste);
}

// A button by command, on whichever tool bar of the window it is.
QAbstractButton* QtBackend::knopf_von(hwnd h, int befehl) const {
    haupt_fenster* f = haupt(h);
    if (!f) return nullptr;
    // Bars are searched in the order f->leisten() gives, and the first bar that holds the command
    // wins.
    for (const auto& [id, l] : f->leisten())
        if (QAbstractButton* k = l->knopf(befehl)) return k;
    return nullptr;
}

int QtBackend::erzeuge_werkzeugleiste(hwnd r, int id) {
    haupt_fenster* f = haupt(r);
    if (!f) return 0;
    constexpr int ANFANGS_HOEHE = 23;
    werkzeug_leiste* l = f->erzeuge_leiste(id);
    // A bar whose maximum height is not yet positive gets 23 pixels; a bar that already has a
    // height keeps it.
    if (l->maximumHeight() <= 0) l->setze_hoehe(ANFANGS_HOEHE);
    return l->maximumHeight();
}
void QtBackend::leiste_standardknopf(hwnd r, int leiste, standard_bild b, int befehl) {
    if (werkzeug_leiste* l = leiste_von(r, leiste)) l->standardknopf(b, befehl);
}
void QtBackend::leiste_trenner(hwnd r, int leiste) {
    if (werkzeug_leiste* l = leiste_von(r, leiste)) l->trenner();
}
void QtBackend::leiste_textknopf(hwnd r, int leiste, int befehl, const std::string& text, rechteck lage) {
    if (werkzeug_leiste* l = leiste_von(r, leiste)) l->textknopf(befehl, text, lage);
}
void QtBackend::leiste_eigenknopf(hwnd r, int leiste, int befehl, rechteck lage) {
    if (werkzeug_leiste* l = leiste_von(r, leiste)) l->eigenknopf(befehl, lage);
}
void QtBackend::leiste_knopf_aktivieren(hwnd r, int befehl, bool an) {
    if (QAbstractButton* k = knopf_von(r, befehl)) k->setEnabled(an);
}
bool QtBackend::leiste_knopf_ist_aktiv(hwnd r, int befehl) {
    QAbstractButton* k = knopf_von(r, befehl);
    return k && k->isEnabled();
}
void QtBackend::leiste_knopf_text(hwnd r, int befehl, const std::string& text) {
    if (QAbstractButton* k = knopf_von(r, befehl)) k->setText(qs(text));
}
void QtBackend::leiste_knopf_neu_zeichnen(hwnd r, int befehl) {
    if (QAbstractButton* k = knopf_von(r, befehl)) k->update();
}
void QtBackend::setze_leisten_hoehe(hwnd r, int leiste, int hoehe) {
    if (werkzeug_leiste* l = leiste_von(r, leiste)) l->setze_hoehe(hoehe);
}
int QtBackend::leisten_hoehe(hwnd r, int leiste) {
    // ALLE_LEISTEN sums the maximum heights of all the bars; two bars of 23 and 30 give 53. Any
    // other value gives one bar's height, or 0 when that bar does not exist.
    if (leiste != ALLE_LEISTEN) {
        werkzeug_leiste* l = leiste_von(r, leiste);
        return l ? l->maximumHeight() : 0;
    }
    haupt_fenster* f = haupt(r);
    int summe = 0;
    if (f)
        for (const auto& [id, l] : f->leisten()) summe += l->maximumHeight();
    return summe;
}
void QtBackend::erzeuge_statusleiste(hwnd r, int, const std::string& text) {
    if (haupt_fenster* f = haupt(r)) f->zeige_statusleiste(text);
}
void QtBackend::statusleiste_text(hwnd r, const std::string& text) {
    if (haupt_fenster* f = haupt(r)) f->setze_statustext(text);
}
std::string QtBackend::statusleiste_text(hwnd r) {
    haupt_fenster* f = haupt(r);
    return f ? f->statustext() : std::string();
}

// ---------------------------------------------------------- boxes, dialogs
int QtBackend::meldungs_box(hwnd besitzer, const std::string& text, const std::string& titel,
                            unsigned art) {
    return zeige_box(eltern_fuer(besitzer), besitzer, text, titel, art);
}

int QtBackend::dialog_box(hwnd dlg, const dialog_vorlage& v, hwnd besitzer, dialog_prozedur p) {
    // The dialog lives on this stack frame while ausfuehren runs. dialoge_ maps the handle to it
    // only for that time, so dlg_* calls made from the dialog procedure find it, and later calls
    // get the default values.
    vorlagen_dialog d(dlg, v, std::move(p), eltern_fuer(besitzer));
    dialoge_[dlg] = &d;
    const int code = d.ausfuehren();
    dialoge_.erase(dlg);
    return code;
}

void QtBackend::dlg_ende(hwnd dlg, int code) {
    if (auto* d = dialog(dlg)) d->beende(code);
}
void QtBackend::dlg_setze_text(hwnd dlg, int id, const std::string& text) {
    if (auto* d = dialog(dlg)) d->setze_text(id, text);
}
std::string QtBackend::dlg_text(hwnd dlg, int id) {
    auto* d = dialog(dlg);
    return d ? d->text(id) : std::string();
}
void QtBackend::dlg_setze_haken(hwnd dlg, int id, bool an) {
    if (auto* d = dialog(dlg)) d->setze_haken(id, an);
}
bool QtBackend::dlg_haken(hwnd dlg, int id) {
    auto* d = dialog(dlg);
    return d && d->haken(id);
}
void QtBackend::dlg_aktivieren(hwnd dlg, int id, bool an) {
    auto* d = dialog(dlg);
    if (QWidget* w = d ? d->element(id) : nullptr) w->setEnabled(an);
}
void QtBackend::dlg_zeigen(hwnd dlg, int id, bool an) {
    auto* d = dialog(dlg);
    if (QWidget* w = d ? d->element(id) : nullptr) w->setVisible(an);
}
void QtBackend::dlg_fokus(hwnd dlg, int id) {
    if (auto* d = dialog(dlg)) d->fokus(id);
}
void QtBackend::dlg_liste_leeren(hwnd dlg, int id) {
    if (auto* d = dialog(dlg)) d->liste_leeren(id);
}
void QtBackend::dlg_liste_hinzu(hwnd dlg, int id, const std::string& zeile) {
    if (auto* d = dialog(dlg)) d->liste_hinzu(id, zeile);
}
int QtBackend::dlg_liste_anzahl(hwnd dlg, int id) {
    auto* d = dialog(dlg);
    return d ? d->liste_anzahl(id) : 0;
}
std::string QtBackend::dlg_liste_zeile(hwnd dlg, int id, int index) {
    auto* d = dialog(dlg);
    return d ? d->liste_zeile(id, index) : std::string();
}
int QtBackend::dlg_liste_auswahl(hwnd dlg, int id) {
    auto* d = dialog(dlg);
    return d ? d->liste_auswahl(id) : -1;
}
void QtBackend::dlg_liste_waehle(hwnd dlg, int id, int index) {
    if (auto* d = dialog(dlg)) d->liste_waehle(id, index);
}
void QtBackend::dlg_schieber(hwnd dlg, int id, int min, int max, int pos) {
    if (auto* d = dialog(dlg)) d->schieber(id, min, max, pos);
}
int QtBackend::dlg_schieber_pos(hwnd dlg, int id) {
    auto* d = dialog(dlg);
    return d ? d->schieber_pos(id) : 0;
}

// ---------------------------------------------------- caret and scroll bars
// One caret for the whole program, as on the classic platform.
void QtBackend::erzeuge_caret(hwnd h, int breite, int hoehe) {
    // There is one caret for the program: creating one for another window first destroys the
    // previous owner's caret.
    if (caret_besitzer_ != 0 && caret_besitzer_ != h) zerstoere_caret(caret_besitzer_);
    if (flaeche* c = client(h)) {
        c->caret_erzeugen(breite, hoehe);
        // The owner changes only when h has a client surface.
        caret_besitzer_ = h;
    }
}
void QtBackend::setze_caret_pos(hwnd h, int x, int y) {
    if (flaeche* c = client(h)) c->caret_position(x, y);
}
void QtBackend::zeige_caret(hwnd h, bool an) {
    if (flaeche* c = client(h)) c->caret_zeigen(an);
}
void QtBackend::zerstoere_caret(hwnd h) {
    if (flaeche* c = client(h)) c->caret_zerstoeren();
    if (caret_besitzer_ == h) caret_besitzer_ = 0;
}

void QtBackend::setze_scroll_bereich(hwnd h, achse a, int min, int max) {
    fenster_inhalt* i = inhalt(h);
    // max is raised to at least min, so a range of 10..5 becomes 10..10.
    if (i) i->leiste(a)->setRange(min, std::max(min, max));
}
void QtBackend::setze_scroll_pos(hwnd h, achse a, int pos) {
    fenster_inhalt* i = inhalt(h);
    if (i) i->leiste(a)->setValue(pos);
}
int QtBackend::scroll_pos(hwnd h, achse a) {
    fenster_inhalt* i = inhalt(h);
    return i ? i->leiste(a)->value() : 0;
}
void QtBackend::scroll_leiste_aktivieren(hwnd h, achse a, bool an) {
    fenster_inhalt* i = inhalt(h);
    if (i) i->leiste(a)->setEnabled(an);
}

// --------------------------------------------------------------------- misc
int QtBackend::system_metrik(metrik m) {
    QStyle* s = QApplication::style();
    QScreen* bildschirm = QGuiApplication::primaryScreen();
    switch (m) {
        case M_TITEL_HOEHE: return s->pixelMetric(QStyle::PM_TitleBarHeight);
        case M_RAHMEN_BREITE:
        case M_RAHMEN_HOEHE: return s->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        case M_MENUE_HOEHE: {
            // Takes the menu height of the first frame whose menu bar has a height. Before any
            // such frame exists, the height is estimated as the application font's height plus 8.
            for (const auto& [h, e] : fenster_)
                if (e.art == fenster_art::rahmen && e.haupt && e.haupt->menuBar()->height() > 0)
                    return e.haupt->menuBar()->height();
            return QFontMetrics(QApplication::font()).height() + 8;
        }
        case M_VSCROLL_BREITE:
        case M_HSCROLL_HOEHE: return s->pixelMetric(QStyle::PM_ScrollBarExtent);
        // Without a primary screen, the size falls back to 1280×1024.
        case M_BILDSCHIRM_BREITE: return bildschirm ? bildschirm->size().width() : 1280;
        case M_BILDSCHIRM_HOEHE: return bildschirm ? bildschirm->size().height() : 1024;
    }
    return 0;
}

int QtBackend::farb_tiefe() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->depth() : 24;
}

void QtBackend::setze_mauszeiger_pos(int x, int y) { QCursor::setPos(x, y); }

void QtBackend::warte_cursor(bool an) {
    // Only an actual change pushes or pops Qt's override cursor, so repeated calls with the same
    // value do nothing.
    if (an == warte_cursor_an_) return;
    warte_cursor_an_ = an;
    if (an)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtBackend::piep() { QApplication::beep(); }

void QtBackend::setze_zeitgeber(hwnd h, int id, int ms) {
    auto t = std::make_unique<QTimer>();
    // An interval of 0 or less becomes 1 ms. Setting the same h and id again replaces the old
    // timer, and destroying the old timer stops it. N_ZEITGEBER is posted to the core's queue, not
    // sent.
    t->setInterval(std::max(ms, 1));
    QObject::connect(t.get(), &QTimer::timeout, verbinder_.get(), [h, id] { poste(h, N_ZEITGEBER, id); });
    t->start();
    zeitgeber_[{h, id}] = std::move(t);
}

// Destroying the QTimer stops it; an unknown pair changes nothing.
void QtBackend::beende_zeitgeber(hwnd h, int id) { zeitgeber_.erase({h, id}); }

int QtBackend::modifikatoren() { return aktuelle_modifikatoren(); }

// --------------------------------------------------------------------- loop
void QtBackend::warte() {
    // Clears the flag for a re-posted quit, so that wecke may schedule again. Then it deletes the
    // queued widgets and blocks until Qt has events.
    ende_wieder_gepostet_ = false;
    raeume_auf();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
}

// Posted messages also run inside Qt's nested loops (modal dialogs, boxes,
// menus): a zero timer drains the core's queue from whatever loop runs.
void QtBackend::wecke() {
    if (!QCoreApplication::instance()) return;
    // wakeUp ends a blocking wait so that the main loop sees the message, while the zero timer
    // covers Qt's nested loops. At most one timer is pending, and none while a re-posted quit is
    // waiting for the main loop.
    if (auto* d = QCoreApplication::instance()->eventDispatcher()) d->wakeUp();
    if (wecker_geplant_ || ende_wieder_gepostet_) return;
    wecker_geplant_ = true;
    QTimer::singleShot(0, verbinder_.get(), [this] { verarbeite_aus_timer(); });
}

void QtBackend::verarbeite_aus_timer() {
    wecker_geplant_ = false;
    // A false result is the quit case. The quit is re-posted with the core's code, and
    // ende_wieder_gepostet_ stops wecke from draining it here again before warte runs.
    if (kern::verarbeite_wartende()) return;
    // The quit belongs to nachrichten_schleife: queue it again for the loop to see.
    ende_wieder_gepostet_ = true;
    poste_ende(kern::ende_code());
}

void QtBackend::beobachte_fd(int fd, std::function<void()> bereit) {
    // One read notifier per descriptor calls bereit whenever fd is readable. The notifiers stay in
    // beobachter_ until the backend is destroyed.
    auto n = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(n.get(), &QSocketNotifier::activated, verbinder_.get(),
                     [bereit = std::move(bereit)] { bereit(); });
    beobachter_.push_back(std::move(n));
}

}  // namespace plattform::qt
