#include "masks/feld_tippen.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "dienste/meldungen.h"
#include "masks/feld_tabelle.h"
#include "textwin/ansicht.h"
#include "textwin/datei.h"
#include "textwin/text_fenster.h"

namespace zebo::masken {

namespace {

std::int32_t laenge() { return tabelle().zeilen_laenge; }

void melde_zu_lang() {
    plattform::piep();
    warnung("Maximale Länge des Eingabefelds überschritten\nnur " +
            std::to_string(std::min(max_feld_laenge, laenge())) + " Zeichen in Eingabefeld möglich");
}

// The last column of what belongs to the "]" at column r: the "]" and a ";" right after it.
std::int32_t angehaengt_bis(int id, std::int64_t i, std::int32_t r) {
    return zeichen_an(id, i, r + 1) == ';' ? r + 1 : r;
}

// Text stands on the line after column a + 1.
bool text_dahinter(int id, std::int64_t i, std::int32_t a) {
    const std::int32_t lp = letztpos_von(id, i);
    for (std::int32_t k = a + 2; k <= lp; ++k)
        if (zeichen_an(id, i, k) != ' ') return true;
    return false;
}

bool nur_blanks(int id, std::int64_t i, std::int32_t von, std::int32_t bis) {
    for (std::int32_t k = von; k <= bis; ++k)
        if (zeichen_an(id, i, k) != ' ') return false;
    return true;
}

void nach_aenderung(int id, std::int64_t i) {
    erneuere_feldzeile(id, i);
    ansicht::geaendert();
    zeilen_maler(id, i, i);
    ansicht::zeige_cursor_spalte();
    ansicht::cursor_bewegt();
}

// Makes room for one character at p in the field whose "]" stands at r.
bool mache_platz(int id, std::int64_t i, std::int32_t p, std::int32_t r) {
    zeile z = zeile_von(id, i);
    const std::int32_t lp = letztpos_von(id, i);
    const std::int32_t a = angehaengt_bis(id, i, r);
    if (zeichen_an(id, i, a + 1) == ' ' && text_dahinter(id, i, a)) {
        // The blank behind the field is used up: the text behind keeps its columns.
        std::memmove(z + p + 1, z + p, static_cast<std::size_t>(a - p + 1));
        return true;
    }
    if (lp >= laenge() - 1) return false;
    std::memmove(z + p + 1, z + p, static_cast<std::size_t>(lp - p + 1));
    setze_letztpos(id, i, lp + 1);
    return true;
}

// Takes the character at q out of the field whose "]" stands at r.
void nimm_heraus(int id, std::int64_t i, std::int32_t q, std::int32_t r) {
    zeile z = zeile_von(id, i);
    const std::int32_t lp = letztpos_von(id, i);
    const std::int32_t a = angehaengt_bis(id, i, r);
    if (text_dahinter(id, i, a - 1)) {
        // A blank behind the "]" keeps the columns of the text behind.
        std::memmove(z + q, z + q + 1, static_cast<std::size_t>(a - q));
        z[a] = ' ';
        return;
    }
    std::memmove(z + q, z + q + 1, static_cast<std::size_t>(lp - q));
    z[lp] = ' ';
    setze_letztpos(id, i, lp - 1);
}

}  // namespace

bool tippe_in_feld(int id, unsigned char byte) {
    sorge_fuer_feldtabelle(id);
    AktuelleWerte& a = tabelle().akt;
    const std::int64_t i = a.crs_zeile;
    const std::int32_t p = a.crs_spalte + 1;
    const int k = i <= letzte_zeile_von(id) ? finde_feld(id, i, p, 0, 1) : -1;
    if (k < 0) {
        warnung("Kein Eingabefeld");
        return true;
    }
    const eingabe_feld f = eingabefelder()[static_cast<std::size_t>(k)];
    const std::int32_t r = f.letzte_spalte + 1;  // the "]"
    const bool einfuegen = tabelle().einfuegemodus;
    // Overwriting, or inserting into the blanks that end the field, keeps its length.
    const bool ueber_blank = einfuegen && p <= f.letzte_spalte && nur_blanks(id, i, p, f.letzte_spalte);
    const bool waechst = p > f.letzte_spalte || (einfuegen && !ueber_blank);
    if (waechst) {
        if (f.letzte_spalte - f.erste_spalte + 1 >= max_feld_laenge || !mache_platz(id, i, p, r)) {
            melde_zu_lang();
            return true;
        }
    }
    zeile_von(id, i)[p] = static_cast<char>(byte);
    a.crs_spalte = p;
    nach_aenderung(id, i);
    return true;
}

bool loesche_in_feld(int id, bool rueckwaerts) {
    sorge_fuer_feldtabelle(id);
    AktuelleWerte& a = tabelle().akt;
    const std::int64_t i = a.crs_zeile;
    const std::int32_t q = rueckwaerts ? a.crs_spalte : a.crs_spalte + 1;
    const int k = i <= letzte_zeile_von(id) ? finde_feld(id, i, q, 0, 0) : -1;
    if (k < 0) {
        plattform::piep();
        return true;
    }
    const eingabe_feld f = eingabefelder()[static_cast<std::size_t>(k)];
    nimm_heraus(id, i, q, f.letzte_spalte + 1);
    if (rueckwaerts) --a.crs_spalte;
    nach_aenderung(id, i);
    return true;
}

void springe_zum_naechsten_feld(int id) {
    sorge_fuer_feldtabelle(id);
    const AktuelleWerte& a = tabelle().akt;
    int k = naechstes_feld(a.crs_zeile, a.crs_spalte + 1);
    if (k < 0 && !eingabefelder().empty()) k = 0;
    if (k < 0) return;
    const eingabe_feld& f = eingabefelder()[static_cast<std::size_t>(k)];
    setze_cursor(id, f.zeile, f.erste_spalte - 1, sicht::folgt(true));
}

}  // namespace zebo::masken
