// Text kinds: a text is classified by the letters of its header line (or by
// its second line for results), never by the file name.
#include <string_view>

#include "textwin/fenster_tabelle.h"

namespace zebo {

namespace {

// The letters at characters 2.. of a header line (counted from 1).
std::string_view kennung(TextKind k) {
    // Result and plain text have no letters here; they are told apart by the result header and by
    // elimination.
    switch (k) {
        case TextKind::programm: return "ZebP";
        case TextKind::algorithmus: return "AlgP";
        case TextKind::kurz_programm: return "KrzP";
        case TextKind::beispiel_programm: return "BspP";
        case TextKind::hilfe_programm: return "HlpP";
        case TextKind::programm_maske: return "MskP";
        case TextKind::generiertes_programm: return "SynP";
        case TextKind::dateneingabe_maske: return "Emk";
        case TextKind::ergebnis:
        case TextKind::klartext: return "";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

bool ist_mark(char c) { return c == '*' || c == '+'; }

// A result's header, expected from column 0 of its second line.
constexpr std::string_view ergebnis_kopf = "ZEBO-Ergebnisdatei";

// Kinds of line 1 in the order in which they are tested.
constexpr TextKind kopf_arten[] = {
    TextKind::programm,       TextKind::algorithmus,       TextKind::kurz_programm,
    TextKind::beispiel_programm, TextKind::hilfe_programm, TextKind::programm_maske,
    TextKind::generiertes_programm, TextKind::dateneingabe_maske};

}  // namespace

// Header letters are compared from column 1, the result header from column 0. Plain text is never
// matched by a line test.
bool zeile_ist_art(int id, std::int64_t i, TextKind k) {
    if (k == TextKind::ergebnis) return text_an(id, i, 0, ergebnis_kopf);
    if (k == TextKind::klartext) return false;
    return text_an(id, i, 1, kennung(k));
}

bool ist_art(int id, TextKind k) {
    // Plain text has no mark of its own, so asking for it runs the whole classification.
    if (k == TextKind::klartext) return text_art(id) == TextKind::klartext;
    // A result is told by its second line.
    return zeile_ist_art(id, k == TextKind::ergebnis ? 1 : 0, k);
}

TextKind text_art(int id) {
    for (TextKind k : kopf_arten)
        if (zeile_ist_art(id, 0, k)) return k;
    return ist_art(id, TextKind::ergebnis) ? TextKind::ergebnis : TextKind::klartext;
}

bool ist_hilfe_fenster(int id) { return zeile_ist_art(id, 0, TextKind::hilfe_programm); }

bool ist_synprg_mit_marke(int id) {
    return text_an(id, 0, 0, "#SynPrg *") || text_an(id, 0, 0, "#SynPrg +");
}

// Gives the character at column 8 of the first line when it is '*' or '+' and the text is one of
// the four program kinds tested here, else 0.
char sicherungs_marke(int id) {
    const bool programm_kopf = ist_art(id, TextKind::programm) ||
                               ist_art(id, TextKind::beispiel_programm) ||
                               ist_art(id, TextKind::programm_maske) ||
                               ist_art(id, TextKind::kurz_programm);
    const char c = zeichen_an(id, 0, 8);
    return programm_kopf && ist_mark(c) ? c : 0;
}

char ergebnis_marke(int id) {
    if (!text_an(id, 1, 0, ergebnis_kopf)) return 0;
    const auto n = static_cast<std::int32_t>(ergebnis_kopf.size());
    const char c = zeichen_an(id, 1, n + 1);
    return zeichen_an(id, 1, n) == ' ' && ist_mark(c) ? c : 0;
}

bool ergebnis_aus_programm(int id) {
    constexpr std::int64_t zeile_10 = 9;
    return zeile_ist_art(id, zeile_10, TextKind::kurz_programm) ||
           zeile_ist_art(id, zeile_10, TextKind::programm_maske) ||
           zeile_ist_art(id, zeile_10, TextKind::beispiel_programm) ||
           zeile_ist_art(id, zeile_10, TextKind::generiertes_programm);
}

}  // namespace zebo
