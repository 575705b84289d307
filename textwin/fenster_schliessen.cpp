// Closing a text window (close_window): the questions about unsaved changes,
// the clean-up of the slot, and the window that becomes active afterwards.
#include <algorithm>
#include <vector>

#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "dienste/menue_zustand.h"
#include "dienste/teile.h"
#include "textwin/heap_pruefung.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/markierungen.h"
#include "textwin/tabelle_intern.h"
#include "zeichensatz/ascii.h"

namespace zebo {

namespace {

// The file's name without folder and extension.
std::string basis_name(const std::string& pfad) {
    const auto schnitt = pfad.find_last_of("/\\");
    std::string name = schnitt == std::string::npos ? pfad : pfad.substr(schnitt + 1);
    const auto punkt = name.rfind('.');
    return punkt == std::string::npos ? name : name.substr(0, punkt);
}

// Step 1: a changed text; false when the user keeps the window.
bool aenderung_verwerfen_ok(int id) {
    const auto& t = tabelle();
    const WindowSlot& s = t.slots[id];
    const bool fragen = s.geaendert == 1 && s.maskenmodus == 0 && !ist_hilfe_fenster(id) &&
                        id != t.eingabemasken_slot && !suche_ueber_dateien_aktiv;
    return !fragen || frage("Im Fenster wurde eine Änderung vorgenommen\nDer Text wurde jedoch nicht "
                            "gespeichert\n\nWollen Sie trotzdem das Fenster schliessen ?") == plattform::ID_JA;
}

// Step 2: changed graphs; Yes saves. False when the window stays open
// (Cancel, or a save that failed: the edited graphs must not be lost).
bool grafik_aenderung_erledigt(int id) {
    const WindowSlot& s = tabelle().slots[id];
    std::string text;
    if (s.geaendert == 98)
        text = "Eine Grafik wurde im Grafik-Editor bearbeitet\nund (möglicherweise verändert) in die "
               "Ergebnisliste eingesetzt\n\nWollen Sie das Ergebnisfenster vor dem Schliessen speichern ?";
    else if (s.geaendert == 99 && !gleich_ohne_gross_klein(basis_name(s.dateiname), "ZeboHilfe"))
        text = "Zebo hat im Ergebnisfenster die Grösse der Grafiken angepasst\nEs ist empfehlenswert das "
               "Ergebnisfenster vor dem Schliessen zu speichern\n\nWollen Sie das Ergebnisfenster zuvor "
               "speichern ?";
    if (text.empty()) return true;
    const int antwort = task_frage_mit_abbruch(text);
    if (antwort == plattform::ID_ABBRECHEN) return false;
    return antwort != plattform::ID_JA || speichere_fenster(id) == 1;
}

// Step 3: mask mode, example and run flags, the data-entry window.
void raeume_modi_auf(int id) {
    auto& t = tabelle();
    WindowSlot& s = t.slots[id];
    if (s.maskenmodus != 0) {
        s.maskenmodus = 0;
        t.schreibsperre = false;
        maskenmodus_haken(false);
    }
    s.bsp_prog = 0;
    s.lauf_art = 0;
    if (t.eingabemasken_slot == id) {
        t.eingabemasken_slot = -99;
        t.dateneingabe_modus = false;
    }
}

// Step 5: lines, counters, marks and the window itself.
void gib_fenster_frei(int id) {
    auto& t = tabelle();
    WindowSlot& s = t.slots[id];
    // The window taking over has nothing to hand over from this one.
    if (t.aktives_fenster == id || t.vorheriges_fenster == id) t.vorheriges_fenster = -1;
    if (t.aktives_fenster == id) {
        std::fill(t.px_mat.begin(), t.px_mat.end(), nullptr);
        t.aktives_fenster = -1;
        t.akt = AktuelleWerte{};
    }
    intern::leere_slot(s);
    intern::setze_slot_zurueck(s);
    s.benutzt = 0;
    s.dateiname.clear();
    intern::berechne_hoechste_id();
    --t.offene_fenster;
    markierungen_vergessen(id);
    teile::schliessen(id);
    const hwnd h = s.fenster_hwnd;
    s.fenster_hwnd = 0;
    if (h != 0 && plattform::ist_fenster(h)) plattform::zerstoere_fenster(h);
    anordnung_nach_schliessen();
}

// Step 6: the window that now has the focus becomes active; without windows
// the frame takes over.
void waehle_naechstes_fenster() {
    auto& t = tabelle();
    fenster_zahl_geaendert(t.offene_fenster + 1, t.offene_fenster);
    if (t.offene_fenster == 0) {
        cursor_anzeige_zuruecksetzen();
        if (rahmen_fenster() != 0) plattform::setze_fokus(rahmen_fenster());
        return;
    }
    int id = fenster_id(plattform::fokus());
    if (!ist_offen(id)) {
        // The focus went elsewhere (to the frame): the lowest open window takes it.
        id = 0;
        while (!ist_offen(id)) ++id;
        plattform::setze_fokus(t.slots[id].fenster_hwnd);
    }
    if (t.aktives_fenster != id) lade_fenster_zustand(id);
}

}  // namespace

int close_window(int id) {
    if (!ist_offen(id)) return 0;
    if (!aenderung_verwerfen_ok(id) || !grafik_aenderung_erledigt(id)) return 0;
    tabelle().slots[id].geaendert = 0;
    raeume_modi_auf(id);
    heap_pruefung("in close_window");
    gib_fenster_frei(id);
    waehle_naechstes_fenster();
    return 1;
}

int speichere_fenster(int id) {
    if (!ist_offen(id)) return 0;
    std::string pfad = tabelle().slots[id].dateiname;
    return speichere_fenster_datei(id, rahmen_fenster(), pfad, 0, letzte_zeile_von(id));
}

}  // namespace zebo
