// The settings commands: the frame's 204, 48, 49 (169, the path adjustment,
// is the editing operations': it is a replace over files), and the window
// colours 202 and 203, which the active text window hands over.
#include "shell/einstellungen_befehle.h"

#include "resources/befehle.h"
#include "dienste/teile.h"
#include "dienste/einstellungen.h"
#include "dienste/farben.h"
#include "textwin/fenster_tabelle.h"

namespace zebo {

namespace {

void frame_befehl(int befehl) {
    switch (befehl) {
        case IDM_EINSTELLUNGEN: einstellungs_dialog(); break;
        case IDM_ASCII_CODE: schalte_auf_oem(); break;
        case IDM_ANSI_CODE: schalte_auf_ansi(); break;
        default: break;
    }
}

// The scheme and the mask colours are global: every open window repaints.
void alle_neu_zeichnen() {
    for (const WindowSlot& s : tabelle().slots)
        if (s.benutzt && s.fenster_hwnd) plattform::invalidiere(s.fenster_hwnd);
}

}  // namespace

void einstellungen_anmelden() {
    teil t;
    t.name = "einstellungen";
    t.rahmen_befehle = {IDM_ASCII_CODE, IDM_ANSI_CODE, IDM_EINSTELLUNGEN};
    t.rahmen_befehl = frame_befehl;
    t.text_befehl = [](int id, int befehl) { return einstellungs_text_befehl(id, befehl) != 0; };
    melde_teil_an(std::move(t));
}

int einstellungs_text_befehl(int id, int befehl) {
    if (befehl != IDM_FARBE_FENSTER && befehl != IDM_FARBE_MASKE) return 0;
    if (!ist_offen(id)) return 1;
    const bool kurz = ist_art(id, TextKind::kurz_programm);
    Einstellungen& e = einstellungen();
    if (befehl == IDM_FARBE_FENSTER && !kurz) {
        e.farb_schema = farben::naechstes_schema(farben::schema_index());
        farben::waehle_schema(e.farb_schema);
        alle_neu_zeichnen();
    } else if (befehl == IDM_FARBE_MASKE && kurz) {
        e.maske_sandfarben = !e.maske_sandfarben;
        alle_neu_zeichnen();
    }
    return 1;
}

}  // namespace zebo
