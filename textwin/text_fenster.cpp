// The text window procedure (class "ZEBO.Child"): creation, activation, focus
// loss, size, a plain paint of the visible lines, and closing. Keys, mouse,
// scrolling and the real line painter belong to the text view.
#include "textwin/text_fenster.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "editing/zeichensatz.h"
#include "shell/einstellungen.h"
#include "shell/rahmen.h"
#include "textwin/fenster_tabelle.h"

namespace zebo {

namespace {

using namespace plattform;

constexpr int befehl_loesche_fenster = 59;
constexpr int befehl_schliessen = 178;
constexpr int befehl_treppe = 171;
constexpr int befehl_ueberlappend = 172;
constexpr int menue_maskenmodus_ein = 23;
constexpr int menue_maskenmodus_aus = 24;
constexpr int menue_einfuegemodus = 193;
constexpr int menue_ueberschreibemodus = 194;

// The text font of the settings (its size in points at 96 pixels per inch).
schrift_wahl text_schrift() {
    schrift_wahl s;
    s.name = einstellungen().schrift;
    s.hoehe = std::max(1, einstellungen().schrift_groesse * 96 / 72);
    s.gewicht = einstellungen().schrift_gewicht;
    return s;
}

void miss_schrift(hwnd h) {
    std::unique_ptr<Geraet> g = hole_geraet(h);
    if (!g) g = mess_geraet();
    if (!g) return;
    g->setze_schrift(text_schrift());
    const schrift_masse m = g->masse();
    tabelle().zeichen_breite = std::max(1, m.zeichen_breite);
    tabelle().zeilen_hoehe = std::max(1, m.hoehe + m.externer_abstand);
}

bool hat_endung(const std::string& pfad, const std::string& endung) {
    const auto punkt = pfad.rfind('.');
    if (punkt == std::string::npos || pfad.find_first_of("/\\", punkt) != std::string::npos) return false;
    const std::string e = pfad.substr(punkt + 1);
    return std::equal(e.begin(), e.end(), endung.begin(), endung.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

void maskenmodus_haken(bool ein) {
    menue_haken(rahmen_fenster(), menue_maskenmodus_ein, ein);
    menue_haken(rahmen_fenster(), menue_maskenmodus_aus, !ein);
}

// The window that had the focus before hands over: its state is saved and
// what it switched on is switched off again.
void verlasse_vorheriges(int vorher) {
    if (!ist_offen(vorher)) return;
    auto& t = tabelle();
    sichere_fenster_zustand(vorher);
    const int oben = anordnung_oben();
    if (oben == befehl_ueberlappend || oben == befehl_treppe)
        poste(rahmen_fenster(), N_BEFEHL, befehl_wparam(oben, Q_MENUE), 0);
    const WindowSlot& s = t.slots[vorher];
    if (s.maskenmodus != 0) {
        t.schreibsperre = false;
        maskenmodus_haken(false);
        lauf_befehl_aktivieren(true);
    }
    if (s.bsp_prog != 0 || s.lauf_art != 0) lauf_befehl_aktivieren(true);
}

// Run command and write lock follow the kind of the window that became active.
void setze_lauf_und_sperre(int id) {
    auto& t = tabelle();
    const WindowSlot& s = t.slots[id];
    const bool grafik_datei = hat_endung(s.dateiname, "grf");
    if (s.maskenmodus != 0) {
        t.schreibsperre = true;
        maskenmodus_haken(true);
        lauf_befehl_aktivieren(!(grafik_datei && ist_art(id, TextKind::kurz_programm)));
    } else if (s.bsp_prog != 0 || ist_art(id, TextKind::beispiel_programm)) {
        lauf_befehl_aktivieren(true);
    } else if (id == t.eingabemasken_slot) {
        t.dateneingabe_modus = true;
        t.einfuegemodus = false;
        menue_haken(rahmen_fenster(), menue_ueberschreibemodus, true);
        menue_haken(rahmen_fenster(), menue_einfuegemodus, false);
        maskenmodus_haken(true);
        t.schreibsperre = false;
        lauf_befehl_aktivieren(false);
    } else if (s.lauf_art != 0) {
        lauf_befehl_aktivieren(false);
    } else {
        lauf_befehl_aktivieren(!(grafik_datei && ist_art(id, TextKind::programm)));
    }
}

void zeige_caret_an(hwnd h) {
    const auto& t = tabelle();
    const auto& a = t.akt;
    erzeuge_caret(h, t.zeichen_breite, t.zeilen_hoehe);
    setze_caret_pos(h, (a.crs_spalte - a.linke_spalte + 1) * t.zeichen_breite + t.linker_rand,
                    (a.crs_zeile - a.oberste_zeile) * t.zeilen_hoehe + t.oberer_rand);
    zeige_caret(h, true);
    scroll_leiste_aktivieren(h, ACHSE_H, true);
    scroll_leiste_aktivieren(h, ACHSE_V, true);
}

void aktiviere(hwnd h) {
    const int id = fenster_id(h);
    if (!ist_offen(id)) return;
    auto& t = tabelle();
    const int vorher = t.vorheriges_fenster;
    if (vorher != id || t.aktives_fenster != id) {
        verlasse_vorheriges(vorher);
        lade_fenster_zustand(id);
        setze_lauf_und_sperre(id);
    } else if (t.slots[id].maskenmodus != 0 && !t.schreibsperre) {
        t.schreibsperre = true;
        maskenmodus_haken(true);
    }
    zeige_caret_an(h);
}

void verliere_fokus(hwnd h) {
    zeige_caret(h, false);
    zerstoere_caret(h);
    const int id = fenster_id(h);
    if (ist_offen(id)) tabelle().vorheriges_fenster = id;
}

void neue_groesse(hwnd h, lparam lp) {
    const int id = fenster_id(h);
    if (!ist_offen(id)) return;
    auto& t = tabelle();
    WindowSlot& s = t.slots[id];
    s.client_breite = lo_wort(lp);
    s.client_hoehe = hi_wort(lp);
    if (id != t.aktives_fenster) return;
    t.akt.client_breite = s.client_breite;
    t.akt.client_hoehe = s.client_hoehe;
    berechne_abgeleitete_werte();
    setze_scroll_bereich(h, ACHSE_V, 0, std::max(0, t.akt.letzte_zeile));
    setze_scroll_bereich(h, ACHSE_H, 0, std::max(0, t.zeilen_laenge - t.akt.sichtbare_spalten));
}

// What a paint shows: from the current values for the active window, from the slot otherwise.
struct Ausschnitt {
    std::int32_t oberste_zeile, linke_spalte, zeilen, spalten;
};

Ausschnitt ausschnitt_von(int id) {
    const auto& t = tabelle();
    if (id == t.aktives_fenster)
        return {t.akt.oberste_zeile, t.akt.linke_spalte, t.akt.sichtbare_zeilen, t.akt.sichtbare_spalten};
    const WindowSlot& s = t.slots[id];
    return {s.oberste_zeile, s.linke_spalte,
            std::max(0, (s.client_hoehe - t.oberer_rand) / std::max(1, t.zeilen_hoehe)),
            std::max(0, (s.client_breite - t.linker_rand) / std::max(1, t.zeichen_breite))};
}

// The visible part of a line, its code-page bytes converted for the device.
std::string sichtbarer_text(int id, std::int64_t i, const Ausschnitt& a) {
    std::string bytes;
    const std::int32_t bis = std::min(letztpos_von(id, i), a.linke_spalte + a.spalten - 1);
    for (std::int32_t k = a.linke_spalte; k <= bis; ++k) bytes.push_back(zeichen_an(id, i, k));
    return text_nach_utf8(bytes, einstellungen().ansi_modus);
}

void zeichne(hwnd h) {
    const int id = fenster_id(h);
    std::unique_ptr<Geraet> g = hole_geraet(h);
    if (!g) return;
    const rechteck r = client_rechteck(h);
    const farbe weiss{255, 255, 255};
    g->fuelle_rechteck(r.links, r.oben, r.rechts, r.unten, weiss);
    if (!ist_offen(id)) return;
    const auto& t = tabelle();
    g->setze_schrift(text_schrift());
    g->setze_textfarbe(farbe{0, 0, 0});
    g->setze_text_hintergrund(weiss, true);
    const Ausschnitt a = ausschnitt_von(id);
    const std::int64_t bis = std::min<std::int64_t>(letzte_zeile_von(id), a.oberste_zeile + a.zeilen - 1);
    for (std::int64_t i = std::max(0, a.oberste_zeile); i <= bis; ++i) {
        const int y = static_cast<int>(i - a.oberste_zeile) * t.zeilen_hoehe + t.oberer_rand;
        g->text_aus(t.linker_rand, y, sichtbarer_text(id, i, a));
    }
}

// Closing through the close box or the commands: unknown windows just go.
lresult schliesse(hwnd h, unsigned msg, wparam wp, lparam lp) {
    const int id = fenster_id(h);
    if (!ist_offen(id)) return standard_prozedur(h, msg, wp, lp);
    close_window(id);
    return 0;
}

}  // namespace

lresult text_fenster_prozedur(hwnd h, unsigned msg, wparam wp, lparam lp) {
    switch (msg) {
        case N_ERZEUGEN:
            setze_fenster_wort(h, 0, lp);
            if (ist_offen(static_cast<int>(lp))) tabelle().slots[lp].fenster_hwnd = h;
            miss_schrift(h);
            return 0;
        case N_FOKUS_ERHALTEN: aktiviere(h); return 0;
        case N_FOKUS_VERLOREN: verliere_fokus(h); return 0;
        case N_GROESSE: neue_groesse(h, lp); return 0;
        case N_ZEICHNEN: zeichne(h); return 0;
        case N_SCHLIESSEN: return schliesse(h, msg, wp, lp);
        case N_BEFEHL: {
            const int befehl = lo_wort(wp);
            if (befehl == befehl_loesche_fenster || befehl == befehl_schliessen)
                return schliesse(h, msg, wp, lp);
            break;
        }
        default: break;
    }
    return standard_prozedur(h, msg, wp, lp);
}

fenster_klasse text_fenster_klasse() {
    fenster_klasse k;
    k.name = "ZEBO.Child";
    k.prozedur = text_fenster_prozedur;
    k.stil = KS_NEU_ZEICHNEN | KS_DOPPELKLICK;
    k.extra_woerter = 1;
    k.art = fenster_art::text_kind;
    return k;
}

}  // namespace zebo
