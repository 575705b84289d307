/*
 * Gives each mask button, named by the letter three columns behind its marker, a kind, a bitmap
 * and a help text, and finds buttons and their bracketed input fields in a mask line. treffe_knopf
 * checks the fixed columns of knopf_spalten against the caret, knopf_art and knopf_bitmap look the
 * letter up in a small table, and knopf_hilfe supplies the texts whose first line knopf_name
 * shows. The feld_ helpers find the "[...]" field behind a marker. All functions work only on the
 * arguments given and keep no state.
 */
#include "masks/knopf.h"

#include <algorithm>

namespace zebo::masken {

namespace {

// One table row: button letter, the kind it stands for, and its bitmap.
struct art_eintrag {
    char buchstabe;
    int art;
    int bitmap;
};

// Kind 20 has no letter; it comes from the back half of an 'r' button in treffe_knopf.
constexpr std::array<art_eintrag, 21> arten{{
    {'a', 2, 1370},  {'b', 3, 1370},  {'c', 4, 862},   {'d', 5, 845},  {'e', 6, 17},   {'f', 7, 870},
    {'g', 8, 845},   {'h', 9, 874},   {'i', 10, 876},  {'j', 11, 876}, {'k', 12, 17},  {'l', 13, 868},
    {'m', 14, 17},   {'n', 15, 17},   {'o', 16, 17},   {'p', 17, 862}, {'q', 18, 1415}, {'r', 19, 1360},
    {'s', 21, 862},  {'t', 22, 1415}, {'u', 23, 17},
}};

constexpr int bitmap_auswahl = 868, bitmap_pfeil = 17, bitmap_r_hinten = 1362;

// Linear search; a letter not in the table, such as a digit, gives nullptr.
const art_eintrag* eintrag(char b) {
    for (const art_eintrag& e : arten)
        if (e.buchstabe == b) return &e;
    return nullptr;
}

// A column outside the line reads as a blank, so callers can test columns past the end or before 0
// without a size check.
char an(std::string_view z, int k) { return k >= 0 && k < static_cast<int>(z.size()) ? z[k] : ' '; }

}  // namespace

bool ist_knopf_spalte(int spalte) {
    return std::find(knopf_spalten.begin(), knopf_spalten.end(), spalte) != knopf_spalten.end();
}

// Letters not in the table fall back to art_auswahl.
int knopf_art(char b) {
    const art_eintrag* e = eintrag(b);
    return e ? e->art : art_auswahl;
}

int knopf_bitmap(char b, int haelfte) {
    // 'r' is the one button with two halves; half 1 is the back half with its own image.
    if (b == 'r') return haelfte == 1 ? bitmap_r_hinten : 1360;
    // 'l' is skipped here so it shares the selection image with the digits below.
    if (const art_eintrag* e = eintrag(b); e && b != 'l') return e->bitmap;
    // Kinds 1 and 13: the selection picture only for a digit or "l".
    return (b >= '0' && b <= '9') || b == 'l' ? bitmap_auswahl : bitmap_pfeil;
}

// The image a button shows after its action; kinds not listed here, such as 1, 4, 6 or 12, get
// bitmap_pfeil, and kinds 19 and 20 both get the image of the front half.
int bitmap_nach_aktion(int art) {
    switch (art) {
        case 5: case 8: return 845;
        case 9: return 874;
        case 19: case 20: return 1360;
        case 10: case 11: return 876;
        case 18: case 22: return 1415;
        case 2: case 3: return 1370;
        case 7: return 870;
        default: return bitmap_pfeil;
    }
}

std::string knopf_hilfe(int art) {
    switch (art) {
        case 1: case 13:
            return "Auswahl-Knopf\n\nEs wird eine Auswahl an mehreren Eingabemöglichkeiten angeboten\naus denen der "
                   "Benutzer eine Eingabe auswählen kann";
        case 2: return "0-1-Knopf\n\nDie Zahl im Eingabefeld wird von 0 auf 1 bzw. umgekehrt geändert";
        case 3: return "1-2-Knopf\n\nDie Zahl im Eingabefeld wird von 1 auf 2 bzw. umgekehrt geändert";
        case 4:
            return "Datei einsetzen\n\nEs wird eine Dialogbox präsentiert, in der Sie gefragt werden, ob Sie\n\n(1) "
                   "einen (anderen) Dateinamen in das Eingabefeld einsetzen wollen\n     oder\n(2) die Datei, deren "
                   "Name im Eingabfeld steht, in ein Zebo-Fenster laden\n    und anschauen wollen (z.B. eine Datei "
                   "von Untersuchungsdaten)";
        case 5: case 8:
            return "Raus-Rein-Knopf\n\nDer Inhalt des Eingabefelds wird gelöscht\ndurch nochmaligen Klick wieder "
                   "zurück geholt";
        case 6: return "Rauf-Zählknopf\n\nDie Zahl im Eingabefeld wird um 1 erhöht";
        case 7:
            return "Variablen-Auswahl-Knopf\n\nEs wird eine Dialogbox präsentiert, in welcher der Benutzer\ndie "
                   "Variablen auswählen kann, die er analysieren will";
        case 9: return "Raus-Knopf\n\nDer Inhalt des Eingabefelds wird gelöscht";
        case 10: case 11: return "Erzeuge Eingabefeld\n\nEs wird ein zusätzliches Eingabefeld erzeugt";
        case 12:
            return "Tabellenvariable ermitteln\n\nDie Nummern der zu tabellierenden Variablen werden ermittelt\nund "
                   "in das Eingabefeld automatisch eingesetzt";
        case 14:
            return "Löse Schreibsperre\n\nDie Schreibsperre in der Programm-Maske wird aufgehoben\nund umgekehrt, "
                   "wenn sie aufgehoben ist, wieder eingeführt";
        case 15:
            return "Automatische Eingabe\n\nNach Klick auf diesen Knopf setzt Zebo automatisch\ndas richtige "
                   "Eingabewort in das Eingabefeld ein";
        case 16:
            return "Öffnet Umkodierungsdialogbox\n\nEs wird eine Dialogbox präsentiert\ndie es ermöglicht, "
                   "Umkodierungs- und KeinWert-Angaben\nin einer halbautomatischen Weise in das Eingabefeld "
                   "einzusetzen";
        case 17:
            return "Öffne Optionsbox\n\nEine Optionsbox bzw. Sub-Optionsbox wird geöffnet\nBEACHTE: Die Angaben, die "
                   "in ihr enthalten sind, werden wirksam";
        case 18:
            return "Schliesse inkludierte Options-(Sub)-Box\n\nDie inkludierte Optionsbox bzw. Sub-Optionsbox wird "
                   "wieder geschlossen\nBEACHTE: Die Angaben in ihr sind dadurch nicht mehr wirksam";
        case 19: return "Rauf-Zählknopf (vordere Knopfhälfte)\n\nDie Zahl im Eingabefeld wird um 1 erhöht";
        case 20: return "Runter-Zählknopf (hintere Knopfhälfte)\n\nDie Zahl im Eingabefeld wird um 1 verringert";
        case 21:
            return "Zeige verborgenen Ausgabeteil\n\nEin verborgener Teil der Ergebnisausgabe wird eingefügt";
        case 22:
            return "Verberge den inkludierten Ausgabeteil\n\nDer zuvor inkludierte Ausgabeteil wird wieder "
                   "verborgen\ner kann danach wieder inkludiert werden";
        // Unknown kinds get no text; knopf_runter then shows no help and no status text.
        default: return {};
    }
}

std::string knopf_name(int art) {
    const std::string h = knopf_hilfe(art);
    // The name is the help text's first line, e.g. "0-1-Knopf" for kind 2; an empty help gives an
    // empty name.
    return h.substr(0, h.find('\n'));
}

bool ist_knopf(std::string_view zeile, int spalte, unsigned char knopf_zeichen) {
    // The marker byte is compared as unsigned char so a marker above 127 still matches the line's
    // char; a bild_buchstabe behind it makes the marker no button.
    return ist_knopf_spalte(spalte) && static_cast<unsigned char>(an(zeile, spalte)) == knopf_zeichen &&
           an(zeile, spalte + 3) != bild_buchstabe;
}

std::optional<knopf_treffer> treffe_knopf(std::string_view zeile, int crs_spalte, unsigned char knopf_zeichen) {
    for (int m : knopf_spalten) {
        // The caret counts from one column before the marker to two after it, e.g. columns 9 to 12
        // for a marker at 10; the first matching column wins.
        if (crs_spalte < m - 1 || crs_spalte > m + 2 || !ist_knopf(zeile, m, knopf_zeichen)) continue;
        const char b = an(zeile, m + 3);
        int art = knopf_art(b);
        // On an 'r' button a caret at m + 1 or later hits the back half, at m - 1 or m the front
        // half.
        if (b == 'r' && crs_spalte >= m + 1) art = art_runter;
        return knopf_treffer{m, art};
    }
    return std::nullopt;
}

int feld_anfang_von(std::string_view zeile, int marker_spalte) {
    // The search starts four columns behind the marker, past the marker and its letter.
    const std::size_t ab = static_cast<std::size_t>(std::max(0, marker_spalte + 4));
    const std::size_t k = ab < zeile.size() ? zeile.find('[', ab) : std::string_view::npos;
    // The column after '['; 0 means no field, since a field after a '[' never starts at 0.
    return k == std::string_view::npos ? 0 : static_cast<int>(k) + 1;
}

int feld_ende_von(std::string_view zeile, int marker_spalte) {
    const std::size_t ab = static_cast<std::size_t>(std::max(0, marker_spalte + 4));
    const std::size_t k = ab < zeile.size() ? zeile.find(']', ab) : std::string_view::npos;
    // The column before ']', so an empty field "[]" ends one column before it starts.
    return k == std::string_view::npos ? 0 : static_cast<int>(k) - 1;
}

std::string feld_text_von(std::string_view zeile, int marker_spalte) {
    const int a = feld_anfang_von(zeile, marker_spalte);
    if (a == 0) return {};
    // The ']' is searched from the field's first column, so the text ends at the first ']' behind
    // the '['.
    const std::size_t e = zeile.find(']', static_cast<std::size_t>(a));
    if (e == std::string_view::npos) return {};
    return std::string(zeile.substr(static_cast<std::size_t>(a), e - static_cast<std::size_t>(a)));
}

bool feld_ist_leer(std::string_view zeile, int marker_spalte) {
    const std::string t = feld_text_von(zeile, marker_spalte);
    // True for an empty or all-blank field, and also when no field is found, since the text is
    // then empty.
    return t.find_first_not_of(' ') == std::string::npos;
}

}  // namespace zebo::masken
