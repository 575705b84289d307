// The window table: building it, the growth of line tables and the provide-line
// operation, the only place where line tables grow.
#include "textwin/fenster_tabelle.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

#include "dienste/meldungen.h"
#include "textwin/tabelle_intern.h"

namespace zebo {

bool suche_ueber_dateien_aktiv = false;

namespace {

FensterTabelle g_tabelle;
speicher_fehler g_simulierter_fehler = speicher_fehler::keiner;

const char* const max_zeilen_text =
    "Die maximale Zeilenzahl des Editors wird ueberschritten\n\n"
    "Empfehlung: Speichern Sie Ihren Text in mindestens 2 Bloecken und loeschen dann das Fenster";

// Resizes a table to n entries, new ones set to `wert`; false when memory runs out.
template <typename T>
bool vergroessere(std::vector<T>& v, std::int64_t n, T wert, speicher_fehler art) {
    if (intern::fehler_simuliert(art)) return false;
    if (static_cast<std::uint64_t>(n) > v.max_size()) return false;
    try {
        v.resize(static_cast<std::size_t>(n), wert);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

// The capacity that holds index i, grown in whole steps of 3000 × the growth
// factor, computed in 64 bits and kept below the largest line index.
std::int64_t benoetigte_kapazitaet(std::int64_t kapazitaet, std::int64_t i) {
    if (i <= kapazitaet) return kapazitaet;
    const std::int64_t faktor = std::max<std::int64_t>(1, g_tabelle.wachstums_faktor);
    const std::int64_t schritt =
        faktor > max_zeilen_index / zeilen_block ? max_zeilen_index : faktor * zeilen_block;
    const std::int64_t schritte = (i - kapazitaet + schritt - 1) / schritt;
    const std::int64_t grenze = max_zeilen_index - 1;
    if (schritte > (grenze - kapazitaet) / schritt) return grenze;
    return kapazitaet + schritte * schritt;
}

// px_mat mirrors the active window and must hold kapazitaet + 1 entries.
bool px_mat_reicht_fuer(std::int64_t kapazitaet) {
    auto& mat = g_tabelle.px_mat;
    if (static_cast<std::int64_t>(mat.size()) >= kapazitaet + 1) return true;
    if (vergroessere<zeile>(mat, kapazitaet + 1, nullptr, speicher_fehler::px_mat)) return true;
    warnung("nicht genuegend Speicher vorhanden\n" + std::to_string(kapazitaet + 1) +
            " Zeilen fuer px_mat");
    return false;
}

// True when pointer p also sits next to index i: a caller moved the pointers
// up or down before providing line i, so the buffer still belongs to a neighbour.
bool gehoert_nachbar(const std::vector<zeile>& tab, std::int64_t i, zeile p) {
    const auto n = static_cast<std::int64_t>(tab.size());
    return (i > 0 && tab[i - 1] == p) || (i + 1 < n && tab[i + 1] == p);
}

// The block that holds line z, or end() for a line of its own.
std::vector<zeilen_vorrat>::iterator vorrat_von(WindowSlot& s, const char* z) {
    const auto a = reinterpret_cast<std::uintptr_t>(z);
    return std::find_if(s.vorraete.begin(), s.vorraete.end(), [a](const zeilen_vorrat& v) {
        const auto anfang = reinterpret_cast<std::uintptr_t>(v.anfang);
        return a >= anfang && a - anfang < v.groesse;
    });
}

// A load grows the table by many lines at once: their buffers come from one
// zero-filled block instead of one allocation each (a third less memory, no
// per-line allocator work). Without memory for the block the lines come one by one.
void lege_vorrat_an(WindowSlot& s, std::int64_t zeilen) {
    const auto laenge = static_cast<std::size_t>(g_tabelle.zeilen_laenge) + 1;
    if (zeilen <= 0 || static_cast<std::uint64_t>(zeilen) > SIZE_MAX / laenge) return;
    const std::size_t groesse = static_cast<std::size_t>(zeilen) * laenge;
    void* p = std::calloc(groesse, 1);
    if (p == nullptr) return;
    // Huge pages halve the page faults of filling the block; only a hint.
    ::madvise(reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(p) & ~std::uintptr_t{4095}), groesse,
              MADV_HUGEPAGE);
    s.vorraete.push_back({static_cast<char*>(p), groesse, 0});
}

}  // namespace

FensterTabelle& tabelle() { return g_tabelle; }

void simuliere_speicherfehler(speicher_fehler f) { g_simulierter_fehler = f; }

namespace intern {

bool fehler_simuliert(speicher_fehler f) {
    if (f == speicher_fehler::keiner || g_simulierter_fehler != f) return false;
    g_simulierter_fehler = speicher_fehler::keiner;
    return true;
}

WindowSlot* slot_von(int id) {
    if (id < 0 || id >= static_cast<int>(g_tabelle.slots.size())) return nullptr;
    return &g_tabelle.slots[id];
}

zeile neue_zeile(WindowSlot& s) {
    if (fehler_simuliert(speicher_fehler::zeile)) return nullptr;
    const auto laenge = static_cast<std::size_t>(g_tabelle.zeilen_laenge) + 1;
    if (!s.vorraete.empty()) {
        zeilen_vorrat& v = s.vorraete.back();
        if (v.groesse - v.vergeben >= laenge) {
            zeile z = v.anfang + v.vergeben;
            v.vergeben += laenge;
            ++v.lebend;
            return z;
        }
    }
    return new (std::nothrow) char[laenge]{};
}

void gib_zeile_frei(WindowSlot& s, zeile z) {
    if (z == nullptr) return;
    const auto v = vorrat_von(s, z);
    if (v == s.vorraete.end()) {
        delete[] z;
        return;
    }
    // Removing the loaded lines again (or loading anew) gives the block back.
    if (--v->lebend == 0) {
        std::free(v->anfang);
        s.vorraete.erase(v);
    }
}

void leere_slot(WindowSlot& s) {
    for (zeile& z : s.px_cub) {
        gib_zeile_frei(s, z);
        z = nullptr;
    }
    for (const zeilen_vorrat& v : s.vorraete) std::free(v.anfang);
    s.vorraete.clear();
    s.vorraete.shrink_to_fit();
    // Shrinking never allocates; the slot gets back its initial 3001 entries.
    s.px_cub.resize(zeilen_block + 1);
    s.px_cub.shrink_to_fit();
    s.letztpos.assign(zeilen_block + 1, -1);
    s.letztpos.shrink_to_fit();
    s.kapazitaet = zeilen_block;
    s.letzte_zeile = -1;
}

void setze_slot_zurueck(WindowSlot& s) {
    s.geaendert = 0;
    s.maskenmodus = 0;
    s.haelt_maske = 0;
    s.bsp_prog = 0;
    s.lauf_art = 0;
    s.marken.fill(-1);
    s.oberste_zeile = s.linke_spalte = s.crs_zeile = 0;
    s.crs_spalte = -1;
    s.client_breite = s.client_hoehe = 0;
    s.letzte_zeile = -1;
}

void berechne_hoechste_id() {
    auto& t = g_tabelle;
    t.hoechste_id = -1;
    for (int id = 0; id < static_cast<int>(t.slots.size()); ++id)
        if (t.slots[id].benutzt == 1) t.hoechste_id = id;
}

int sichere_kapazitaet(int id, std::int64_t i) {
    if (i >= max_zeilen_index) {
        warnung(max_zeilen_text);
        return 0;
    }
    WindowSlot& s = g_tabelle.slots[id];
    const bool aktiv = id == g_tabelle.aktives_fenster;
    const std::int64_t neu = benoetigte_kapazitaet(s.kapazitaet, i);
    if (neu > s.kapazitaet) {
        if (!vergroessere<zeile>(s.px_cub, neu + 1, nullptr, speicher_fehler::px_cub)) {
            warnung("nicht genuegend Speicher (fuer px_cub[id])");
            return 0;
        }
        if (aktiv && !px_mat_reicht_fuer(neu)) return 0;
        if (!vergroessere<std::int32_t>(s.letztpos, neu + 1, -1, speicher_fehler::letztpos)) {
            warnung("nicht genuegend Speicher (fuer letztpos[id])");
            return 0;
        }
        if (g_tabelle.wachstums_faktor > 1) lege_vorrat_an(s, neu - s.kapazitaet);
        s.kapazitaet = static_cast<std::int32_t>(neu);
    }
    // Also after the window grew while it was not active (px_mat is only its mirror).
    return aktiv && !px_mat_reicht_fuer(s.kapazitaet) ? 0 : 1;
}

}  // namespace intern

int baue_tabellen(int n, int l) {
    gib_tabellen_frei();
    if (n < 1 || l < 1) return 0;
    auto& t = g_tabelle;
    try {
        t.slots.resize(n);
        for (WindowSlot& s : t.slots) {
            s.px_cub.assign(zeilen_block + 1, nullptr);
            s.letztpos.assign(zeilen_block + 1, -1);
        }
        t.px_mat.assign(zeilen_block + 1, nullptr);
        t.leerzeile.assign(l, ' ');
    } catch (const std::bad_alloc&) {
        gib_tabellen_frei();
        return 0;
    }
    t.fenster_zahl = n;
    t.zeilen_laenge = l;
    t.gebaut = true;
    return 1;
}

void gib_tabellen_frei() {
    for (WindowSlot& s : g_tabelle.slots) {
        for (zeile z : s.px_cub) intern::gib_zeile_frei(s, z);
        for (const zeilen_vorrat& v : s.vorraete) std::free(v.anfang);
    }
    g_tabelle = FensterTabelle{};
}

int stelle_zeile_bereit(int id, std::int64_t i) {
    WindowSlot* s = intern::slot_von(id);
    if (s == nullptr || i < 0) return 0;
    if (!intern::sichere_kapazitaet(id, i)) return 0;
    zeile z = intern::neue_zeile(*s);
    if (z == nullptr) {
        warnung("nicht genuegend Speicher fuer Editor");
        return 0;
    }
    zeile alt = s->px_cub[i];
    if (alt != nullptr && !gehoert_nachbar(s->px_cub, i, alt)) intern::gib_zeile_frei(*s, alt);
    s->px_cub[i] = z;
    s->letztpos[i] = -1;
    if (id == g_tabelle.aktives_fenster) g_tabelle.px_mat[i] = z;
    return 1;
}

std::int64_t intern::haenge_zeile_an(int id, zeile& z) {
    if (!ist_offen(id)) return -1;
    const std::int64_t i = static_cast<std::int64_t>(letzte_zeile_von(id)) + 1;
    if (!stelle_zeile_bereit(id, i)) return -1;
    setze_letzte_zeile(id, static_cast<std::int32_t>(i));
    z = g_tabelle.slots[id].px_cub[i];
    return i;
}

intern::freie_zeilen intern::freie_zeilen_am_ende(int id) {
    freie_zeilen f;
    WindowSlot* s = slot_von(id);
    if (s == nullptr || s->benutzt != 1 || s->vorraete.empty() || g_simulierter_fehler != speicher_fehler::keiner)
        return f;
    const auto laenge = static_cast<std::size_t>(g_tabelle.zeilen_laenge) + 1;
    zeilen_vorrat& v = s->vorraete.back();
    const bool aktiv = id == g_tabelle.aktives_fenster;
    f.slot = s;
    f.vorrat = &v;
    f.spiegel = aktiv ? g_tabelle.px_mat.data() : nullptr;
    f.erste = static_cast<std::int64_t>(letzte_zeile_von(id)) + 1;
    std::int64_t tabellen = std::min<std::int64_t>(s->kapazitaet + 1, static_cast<std::int64_t>(s->px_cub.size()));
    tabellen = std::min(tabellen, static_cast<std::int64_t>(s->letztpos.size()));
    if (aktiv) tabellen = std::min(tabellen, static_cast<std::int64_t>(g_tabelle.px_mat.size()));
    const auto im_vorrat = static_cast<std::int64_t>((v.groesse - v.vergeben) / laenge);
    f.anzahl = std::max<std::int64_t>(0, std::min(tabellen - f.erste, im_vorrat));
    return f;
}

void intern::schliesse_anhang(int id, const freie_zeilen& f) {
    if (f.genommen > 0) setze_letzte_zeile(id, static_cast<std::int32_t>(f.erste + f.genommen - 1));
}

std::int64_t haenge_zeile_an(int id) {
    zeile z = nullptr;
    return intern::haenge_zeile_an(id, z);
}

bool ist_offen(int id) {
    const WindowSlot* s = intern::slot_von(id);
    return s != nullptr && s->benutzt == 1;
}

std::int32_t letzte_zeile_von(int id) {
    const WindowSlot* s = intern::slot_von(id);
    if (s == nullptr) return -1;
    return id == g_tabelle.aktives_fenster ? g_tabelle.akt.letzte_zeile : s->letzte_zeile;
}

void setze_letzte_zeile(int id, std::int32_t wert) {
    WindowSlot* s = intern::slot_von(id);
    if (s == nullptr) return;
    s->letzte_zeile = wert;
    if (id == g_tabelle.aktives_fenster) g_tabelle.akt.letzte_zeile = wert;
}

std::array<std::int32_t, 8>& marken_von(int id) {
    static std::array<std::int32_t, 8> keine;
    WindowSlot* s = intern::slot_von(id);
    if (s == nullptr) {
        keine.fill(-1);
        return keine;
    }
    return id == g_tabelle.aktives_fenster ? g_tabelle.akt.marken : s->marken;
}

int zaehle_sichtbare_fenster() {
    int n = 0;
    for (const WindowSlot& s : g_tabelle.slots)
        if (s.benutzt == 1 && !plattform::ist_minimiert(s.fenster_hwnd)) ++n;
    return n;
}

int finde_freien_slot() {
    for (int id = 0; id < static_cast<int>(g_tabelle.slots.size()); ++id)
        if (g_tabelle.slots[id].benutzt == 0) return id;
    return -1;
}

}  // namespace zebo
