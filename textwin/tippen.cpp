// Typing: characters at the caret in insert or overwrite mode, Tab, Enter,
// Backspace and Escape. A caret below the text is a legal place: inserting
// provides the missing lines first, deleting and joining do nothing there.
#include <algorithm>
#include <cstring>

#include "zeichensatz/zeichensatz.h"
#include "dienste/einstellungen.h"
#include "textwin/ansicht.h"
#include "textwin/text_fenster.h"
#include "dienste/teile.h"
#include "textwin/zeilen_verbinden.h"

namespace zebo::ansicht {

using namespace plattform;

namespace {

constexpr int code_rueck = 8, code_tab = 9, code_eingabe = 13, code_esc = 27, code_entf = 127;
constexpr int standard_tab_weite = 3;

AktuelleWerte& akt() { return tabelle().akt; }
std::int32_t laenge() { return tabelle().zeilen_laenge; }

// Blanks from the old end of the line up to (not including) `bis`, so that a
// line whose text jumps forward never carries zero bytes or stale text.
void fuelle_luecke(zeile z, std::int32_t letztpos, std::int32_t bis) {
    for (std::int32_t k = std::max(0, letztpos + 1); k < bis; ++k) z[k] = ' ';
}

void nach_aenderung(std::int64_t von, std::int64_t bis) {
    geaendert();
    zeilen_maler(aktive_id(), von, bis);
}

void tippe(unsigned char byte) {
    const int id = aktive_id();
    AktuelleWerte& a = akt();
    const std::int32_t p = a.crs_spalte + 1;  // the position at the caret
    if (p > laenge() - 1) {
        piep();
        return;
    }
    const std::int64_t neu_ab = std::min<std::int64_t>(letzte_zeile_von(id) + 1, a.crs_zeile);
    if (!cursor_zeile_bereitstellen()) return;
    zeile z = zeile_von(id, a.crs_zeile);
    const std::int32_t lp = letztpos_von(id, a.crs_zeile);
    if (tabelle().einfuegemodus) {
        if (lp >= laenge() - 1) {  // a full line only beeps
            piep();
            return;
        }
        if (p <= lp) std::memmove(z + p + 1, z + p, static_cast<std::size_t>(lp - p + 1));
        fuelle_luecke(z, lp, p);
        z[p] = static_cast<char>(byte);
        setze_letztpos(id, a.crs_zeile, std::max(lp + 1, p));
    } else {
        fuelle_luecke(z, lp, p);
        z[p] = static_cast<char>(byte);
        if (p > lp) setze_letztpos(id, a.crs_zeile, p);
    }
    a.crs_spalte = std::min(p, laenge() - 2);
    nach_aenderung(neu_ab, a.crs_zeile);
    teile::nach_zeichen(id);
    zeige_cursor_spalte();
    cursor_bewegt();
}

// Tab moves the caret to the next tab stop; with "Cursor verschiebt Text" the
// same number of blanks is inserted at the caret when the line has room.
void tab() {
    const int id = aktive_id();
    AktuelleWerte& a = akt();
    const int w = tab_weite();
    const std::int32_t p = a.crs_spalte + 1;
    const std::int32_t n = w - (p % w);
    if (a.crs_spalte + n > laenge() - 2) {
        piep();
        return;
    }
    const std::int32_t lp = letztpos_von(id, a.crs_zeile);
    if (einstellungen().tab_effekt == 1 && cursor_zeile_da() && p <= lp) {
        if (lp + n > laenge() - 1) {
            piep();
        } else {
            zeile z = zeile_von(id, a.crs_zeile);
            std::memmove(z + p + n, z + p, static_cast<std::size_t>(lp - p + 1));
            std::memset(z + p, ' ', static_cast<std::size_t>(n));
            setze_letztpos(id, a.crs_zeile, lp + n);
            nach_aenderung(a.crs_zeile, a.crs_zeile);
        }
    }
    a.crs_spalte += n;
    zeige_cursor_spalte();
    cursor_bewegt();
}

// Enter splits the line at the caret while text stands right of it; with
// Shift, or at the end of the text, an empty line follows the cursor line.
void eingabe(bool shift) {
    const int id = aktive_id();
    AktuelleWerte& a = akt();
    if (!cursor_zeile_bereitstellen()) return;
    const std::int64_t alt = a.crs_zeile;
    if (!fuege_zeilen_ein(id, alt + 1, 1)) return;
    const std::int32_t p = a.crs_spalte + 1;
    const std::int32_t lp = letztpos_von(id, alt);
    if (!shift && p <= lp) {
        schreibe_an(id, alt + 1, 0, std::string(zeile_von(id, alt) + p, static_cast<std::size_t>(lp - p + 1)));
        setze_letztpos(id, alt, p - 1);
    }
    nach_aenderung(alt, a.letzte_sichtbare_zeile);
    setze_cursor(id, alt + 1, -1, sicht::folgt(true));
}

// Backspace joins at the line start, else deletes the character left of the caret.
void rueck() {
    if (!cursor_zeile_da()) return;
    AktuelleWerte& a = akt();
    if (a.crs_spalte < 0) {
        verbinde_mit_zeile_darueber();
        return;
    }
    const int id = aktive_id();
    const std::int32_t c = a.crs_spalte;
    const std::int32_t lp = letztpos_von(id, a.crs_zeile);
    if (c <= lp) {
        zeile z = zeile_von(id, a.crs_zeile);
        std::memmove(z + c, z + c + 1, static_cast<std::size_t>(lp - c));
        setze_letztpos(id, a.crs_zeile, lp - 1);
        nach_aenderung(a.crs_zeile, a.crs_zeile);
    }
    --a.crs_spalte;
    zeige_cursor_spalte();
    cursor_bewegt();
}

void escape() {
    teile::markierungen_entfernen();
    alles_neu();
}

// The byte of a typed character in the code page of the character mode; -1 when it has none.
int byte_von(int code) {
    return einstellungen().ansi_modus ? unicode_nach_ansi(static_cast<char32_t>(code))
                                      : unicode_nach_oem(static_cast<char32_t>(code));
}

}  // namespace

bool cursor_zeile_da() {
    const int id = aktive_id();
    return id >= 0 && akt().crs_zeile <= letzte_zeile_von(id);
}

bool cursor_zeile_bereitstellen() {
    const int id = aktive_id();
    while (letzte_zeile_von(id) < akt().crs_zeile)
        if (haenge_zeile_an(id) < 0) return false;
    return true;
}

void geaendert() {
    const int id = aktive_id();
    if (id >= 0) tabelle().slots[id].geaendert = 1;
}

int tab_weite() {
    const int w = einstellungen().tab_weite;
    return w < 1 ? standard_tab_weite : w;
}

void zeichen(hwnd h, int code) {
    const int id = fenster_id(h);
    if (id < 0 || id != aktive_id()) return;
    const auto& t = tabelle();
    if ((t.schreibsperre || t.dateneingabe_modus) && teile::masken_zeichen(id, code)) return;
    if (zustand().zeichen_verwerfen) {  // the key drew a table frame
        zustand().zeichen_verwerfen = false;
        return;
    }
    if (code == code_esc) {
        escape();
        return;
    }
    // The write lock protects the text: only the mask's fields take input.
    if (t.schreibsperre) return;
    switch (code) {
        case code_rueck: rueck(); return;
        case code_tab: tab(); return;
        case code_eingabe: eingabe(zustand().shift || (modifikatoren() & MOD_SHIFT) != 0); return;
        default: break;
    }
    if (code < 32 || code == code_entf) return;
    const int byte = byte_von(code);
    if (byte < 0) {
        piep();
        return;
    }
    tippe(static_cast<unsigned char>(byte));
}

}  // namespace zebo::ansicht
