// The program masks' record in the registry: the write lock (23/24), typing
// and deleting in fields, the button clicks, the painting of mask lines, the
// field table across loads and line changes, the per-window stores, and the
// data number that "Zeige Daten" asks for.
#include "masks/anmeldung.h"

#include "dienste/einstellungen.h"
#include "dienste/teile.h"
#include "masks/bild_zeilen.h"
#include "masks/daten_nummer.h"
#include "masks/feldtext.h"
#include "masks/feld_tabelle.h"
#include "masks/feld_tippen.h"
#include "masks/klick.h"
#include "masks/knopf_aktion.h"
#include "masks/masken_malen.h"
#include "masks/schreibsperre.h"
#include "masks/speicher.h"
#include "resources/befehle.h"
#include "textwin/fenster_tabelle.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo {

namespace {

using namespace masken;

constexpr int code_rueck = 8, code_tab = 9, code_esc = 27, code_entf = 127;

// The lock of a program mask (not the data entry, which has its own part).
bool maskensperre(int id) {
    const auto& t = tabelle();
    return t.schreibsperre && !t.dateneingabe_modus && id == t.aktives_fenster;
}

bool text_befehl(int id, int befehl) {
    if (befehl != IDM_MASKENMODUS_EIN && befehl != IDM_MASKENMODUS_AUS) return false;
    if (id == tabelle().eingabemasken_slot) return false;
    schalte_schreibsperre(id);
    return true;
}

bool taste(int id, int taste) {
    if (!maskensperre(id)) return false;
    if (taste == plattform::TASTE_ENTF) return loesche_in_feld(id, false);
    // A cursor key may take the caret out of the highlighted field.
    cursor_feld_veraltet(id);
    return false;
}

bool zeichen(int id, int code) {
    if (!maskensperre(id) || code == code_esc) return false;
    if (code == code_rueck) return loesche_in_feld(id, true);
    if (code == code_tab) {
        cursor_feld_veraltet(id);
        springe_zum_naechsten_feld(id);
        return true;
    }
    if (code < 32 || code == code_entf) return true;
    const int byte = einstellungen().ansi_modus ? unicode_nach_ansi(static_cast<char32_t>(code))
                                                : unicode_nach_oem(static_cast<char32_t>(code));
    if (byte < 0) {
        plattform::piep();
        return true;
    }
    return tippe_in_feld(id, static_cast<unsigned char>(byte));
}

void geladen(int id) {
    if (ist_offen(id) && tabelle().slots[id].haelt_maske != 0 && id == tabelle().aktives_fenster)
        sorge_fuer_feldtabelle(id);
}

void geschlossen(int id) {
    leere_speicher(id);
    feldtabelle_veraltet(id);
    if (gedrueckter_knopf() && gedrueckter_knopf()->id == id) vergiss_gedrueckten_knopf();
}

void zuruecksetzen() {
    speicher_zuruecksetzen();
    bilder_zuruecksetzen();
    vergiss_gedrueckten_knopf();
    feldtabelle_veraltet(-1);
    setze_masken_anzeige(true);
}

}  // namespace

void masken_anmelden() {
    teil t;
    t.name = "masken";
    t.text_befehl = text_befehl;
    t.masken_taste = taste;
    t.masken_zeichen = zeichen;
    t.klick = [](int id) {
        if (maskensperre(id)) cursor_feld_veraltet(id);
        return knopf_runter(id);
    };
    t.klick_los = knopf_hoch;
    t.zeile_malen = male_maskenzeile;
    t.geladen = geladen;
    t.schliessen = geschlossen;
    t.zeilen_geaendert = [](const zeilen_aenderung& a) { feldtabelle_veraltet(a.id); };
    t.daten_nummer = daten_nummer_von;
    t.feld_leeren = leere_feld_am_cursor;
    t.bild_teilweise_im_block = [](int id, std::int64_t anfang, std::int64_t ende) {
        return masken::bild_teilweise_im_block(id, anfang, ende);
    };
    t.zuruecksetzen = zuruecksetzen;
    melde_teil_an(std::move(t));
    knopf_aktionen_anmelden();
}

}  // namespace zebo
