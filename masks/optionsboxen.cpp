/*
 * Opens and closes option boxes in place. Opening reads the box's include file, inserts its lines
 * two lines below the button, turns the button into a close button and writes back any field texts
 * kept from the last closing. Closing finds the box's end line and saves the field texts of the
 * box and of each open sub-box inside it. It then deletes the box's lines and restores the open
 * button with its label from inkknopf.rsc. Per window, a box's store slot is its index in the box
 * number list, kept until vergiss_boxen or boxen_zuruecksetzen. Both paths end by setting the
 * write lock and reporting the line change.
 */
#include "masks/optionsboxen.h"

#include <algorithm>
#include <map>
#include <set>

#include "dienste/basis.h"
#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "masks/knopf.h"
#include "masks/knopf_ziffer.h"
#include "masks/marker.h"
#include "masks/resource_listen.h"
#include "masks/schreibsperre.h"
#include "masks/speicher.h"
#include "masks/zeilen_text.h"
#include "resources/ids_knopf_aktionen.h"
#include "resources/resourcen.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::masken {

namespace {

// Byte at column 5 of a closed sub-box's mark. Opening replaces it with '&' and closing writes it
// back.
constexpr unsigned char sub_box_zu = 245;
// Value kept in masken_wahl_1 once the notice is turned off for good; box_hinweis_faellig compares
// against it.
constexpr int box_hinweis_nie = 2;

const char* const label_box = " Loesche wieder diese Box (dann Voreinstellungen wieder gueltig)";
const char* const label_sub_box = " Loesche wieder diese Sub-Box (Voreinstellungen wieder gueltig)";
// Used as the open button's label when the resource section cannot be read.
const char* const label_ersatz = " Oeffne Box";

// The boxes of a window whose fields are kept: the store's slot of a box is
// its place in this list; boxes that found no slot are remembered as such.
struct FensterBoxen {
    // Index in this list is the store slot, so the list never grows past boxen_je_fenster entries.
    std::vector<int> nummern;
    // Boxes whose last closing found no slot. Reopening one of them warns that nothing can be
    // restored.
    std::set<int> ohne_speicher;
};
std::map<int, FensterBoxen>& boxen() {
    static std::map<int, FensterBoxen> b;
    return b;
}

// Turned on by the notice's "for this session" tick and turned off again only by
// boxen_zuruecksetzen.
bool& hinweis_bis_zum_ende_aus() {
    static bool aus = false;
    return aus;
}

std::string box_datei(int n) { return basis_pfad("ZEBO_MSK/inklud" + kodiere_knopfziffer(n) + ".ink"); }

// Returned unsigned so that comparisons with marker bytes and with 245 work for values above 127.
unsigned char byte_in(int id, std::int64_t i, int k) { return static_cast<unsigned char>(zeichen_an(id, i, k)); }

// The sub-box mark two lines above the button: "$" and 245 (closed) or "$&" (open).
bool sub_box_marke(int id, std::int64_t zeile, unsigned char fuenfte) {
    // zeile >= 2 keeps the look-up two lines above inside the text.
    return zeile >= 2 && zeichen_an(id, zeile - 2, 4) == '$' && byte_in(id, zeile - 2, 5) == fuenfte;
}

void setze_zeichen(int id, std::int64_t i, int k, unsigned char c) {
    std::string t = zeile_als_text(id, i);
    // The line is padded with blanks so that column k exists before it is written.
    if (t.size() <= static_cast<std::size_t>(k)) t.resize(static_cast<std::size_t>(k) + 1, ' ');
    t[static_cast<std::size_t>(k)] = static_cast<char>(c);
    ersetze_zeile(id, i, t);
}

// The button's letter and label.
void setze_knopf(const knopf_stelle& s, char buchstabe, const std::string& label) {
    std::string t = zeile_als_text(s.id, s.zeile);
    // The line is cut or padded to spalte+3 columns, so the old label is dropped and the letter
    // lands at spalte+3. With spalte 3 that is column 6, which ist_fremde_box checks.
    t.resize(static_cast<std::size_t>(s.spalte) + 3, ' ');
    t += buchstabe;
    ersetze_zeile(s.id, s.zeile, t + label);
}

// The end line of the box whose button is on line `zeile`: from two lines
// below, "#", the shading marker (or "&" for a sub-box) and "#" at columns 3 to 5.
// The search ends without a find at the button of another box that is not a
// sub-box inside this one, so that a lost end line never takes another box's.
bool ist_fremde_box(int id, std::int64_t i) {
    const char b = zeichen_an(id, i, 6);
    // A sub-box's button is preceded two lines above by '$' at column 4, so it does not end the
    // search and its own end line ("#&#") is simply passed over.
    return byte_in(id, i, 3) == marker().knopf_zeichen && (b == 'p' || b == 'q') &&
           !(i >= 2 && zeichen_an(id, i - 2, 4) == '$');
}

std::int64_t box_ende(int id, std::int64_t zeile, bool sub) {
    const unsigned char mitte = sub ? '&' : marker().schattier_zeichen;
    for (std::int64_t i = zeile + 2; i <= letzte_zeile_von(id); ++i) {
        if (zeichen_an(id, i, 3) == '#' && byte_in(id, i, 4) == mitte && zeichen_an(id, i, 5) == '#') return i;
        if (ist_fremde_box(id, i)) return -1;
    }
    return -1;
}

// The lines von..bis that hold a field, without the lines of open sub-boxes
// (their fields are kept under their own numbers).
struct sub_box {
    int nummer;
    std::int64_t knopf, ende;
};
std::vector<sub_box> offene_sub_boxen(int id, std::int64_t von, std::int64_t bis) {
    std::vector<sub_box> subs;
    const unsigned char kz = marker().knopf_zeichen;
    // i + 2 <= bis keeps the sub-box's button line inside the range.
    for (std::int64_t i = von; i + 2 <= bis; ++i) {
        if (zeichen_an(id, i, 4) != '$' || zeichen_an(id, i, 5) != '&') continue;
        const std::string knopf = zeile_als_text(id, i + 2);
        if (!ist_knopf(knopf, 3, kz) || byte_an(knopf, 6) != 'q') continue;
        const auto n = dekodiere_knopfziffer(zeichen_an(id, i + 2, 4), zeichen_an(id, i + 2, 5));
        const std::int64_t e = box_ende(id, i + 2, true);
        if (!n || e < 0 || e > bis) continue;
        subs.push_back({*n, i + 2, e});
        // The scan continues after this sub-box's end line, so sub-boxes nested inside it are not
        // listed here. They are saved together with their enclosing sub-box's fields.
        i = e;
    }
    return subs;
}

std::vector<std::int64_t> feld_zeilen(int id, std::int64_t von, std::int64_t bis, const std::vector<sub_box>& subs) {
    std::vector<std::int64_t> z;
    for (std::int64_t i = von; i <= bis; ++i) {
        // Lines after a sub-box's button up to its end line are skipped. The button line itself is
        // still checked for a '['.
        const auto sub = std::find_if(subs.begin(), subs.end(), [&](const sub_box& s) { return i > s.knopf && i <= s.ende; });
        if (sub != subs.end()) {
            i = sub->ende;
            continue;
        }
        if (zeile_als_text(id, i).find('[') != std::string::npos) z.push_back(i);
    }
    return z;
}

// The store slot of box n in window id (registered when `anlegen`); -1 when none.
int speicher_platz(int id, int n, bool anlegen) {
    // Asking for a window creates its empty entry.
    auto& nummern = boxen()[id].nummern;
    const auto it = std::find(nummern.begin(), nummern.end(), n);
    if (it != nummern.end()) return static_cast<int>(it - nummern.begin());
    // If the box is unknown and must not be registered, or all slots are in use, the result is -1.
    if (!anlegen || nummern.size() >= static_cast<std::size_t>(boxen_je_fenster)) return -1;
    nummern.push_back(n);
    return static_cast<int>(nummern.size()) - 1;
}

// Keeps the texts of the fields of box n (lines von..bis) from their "[" to the line end.
void merke_box_felder(int id, int n, const std::vector<std::int64_t>& zeilen) {
    const std::string nicht_gespeichert =
        "Falls Sie in die Eingabefelder geschrieben haben\nso werden diese Eingaben beim Schliessen der Box\nnicht "
        "gespeichert\n\n";
    const std::string trotzdem = "\nDas Programm kann aber (auch mit geöffneten Optionsboxen) gerechnet werden";
    // A window without a store keeps nothing, and the box is not marked as unsaved either.
    if (!hat_speicher(id)) {
        warnung(nicht_gespeichert + "Zebo kann nur für die ersten " + std::to_string(tabelle().fenster_zahl / 2) +
                " Programmfenster die Eingaben speichern" + trotzdem);
        return;
    }
    const int platz = speicher_platz(id, n, true);
    if (platz < 0) {
        boxen()[id].ohne_speicher.insert(n);
        warnung(nicht_gespeichert + "Zebo kann nur für " + std::to_string(boxen_je_fenster) +
                " Optionsboxen die Eingaben speichern" + trotzdem);
        return;
    }
    boxen()[id].ohne_speicher.erase(n);
    std::vector<std::string> texte;
    bool zu_lang = false;
    for (std::int64_t i : zeilen) {
        // At most felder_je_box texts are kept per box; the remaining fields are dropped with a
        // warning.
        if (texte.size() == felder_je_box) {
            warnung("Die Eingaben in die letzten Eingabefelder\nwerden beim Schliessen der Box nicht gespeichert");
            break;
        }
        const std::string t = zeile_als_text(id, i);
        // Every line from feld_zeilen contains '[', so find cannot return npos here.
        std::string ab = t.substr(t.find('['));
        if (ab.size() > raus_rein_laenge) {
            zu_lang = true;
            // The result is cut to exactly raus_rein_laenge characters: the first
            // raus_rein_laenge-2 characters plus "]\\".
            ab = ab.substr(0, raus_rein_laenge - 2) + "]\\";
        }
        texte.push_back(ab);
    }
    if (zu_lang)
        warnung("Eintrag in einem Eingabefeld ist zu lang\nWenn Sie die Box wieder öffnen, dann kann der Text\nin "
                "diesem Eingabefeld nicht ganz wiederhergestellt werden");
    merke_box(id, platz, texte);
}

// Writes the kept texts of box n back into its fields; true when it had some.
bool hole_box_felder(int id, int n, const std::vector<std::int64_t>& zeilen) {
    const std::string nicht_wieder =
        "\nwurden beim vorherigen Schliessen der Box nicht gespeichert\nsie können deswegen jetzt nicht "
        "wiederhergestellt werden\nZebo setzt Eingaben ein, die sich auf die Zebo-Testdaten beziehen\noder lässt die "
        "Eingabefelder leer";
    if (boxen()[id].ohne_speicher.count(n)) {
        warnung("Die Eingaben in die Optionsbox" + nicht_wieder);
        return false;
    }
    const int platz = speicher_platz(id, n, false);
    // No slot, or a slot with nothing kept, returns false, and the caller may then show the
    // notice.
    const auto texte = platz < 0 ? std::nullopt : box_inhalt(id, platz);
    if (!texte) return false;
    // Texts are written to the fields in order. Extra texts or extra fields are left alone.
    const std::size_t zahl = std::min(texte->size(), zeilen.size());
    for (std::size_t k = 0; k < zahl; ++k) {
        const std::string t = zeile_als_text(id, zeilen[k]);
        // Each line is replaced from its first '[' on, so the label before the field stays.
        ersetze_ab(id, zeilen[k], static_cast<int>(t.find('[')), (*texte)[k]);
    }
    // The warning appears only when the store held the full felder_je_box texts, that is, when
    // texts were cut off at closing.
    if (zeilen.size() > texte->size() && texte->size() == felder_je_box)
        warnung("Die Eingaben in die letzten Eingabefelder" + nicht_wieder);
    return true;
}

void zeige_box_hinweis() {
    const plattform::dialog_vorlage* v = res::dialog(IDD_INKLUDIERTE_BOX);
    if (!v) return;
    // Only the OK button is handled. Its ticks decide whether the notice is suppressed for this
    // run, for good, or both.
    plattform::dialog_box(*v, rahmen_fenster(), [](plattform::hwnd dlg, unsigned msg, plattform::wparam wp, plattform::lparam) {
        if (msg == plattform::N_INIT_DIALOG) return true;
        if (msg != plattform::N_BEFEHL || plattform::lo_wort(wp) != IDC_INKLUDIERTE_BOX_OK) return false;
        if (plattform::dlg_haken(dlg, IDC_INKLUDIERTE_BOX_SITZUNG)) hinweis_bis_zum_ende_aus() = true;
        if (plattform::dlg_haken(dlg, IDC_INKLUDIERTE_BOX_NIE)) {
            // "Never" is written to the settings and saved at once, so it lasts beyond this run.
            einstellungen().masken_wahl_1 = box_hinweis_nie;
            speichere_hinweis_schalter();
        }
        plattform::dlg_ende(dlg, plattform::ID_OK);
        return true;
    });
}

void fertig(int id) {
    // The write lock is set before the line change is reported.
    setze_schreibsperre(id, true);
    nach_zeilen_aenderung(id);
}

}  // namespace

