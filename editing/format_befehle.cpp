/*
 * Routes the formatting menu commands of a text window to their handlers and returns whether the
 * command was one of them, so that a false result leaves it for other handlers. Only the
 * page-break commands check here that the window is open and that the write lock is off; every
 * other handler receives the id unchecked.
 */
#include "editing/format_befehle.h"

#include "editing/ansi_nach_oem.h"
#include "editing/format_werte.h"
#include "editing/formatieren.h"
#include "editing/schrift_wahl.h"
#include "editing/seitenumbruch.h"
#include "editing/tabulatoren.h"
#include "editing/umbruch.h"
#include "editing/zeilen_befehle.h"
#include "editing/zeilen_sperre.h"
#include "resources/befehle.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::editieren {

namespace {

// The page-break commands change the text: not under the write lock.
void seiten_befehl(int id, int befehl) {
    if (zeilen_gesperrt()) return;
    if (befehl == IDM_SEITENUMBRUCH_BIS_ENDE) seitenumbruch_bis_ende(id);
    else if (befehl == IDM_SEITENUMBRUCH_SETZEN) seitenumbruch_setzen(id);
    else seitenumbrueche_loeschen(id);
}

}  // namespace

bool format_befehl(int id, int befehl) {
    switch (befehl) {
        case IDM_WORTUMBRUCH: wortumbruch_dialog(id); return true;
        case IDM_TEXTFORMAT: textformat_dialog(id); return true;
        case IDM_FORMATIEREN: formatiere_text(id); return true;
        case IDM_SEITENUMBRUCH_BIS_ENDE:
        case IDM_SEITENUMBRUCH_SETZEN:
        case IDM_SEITENUMBRUCH_LOESCHEN:
            // Returns true even when the window is closed or locked, so the command is consumed
            // and no other handler acts on it.
            if (ist_offen(id)) seiten_befehl(id, befehl);
            return true;
        case IDM_KOMPRIMIEREN: komprimiere_text(id); return true;
        case IDM_EXPANDIEREN: expandiere_text(id); return true;
        case IDM_ANSI_NACH_ASCII: wandle_ansi_nach_oem(id); return true;
        case IDM_ZEICHENSATZ: waehle_schrift(id); return true;
        default: return false;
    }
}

void format_zuruecksetzen() {
    format_werte_zuruecksetzen();
    puffer_vergessen();
}

}  // namespace zebo::editieren
