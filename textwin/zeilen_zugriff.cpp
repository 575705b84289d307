// Reading and writing lines: bounds-checked access, fixed columns and the
// blank-line test. Nothing here indexes beyond what exists.
#include <algorithm>
#include <cstring>

#include "textwin/fenster_tabelle.h"
#include "textwin/tabelle_intern.h"

namespace zebo {

zeile zeile_von(int id, std::int64_t i) {
    const WindowSlot* s = intern::slot_von(id);
    // The bound is the size of the pointer table, not the last line of the text.
    if (s == nullptr || s->benutzt != 1 || i < 0 || i >= static_cast<std::int64_t>(s->px_cub.size()))
        return nullptr;
    return s->px_cub[i];
}

std::int32_t letztpos_von(int id, std::int64_t i) {
    const WindowSlot* s = intern::slot_von(id);
    if (s == nullptr || s->benutzt != 1 || i < 0 ||
        i >= static_cast<std::int64_t>(s->letztpos.size()))
        return -1;
    return s->letztpos[i];
}

void setze_letztpos(int id, std::int64_t i, std::int32_t wert) {
    if (zeile_von(id, i) == nullptr || i >= static_cast<std::int64_t>(tabelle().slots[id].letztpos.size()))
        return;
    // Clamped to -1..L-1: with L = 80, a value of 200 becomes 79.
    tabelle().slots[id].letztpos[i] = std::clamp(wert, -1, tabelle().zeilen_laenge - 1);
}

char zeichen_an(int id, std::int64_t i, std::int32_t spalte) {
    const zeile z = zeile_von(id, i);
    // Columns past letztpos read as blanks, so callers never see bytes beyond the end of the text.
    if (z == nullptr || spalte < 0 || spalte > letztpos_von(id, i) || spalte >= tabelle().zeilen_laenge)
        return ' ';
    // A position inside the text that holds no character counts as a blank.
    return z[spalte] == '\0' ? ' ' : z[spalte];
}

void schreibe_an(int id, std::int64_t i, std::int32_t spalte, const std::string& text) {
    const zeile z = zeile_von(id, i);
    const std::int32_t l = tabelle().zeilen_laenge;
    if (z == nullptr || spalte < 0 || spalte >= l || text.empty()) return;
    const std::int32_t alt = letztpos_von(id, i);
    // The write is cut at L: 10 bytes at column 75 with L = 80 copy 5 bytes and set letztpos to
    // 79.
    const std::int32_t ende = static_cast<std::int32_t>(
        std::min<std::int64_t>(l, static_cast<std::int64_t>(spalte) + text.size()));
    // A gap between the old end and the written column becomes blanks.
    for (std::int32_t k = alt + 1; k < spalte; ++k) z[k] = ' ';
    std::memcpy(z + spalte, text.data(), static_cast<std::size_t>(ende - spalte));
    // letztpos only grows here; writing inside the text keeps its old end.
    setze_letztpos(id, i, std::max(alt, ende - 1));
}

bool text_an(int id, std::int64_t i, std::int32_t spalte, std::string_view text) {
    if (zeile_von(id, i) == nullptr) return false;
    // Compares through zeichen_an, so blanks in `text` match past the end of the line; an empty
    // `text` matches any existing line.
    for (std::size_t k = 0; k < text.size(); ++k)
        if (zeichen_an(id, i, spalte + static_cast<std::int32_t>(k)) != text[k]) return false;
    return true;
}

std::string zeile_als_text(int id, std::int64_t i) { return std::string(zeile_als_sicht(id, i)); }

std::string_view zeile_als_sicht(int id, std::int64_t i) {
    const zeile z = zeile_von(id, i);
    const std::int32_t lp = std::min(letztpos_von(id, i), tabelle().zeilen_laenge - 1);
    if (z == nullptr || lp < 0) return {};
    // The view points into the line buffer itself and lives only as long as that buffer.
    return std::string_view(z, static_cast<std::size_t>(lp) + 1);
}

int zeile_ist_leer_in(int id, std::int64_t i) {
    const std::int32_t lp = std::min(letztpos_von(id, i), tabelle().zeilen_laenge - 1);
    // A line of only blanks, a line with letztpos -1 and an unknown line all count as empty (1).
    for (std::int32_t k = 0; k <= lp; ++k)
        if (zeichen_an(id, i, k) != ' ') return 0;
    return 1;
}

int zeile_ist_leer(std::int64_t i) { return zeile_ist_leer_in(tabelle().aktives_fenster, i); }

}  // namespace zebo