bool box_hinweis_faellig() {
    return !hinweis_bis_zum_ende_aus() && einstellungen().masken_wahl_1 != box_hinweis_nie;
}

void oeffne_box(const knopf_stelle& s) {
    const auto n = knopfziffer_von(s);
    if (!n) return;
    // The file is read first: without it the button stays as it is.
    const std::string pfad = box_datei(*n);
    // The file is read before anything changes, so a missing file leaves the text untouched.
    auto zeilen = lies_text_datei(pfad);
    if (!zeilen) {
        warnung("Kann Datei nicht oeffnen:\n\n" + pfad + "\n  ");
        return;
    }
    in_zeichenmodus(*zeilen);
    const int id = s.id;
    // The closed mark is read before any line moves, while it still sits two lines above the
    // button.
    const bool sub = sub_box_marke(id, s.zeile, sub_box_zu);
    // A button on the last line first gets a line appended, so that the line under it exists. If
    // appending fails, the box is not opened.
    if (s.zeile == letzte_zeile_von(id) && haenge_zeile_an(id) < 0) return;
    if (!fuege_text_zeilen_ein(id, s.zeile + 2, *zeilen)) return;
    setze_knopf(s, 'q', sub ? label_sub_box : label_box);
    if (sub) setze_zeichen(id, s.zeile - 2, 5, '&');
    // While the box is open, the line under the button is a mask line instead of the region end.
    setze_zeichen(id, s.zeile + 1, 2, marker().maskenzeile_zeichen);
    const std::int64_t bis = s.zeile + 1 + static_cast<std::int64_t>(zeilen->size());
    // No sub-box list is passed because a freshly inserted box holds only closed sub-boxes.
    const bool geholt = hole_box_felder(id, *n, feld_zeilen(id, s.zeile + 2, bis, {}));
    fertig(id);
    // The notice appears only when no kept texts were restored.
    if (!geholt && box_hinweis_faellig()) zeige_box_hinweis();
}

void schliesse_box(const knopf_stelle& s) {
    const auto n = knopfziffer_von(s);
    if (!n) return;
    const int id = s.id;
    // An open sub-box is marked "$&" two lines above its button.
    const bool sub = sub_box_marke(id, s.zeile, '&');
    const std::int64_t ende = box_ende(id, s.zeile, sub);
    if (ende < 0) {
        // Without its end line the box has no bounds: nothing is deleted.
        warnung("Die Box kann nicht geschlossen werden\n\nIhre letzte Zeile (mit \"#\" in den Spalten 4 und 6) fehlt");
        return;
    }
    std::string label;
    // A result of 0 stops the closing with nothing changed. A negative result falls back to
    // label_ersatz.
    const int gelesen = lies_abschnitt("inkknopf.rsc", *n, label);
    if (gelesen == 0) return;
    if (gelesen < 0) label = label_ersatz;
    // A '!' at index 4 of the label is turned into a blank.
    if (label.size() > 4 && label[4] == '!') label[4] = ' ';
    const auto subs = offene_sub_boxen(id, s.zeile + 2, ende);
    // Sub-boxes are saved under their own numbers first, and the outer box skips their lines. Both
    // must happen before the lines are deleted.
    for (const sub_box& b : subs) merke_box_felder(id, b.nummer, feld_zeilen(id, b.knopf + 2, b.ende, {}));
    merke_box_felder(id, *n, feld_zeilen(id, s.zeile + 2, ende, subs));
    entferne_text_zeilen(id, s.zeile + 2, ende);
    setze_knopf(s, 'p', label);
    if (sub) setze_zeichen(id, s.zeile - 2, 5, sub_box_zu);
    else setze_zeichen(id, s.zeile + 1, 2, marker().bereich_ende_zeichen);
    fertig(id);
}

void vergiss_boxen(int id) { boxen().erase(id); }

// Forgets every window's boxes and turns the notice back on for this run.
void boxen_zuruecksetzen() {
    boxen().clear();
    hinweis_bis_zum_ende_aus() = false;
}

}  // namespace zebo::masken
